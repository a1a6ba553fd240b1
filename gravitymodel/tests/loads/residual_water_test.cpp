// Residual water pressure and distributed-force profiles: the profile, its
// closed-form resultant, the hydrodynamic formulas against quadrature, the
// record, assignment, table and drawing.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <calcframe/base_sgt.h>
#include <calcframe/text_file.h>

#include "gm_test_support.h"
#include "gravitymodel/fenbuli.h"

namespace {

using namespace gravitymodel;

// Composite Simpson's rule with n (even) intervals.
double Simpson(const std::function<double(double)>& f, double a, double b, int n = 2000) {
    const double h = (b - a) / n;
    double s = f(a) + f(b);
    for (int i = 1; i < n; ++i) s += f(a + i * h) * (i % 2 ? 4 : 2);
    return s * h / 3;
}

TEST(GmResidualWater, ProfileOfAWall) {
    CMTShengYuSYL w;
    EXPECT_EQ(w.Name, "剩余水压力");
    w.Caculate(0, 1, -5, 10);
    EXPECT_EQ(w.n, 3);
    EXPECT_EQ(w.Top, 1);
    EXPECT_EQ(w.Values, (std::vector<double>{0, -10, -10}));
    EXPECT_EQ(w.Lengths, (std::vector<double>{1, 5}));
    // Bottom between the two levels: two points.
    w.Caculate(0, 2, 1, 10);
    EXPECT_EQ(w.n, 2);
    EXPECT_EQ(w.Values, (std::vector<double>{0, -10}));
    EXPECT_EQ(w.Lengths, (std::vector<double>{1}));
    w.Caculate(0, 0, -5, 10);
    EXPECT_EQ(w.n, 0);
    EXPECT_TRUE(w.Values.empty() && w.Lengths.empty());
    w.Caculate(0, 1, 3, 10);  // bottom above the rear level
    EXPECT_EQ(w.n, 0);
}

TEST(GmResidualWater, ResultantAndLever) {
    double pw, mw;
    // Rectangle 10·5 and triangle 1·10/2: Pw = 55; Mw = 5·(1/3 + 5) + 50·2.5.
    double lever = CMTShengYuSYL::Get_PwAndMw(0, 1, 10, -5, pw, mw);
    EXPECT_DOUBLE_EQ(pw, 55);
    EXPECT_NEAR(mw, 151.667, 1e-3);
    EXPECT_NEAR(lever, 2.758, 1e-3);
    // The same by integrating the pressure down to the bottom.
    auto e = [](double z) { return CMTShengYuSYL::Get_ew(0, 1, 10, z); };
    EXPECT_NEAR(pw, Simpson(e, -5, 0) + Simpson(e, 0, 1), 1e-9);
    EXPECT_NEAR(mw, Simpson([&](double z) { return e(z) * (z + 5); }, -5, 0) +
                        Simpson([&](double z) { return e(z) * (z + 5); }, 0, 1),
                1e-9);
    // Bottom at the front level: the triangle alone.
    lever = CMTShengYuSYL::Get_PwAndMw(0, 2, 10, 0, pw, mw);
    EXPECT_DOUBLE_EQ(pw, 10 * 2 * 2 / 2.0);
    EXPECT_NEAR(lever, 2.0 / 3, 1e-12);
    // Bottom between the levels, and above the rear level.
    lever = CMTShengYuSYL::Get_PwAndMw(0, 2, 10, 1, pw, mw);
    EXPECT_DOUBLE_EQ(pw, 10 * 1 * 1 / 2.0);
    EXPECT_DOUBLE_EQ(lever, 1.0 / 3);
    EXPECT_EQ(CMTShengYuSYL::Get_PwAndMw(0, 2, 10, 3, pw, mw), 0);
    EXPECT_EQ(pw, 0);
    EXPECT_EQ(mw, 0);
}

TEST(GmResidualWater, HydrodynamicIdentities) {
    const double a = 1.1, b = 0.9, H = 12, e = 0.2, L = 30;
    for (double z : {0.5, 3.0, 11.0}) {
        const double P = CMTShengYuSYL::Get_Pz_All(a, b, H, z, e, L);
        const double M = CMTShengYuSYL::Get_Mz_All(a, b, H, z, e, L);
        // √ζ at 0 needs fine steps near the origin: substitute ζ = t².
        const double pInt = Simpson(
            [&](double t) { return 2 * t * CMTShengYuSYL::Get_pz(a, b, H, t * t, e, L); }, 0, std::sqrt(z));
        const double mInt = Simpson(
            [&](double t) { return 2 * t * CMTShengYuSYL::Get_pz(a, b, H, t * t, e, L) * (z - t * t); }, 0,
            std::sqrt(z));
        // Simpson is exact for the substituted polynomial; what differs is
        // the pressure's zero guard below depth 1e-5 (about 2e-8 of the
        // coefficient).
        EXPECT_NEAR(P, pInt, 1e-6 * P) << z;
        EXPECT_NEAR(M, mInt, 1e-6 * M) << z;
    }
    EXPECT_DOUBLE_EQ(CMTShengYuSYL::Get_Eita(10, 40), std::tanh(3.14159265358979));
    EXPECT_EQ(CMTShengYuSYL::Get_Eita(0, 40), 0);
    EXPECT_EQ(CMTShengYuSYL::Get_pz(a, b, 0, 1, e, L), 0);

    // Pier: the pressure is the derivative of its integral.
    const double c = 8, d = 3, ee = 2, f = 1.2, g = 0.7;
    for (double x : {1.0, 4.0, 7.5}) {
        const double h = 1e-5;
        const double derivative = (CMTShengYuSYL::Get_PzAll_Dun(a, b, c, d, ee, f, x + h, g) -
                                   CMTShengYuSYL::Get_PzAll_Dun(a, b, c, d, ee, f, x - h, g)) /
                                  (2 * h);
        EXPECT_NEAR(CMTShengYuSYL::Get_pz_Dun(a, b, c, d, ee, f, x, g), derivative, 1e-7) << x;
        EXPECT_DOUBLE_EQ(CMTShengYuSYL::Get_MzAll_Dun(a, b, c, d, ee, f, x, g),
                         CMTShengYuSYL::Get_PzAll_Dun(a, b, c, d, ee, f, x, g) * 0.48 * x);
    }
    // ξ at its nodes: c/e = 4 → 0.84.
    EXPECT_NEAR(CMTShengYuSYL::Get_P_Dun(1, 1, 8, 2, 2, 1, 1), 0.84 * 8, 1e-6);
    EXPECT_NEAR(CMTShengYuSYL::Get_P_Dun(1, 1, 1, 2, 2, 1, 1), 0.43, 1e-6);  // c/e = 0.5
    EXPECT_NEAR(CMTShengYuSYL::Get_M_Dun(1, 1, 8, 2, 2, 1, 1), 0.84 * 8 * 0.48 * 8, 1e-5);
    EXPECT_EQ(CMTShengYuSYL::Get_P_Dun(1, 1, 1, 2, 0, 1, 1), 0);
    EXPECT_EQ(CMTShengYuSYL::Get_pz_Dun(1, 1, 0, 2, 2, 1, 1, 1), 0);
}

TEST(GmResidualWater, RecordAndAssignment) {
    CMTFenBuLi one;
    one.SetName("单点");
    one.n = 1;
    one.Values = {7.5};
    one.Top = 2;
    auto f = calcframe::TextFile::ToMemory();
    ASSERT_EQ(one.Save_Data(f.get()), 1);
    CMTFenBuLi back;
    back.Lengths = {9};
    auto r = calcframe::TextFile::FromBytes(f->Bytes() + "NEXT\n");
    ASSERT_EQ(back.Load_Data(r.get()), 1);
    EXPECT_EQ(back.Name, "单点");
    EXPECT_EQ(back.n, 1);
    EXPECT_EQ(back.Values, (std::vector<double>{7.5}));
    EXPECT_EQ(back.Top, 2);
    EXPECT_EQ(gm_test::NextLine(r.get()), "NEXT\n");

    CMTShengYuSYL w;
    w.Caculate(0, 1, -5, 10);
    auto g = calcframe::TextFile::ToMemory();
    ASSERT_EQ(w.Save_Data(g.get()), 1);
    CMTShengYuSYL w2;
    auto rg = calcframe::TextFile::FromBytes(g->Bytes());
    ASSERT_EQ(w2.Load_Data(rg.get()), 1);
    EXPECT_EQ(w2.Lengths, w.Lengths);
    EXPECT_EQ(w2.Values, w.Values);
    auto v0 = calcframe::TextFile::FromBytes("0\nNEXT\n");
    EXPECT_EQ(w2.Load_Data(v0.get()), 0);

    CMTShengYuSYL target;
    target.SetName("前墙");
    target.TextHeight = 0.8;
    target = w;
    EXPECT_EQ(target.Name, "前墙");
    EXPECT_EQ(target.TextHeight, 0.8);
    EXPECT_EQ(target.Values, w.Values);
    EXPECT_EQ(target.Lengths.size(), 2u);
    EXPECT_EQ(back.Load_Data(nullptr), 0);
}

TEST(GmResidualWater, TableAndDrawing) {
    CMTShengYuSYL w;
    CShengYuSYLResultTable table;
    table.Profile = &w;
    EXPECT_EQ(table.ReSetCellData(), 0);
    w.Caculate(0, 1, -5, 10);
    ASSERT_EQ(table.ReSetCellData(), 1);
    EXPECT_EQ(table.m_nHangNum, 3);
    EXPECT_EQ(table.GetHangLieString(3, 2), "-5.000");
    EXPECT_EQ(table.GetHangLieString(3, 3), "6.000");
    EXPECT_EQ(table.GetHangLieString(2, 4), "10.000");

    auto c = CBase_SGT::NewMemDxf();
    c->m_fTextH = 2.5f;
    ASSERT_EQ(w.DrawLoad(c.get(), 0, 1, 3, 1), 1);
    EXPECT_EQ(c->m_fArrowK1, 1.25f);
    EXPECT_EQ(c->m_fArrowK2, 0.4f);
    EXPECT_EQ(c->m_fTextH, 2.5f);
    std::vector<std::string> texts;
    for (const auto& e : c->m_aEntity)
        if (e->GetType() == DXF_TEXT) texts.push_back(static_cast<const ACAD_TEXT&>(*e).text);
    // Three value labels, then marks at 1, 0 and −5.
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[1], "10.000");
    EXPECT_EQ(texts[3], "1.000");
    EXPECT_EQ(texts[5], "-5.000");
    EXPECT_EQ(w.DrawLoad(nullptr, 0, 0, 1, 1), 0);
}

}  // namespace
