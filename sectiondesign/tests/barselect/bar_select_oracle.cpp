// The longitudinal selection against trying every arrangement: the chosen
// bars provide the least area of at least As.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <sectiondesign/bar_select.h>

#include "brute_force_bars.h"

namespace {

using namespace sectiondesign::barlists;

std::span<const int> ListOfGrade(int grade) {
    if (grade == 1) return kL9;
    if (grade == 4) return kL14;
    return kL15;
}

double Area(int d) { return d * d * std::numbers::pi / 4.0; }

TEST(SdSelectOracle, LeastProvidedAreaOverGradesAndModes) {
    struct Bounds {
        float b1, b2;
    };
    for (int grade = 1; grade <= 4; ++grade)
        for (int mode = 0; mode <= 1; ++mode) {
            // Bounds on every grade's list, few enough diameters in range
            // mode that the first trial stays under the 1000-candidate cap.
            const Bounds b = mode == 0 ? (grade == 1 ? Bounds{20, 12} : Bounds{25, 16})
                                       : (grade == 1 ? Bounds{16, 20} : Bounds{20, 25});
            const int dSmall = static_cast<int>(std::min(b.b1, b.b2));
            for (int k = 0; k < 20; ++k) {
                // 50 … 50 000 mm², evenly on a log scale.
                const float As = static_cast<float>(50.0 * std::pow(1000.0, k / 19.0));
                CXuanZongJin sel;
                sel.m_nGrade = grade, sel.m_fD1 = b.b1, sel.m_fD2 = b.b2, sel.m_nRangeMode = mode;
                int n1 = 0, d1 = 0, n2 = 0, d2 = 0;
                ASSERT_EQ(XuanZongJin_ByAs(sel, As, &n1, &d1, &n2, &d2, dSmall), 1);
                const double chosen = n1 * Area(d1) + n2 * Area(d2);
                const double least = sdtest::LeastProvidedArea(ListOfGrade(grade), b.b1, b.b2, mode, As);
                EXPECT_NEAR(chosen, least, 0.01) << "grade " << grade << " mode " << mode << " As " << As;
                EXPECT_GE(chosen + 0.01, As);
            }
        }
}

// With nine diameters and 50 000 mm² the first trial finds more than 1000
// arrangements within 5 %; later ones overwrite the 1000th, so the least
// (2 mm² less here) can be lost. The cap is kept.
TEST(SdSelectOracle, CapCanHideTheLeastArrangement) {
    CXuanZongJin sel;
    sel.m_nGrade = 2, sel.m_fD1 = 12, sel.m_fD2 = 32, sel.m_nRangeMode = 1;
    int n1 = 0, d1 = 0, n2 = 0, d2 = 0;
    ASSERT_EQ(XuanZongJin_ByAs(sel, 50000, &n1, &d1, &n2, &d2, 12), 1);
    EXPECT_EQ(sel.m_fPercent, 5.0f);
    XuanZongJin_FindAll(sel, 1);
    EXPECT_EQ(sel.m_Items.size(), 1000u);
    const double chosen = n1 * Area(d1) + n2 * Area(d2);
    const double least = sdtest::LeastProvidedArea(kL15, 12, 32, 1, 50000);
    EXPECT_GE(chosen, 50000);
    EXPECT_GT(chosen, least + 1.0);
    EXPECT_LT(chosen, least + 5.0);
}

}  // namespace
