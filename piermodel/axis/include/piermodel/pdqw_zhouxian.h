#pragma once
// CPDQWZhouXian: parallel axis lines given by the spacings between
// neighbours (m); a set of n spacings has n + 1 axes. A platform's set holds
// its longitudinal axes (labelled letters from the front line), a
// segment's its transverse ones (numbered). Drawings are in millimetres.

#include <string>
#include <vector>

#include "piermodel/pdqw_base.h"
#include "piermodel_export.h"

class CBase_SGT;
class CYqXMLLoadAndSave;

class PIERMODEL_EXPORT CPDQWZhouXian : public CPDQWBase {
public:
    CPDQWZhouXian() = default;
    CPDQWZhouXian(const CPDQWZhouXian&) = default;
    CPDQWZhouXian& operator=(const CPDQWZhouXian&) = default;
    ~CPDQWZhouXian() override = default;

    // n axes: spacings dropped from the end or appended at 5.2 m.
    void SetNum(int n);
    double GetJianJuAll() const;
    // Distance between axes a and b (either order), the spacings past the
    // last one counting nothing.
    double GetJianJu(int a, int b) const;
    double GetJianJu(int a) const { return GetJianJu(0, a); }

    // Longitudinal label of axis i: the front line for 0 ("码头前沿线" when
    // front ≠ 0, else "桩台前沿线"), then A … H, J … N, P … Z and on with
    // letters only ("AA", "AB", …), I and O never used; "" below 0.
    static std::string GetBHZ(int i, int front);
    // Transverse label of axis i: its number from 1.
    static std::string GetBHH(int i);

    // The longitudinal axes as horizontal lines from x1 to x2, from y0 up;
    // labelled with dimensions at x2 + 1000 when `labelled` is set.
    void DrawMeZ(CBase_SGT* canvas, double y0, double x1, double x2, int unused, int labelled) const;
    // The transverse axes as vertical lines from y1 to y2, from x0 to the
    // right, axis i drawn with entity id i; inner axes numbered when
    // `numbered` is set, dimensions at y1 − 1000 when `dimensioned` is.
    void DrawMeH(CBase_SGT* canvas, double x0, double y1, double y2, int numbered, int dimensioned) const;

    // The element `name`: attribute NUM (the axis count, not read back) and
    // the spacings ("%f" each, comma-separated) as its value. The reader
    // keeps the set when the element is missing or damaged (more than
    // kMaxZhouXianSpans spacings, a spacing not finite). 0 for a null
    // reader or writer, else 1.
    int SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const;
    int LoadData(CYqXMLLoadAndSave* xml, const std::string& name);

    int GetNum() const { return static_cast<int>(m_aJianJu.size()) + 1; }

    std::vector<double> m_aJianJu;  // spacing between axis i and i + 1 (m)
    int m_bMaTouQianYan = 0;        // axis 0 is the wharf front (not stored)
};
