#pragma once
// Turning a required steel area into bars: counted bars of one or two
// diameters, stirrups at a spacing, or bars at a spacing per metre width.
// Every selection enumerates the arrangements of fixed diameter (and
// spacing) lists whose provided area lies within an allowed deviation of
// the requirement, sorts them by absolute deviation and takes the first;
// when there is none it widens the deviation by 5 percentage points, at
// most 100 times. Arithmetic is single precision, as the tables were made.

#include <span>
#include <string>
#include <vector>

#include "sectiondesign_export.h"

// One candidate arrangement.
class SECTIONDESIGN_EXPORT CXuanJinItem {
public:
    // Counted text "4D25" or "3D25+2D20"; spacing text "D12@150" or
    // "d8@150+d10@150". Grade 1, 2, 3 print 'd', 'D', 'T' (with symbolFont
    // the rebar-grade symbols); any other grade leaves `out` unchanged.
    int FormGenShuString(int grade, std::string& out, int symbolFont) const;
    int FormJianJuString(int grade, std::string& out, int symbolFont) const;

    int m_nD1 = 0;
    int m_nN1 = 0;
    int m_nS1 = 0;
    int m_nD2 = 0;  // 0: one group only
    int m_nN2 = 0;
    int m_nS2 = 0;
    float m_fAs = 0.0f;         // provided (mm²; stirrups mm²/mm; spacing forms mm²/m)
    float m_fDeviation = 0.0f;  // (provided − required) / required × 100
};

// Longitudinal bars by count.
class CXuanZongJin {
public:
    int m_nGrade = 2;
    float m_fAs = 0.0f;          // required, mm²
    float m_fD1 = 12.0f;         // diameter bounds, in either order
    float m_fD2 = 12.0f;
    float m_fPercent = 10.0f;    // allowed |deviation|, strictly below
    int m_nRangeMode = 0;        // 0: the two bounds only; else every listed diameter between
    std::vector<CXuanJinItem> m_Items;
};

// Bars at a spacing; the requirement is per metre width.
class CXuanBanJin {
public:
    int m_nGrade = 2;
    float m_fAs = 0.0f;
    float m_fD1 = 12.0f;
    float m_fD2 = 12.0f;
    float m_fPercent = 10.0f;
    int m_nRangeMode = 0;
    std::vector<CXuanJinItem> m_Items;
};

// Stirrups: the requirement over the reference length.
class CXuanGuJin {
public:
    int m_nGrade = 1;
    float m_fLength = 100.0f;
    float m_fAs = 0.0f;
    int m_nLegs = 2;
    float m_fPercent = 10.0f;
    std::vector<CXuanJinItem> m_Items;
};

namespace sectiondesign::barlists {
// Diameters of counted selection: grade 1, grade 4, the others.
inline constexpr int kL9[] = {6, 8, 10, 12, 14, 16, 18, 20, 22};
inline constexpr int kL14[] = {8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
inline constexpr int kL15[] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
// Diameters of spacing selections: editions 89/96 grade 1 and others;
// newer editions grade 1 and grade 4 (others: kL15).
inline constexpr int kS4[] = {6, 8, 10, 12};
inline constexpr int kS11[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
inline constexpr int kS7[] = {8, 10, 12, 14, 16, 18, 20};
inline constexpr int kS13[] = {8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
// Spacings.
inline constexpr int kP5[] = {200, 180, 150, 120, 100};
inline constexpr int kP30[] = {330, 320, 310, 300, 290, 280, 270, 260, 250, 240, 230, 220, 210, 200, 190,
                               180, 170, 160, 150, 140, 130, 120, 110, 100, 95, 90, 85, 80, 75, 70};
inline constexpr int kP3[] = {200, 150, 100};
inline constexpr int kP27[] = {330, 320, 310, 300, 290, 280, 270, 260, 250, 240, 230, 220, 210, 200,
                               190, 180, 170, 160, 150, 140, 130, 120, 110, 100, 90, 80, 70};

// Area of one bar, d²·π/4, mm².
SECTIONDESIGN_EXPORT float BarArea(float d);
}  // namespace sectiondesign::barlists

// Enumerations: replace the selector's candidate list with the arrangements
// within its allowed deviation, best first; under-provision only when
// includeUnder is non-zero. 1, or 0 when the work array cannot be had.
SECTIONDESIGN_EXPORT int XuanZongJin_FindAll(CXuanZongJin& sel, int includeUnder);
int XuanGuJin_FindAll(CXuanGuJin& sel, int includeUnder, std::span<const int> grade1, std::span<const int> other,
                      std::span<const int> spacings);
int XuanGuJin_FindAllByGuiFan(CXuanGuJin& sel, int includeUnder, std::span<const int> grade1,
                              std::span<const int> other, std::span<const int> grade4, std::span<const int> spacings);
int XuanBanJin_FindAll(CXuanBanJin& sel, int includeUnder, std::span<const int> grade1, std::span<const int> other,
                       std::span<const int> spacings);
int XuanBanJin_FindAllByGuiFan(CXuanBanJin& sel, int includeUnder, std::span<const int> grade1,
                               std::span<const int> other, std::span<const int> grade4, std::span<const int> spacings);

// Selections: 1 when bars were found. Counted bars: n1 of d1 and n2 of d2
// (n2 = 0 and d2 = 0 for a single group); dSmall is the smaller bound as the
// caller knows it.
SECTIONDESIGN_EXPORT int XuanZongJin_ByAs(CXuanZongJin& sel, float As, int* n1, int* d1, int* n2, int* d2, int dSmall);
// As XuanZongJin_ByAs with two corner bars of dCorner taken out.
SECTIONDESIGN_EXPORT int XuanZongJin_ByAsJiaoJin(CXuanZongJin& sel, float As, int* dCorner, int* n1, int* d1, int* n2, int* d2,
                            int dSmall);
// Bars of the smaller bound diameter that exceed As (1 to 100).
SECTIONDESIGN_EXPORT int XuanZongJin_GenShu(CXuanZongJin& sel, float As, int* n);
// Stirrup diameter and spacing.
SECTIONDESIGN_EXPORT int XuanGuJin_ByAs(CXuanGuJin& sel, float required, int* d, int* s);
// Diameter and spacing per metre width (one group); the staged form also
// tells which spacing list served (1 or 2).
SECTIONDESIGN_EXPORT int XuanBanJin_ByAs(CXuanBanJin& sel, float As, int* d, int* s);
SECTIONDESIGN_EXPORT int XuanBanJin_ByAsStage(CXuanBanJin& sel, float As, int* d, int* s, int* stage);
