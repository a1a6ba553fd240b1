#pragma once
// Rebar notation: one or two groups of bars of one steel grade, as counted
// bars, bars at a spacing per metre, or stirrups with their legs.
//
// Grammar ({G} a grade letter or symbol, blanks ignored):
//   kind 0  n1{G}d1[+n2{G}d2]        "4D20+2D18"
//   kind 1  {G}d1@s1[+{G}d2@s2]      "D14@100"
//   kind 2  {G}d@s(n)                "d8@200(2)", n legs
// Grade letters printed: 0 'A', 1 'd', 2 'D', 3 'E', 4 'F', 5 'G', 6 'H',
// 7 'K'; 'T' and 'C' are read as 3, and the rebar-grade symbol code points
// of the bytes 0x82, 0x83, 0x8B as 1, 2 and 3.

#include <string>

#include "drawpens_export.h"

enum GANGJIN_TYPE : int {
    GJ_COUNTED = 0,  // counted groups of longitudinal bars
    GJ_SPACED = 1,   // bars at a spacing, per metre
    GJ_STIRRUP = 2,  // stirrups at a spacing with n1 legs
};

class DRAWPENS_EXPORT CGangJin {
public:
    CGangJin() = default;

    // Parses a notation into the object: 1, or -1 (the object unchanged)
    // when the text is no notation. An empty or blank text gives 1 and no
    // bars. The grade already set stays when the text has no grade letter;
    // a spacing without legs keeps a preset stirrup kind, and a preset
    // counted kind with the per-metre flag (n = 1000 / spacing).
    int FromString(const char* text);
    int FromString(const std::string& text);

    // The notation of the fields; symbols = 1 prints the grade as the
    // rebar-grade symbol code point (grades 1, 2, 3), for drawn labels.
    // Diameters print without trailing zeros, spacings "%.0f". Kind 0 with
    // the per-metre flag prints as a spacing of 1000 / n1.
    std::string ToString(int symbols) const;

    // Drops the second group.
    void RemoveSecond();

    // Steel area in mm² (kinds 1 and 2: per metre).
    double Area() const;

    bool operator==(const CGangJin&) const = default;

    GANGJIN_TYPE m_nType = GJ_COUNTED;
    int m_nGrade = 2;
    int n1 = 0;  // count (kind 2: legs)
    double d1 = 0.0;
    double s1 = 0.0;
    int n2 = 0;
    double d2 = 0.0;
    double s2 = 0.0;
    int m_nOther = 0;
    bool m_bPerMetre = false;
};

// Printed grade letter of a grade (0..7); '?' for others.
char GangJinGradeLetter(int grade);
