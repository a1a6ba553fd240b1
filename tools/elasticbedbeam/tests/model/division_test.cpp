// Result sections, span lookup, the restraint check and the subgrade
// questions of the foundation element.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <calcframe/messages.h>

#include "elasticbedbeam/djl_data.h"

namespace division_test {

// Checks how spans are cut into result sections and what the foundation element gets from them.
// SetSpans replaces the default spans with fresh ones of the given lengths and turns the trace
// off. CalcDivision fills m_aPos with positions as fractions of the span length, load points
// included. DivisionNodes uses DivideKua to lay nodes along the whole beam, and GetDiJiK turns
// them into an n × n matrix with area times subgrade coefficient on its diagonal. Other tests
// cover span lookup, restraint and drawing sizes.
void SetSpans(CDJLData& data, const std::vector<float>& lengths) {
    data.m_aKua.clear();
    for (float L : lengths) {
        data.m_aKua.push_back(std::make_unique<CDJLKua>());
        data.m_aKua.back()->m_fLen = L;
    }
    data.m_nTrace = 0;
}

// The ASSERT leaves only this helper: it keeps the loop inside both vectors, but the calling test
// goes on.
void ExpectPositions(const std::vector<float>& got, const std::vector<float>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-6) << i;
}

TEST(DjlDivision, ResultSectionsOfASpan) {
    CDJLData data;
    SetSpans(data, {10.0f});
    CDJLKua& span = *data.m_aKua[0];
    span.m_fSegLen = 3.0f;
    ASSERT_EQ(data.CalcDivision(), 1);
    // 10 / 3 rounds up to 4 elements and is raised to 5, which gives steps of 0.2. The middle,
    // 0.5, is no multiple of 0.2 and is added although the span has no load.
    ExpectPositions(span.m_aPos, {0, 0.2f, 0.4f, 0.5f, 0.6f, 0.8f, 1});

    span.m_fSegLen = 1.0f;
    data.CalcDivision();
    // Ten elements give 11 points; the middle is already one of them and is not added twice.
    EXPECT_EQ(span.m_aPos.size(), 11u);

    span.m_fSegLen = 0.001f;
    data.CalcDivision();
    // 10 / 0.001 asks for 10000 elements, but the count stops at 1000, so the first step is 0.01
    // instead of 0.001.
    ASSERT_EQ(span.m_aPos.size(), 1001u);  // 1000 points and the end
    EXPECT_NEAR(span.m_aPos[1] * 10.0f, 0.01f, 1e-6);

    // A partial load adds its start and end.
    span.m_fSegLen = 1.0f;
    auto load = std::make_unique<CDJLHeZai>();
    load->m_nType = CDJLHeZai::kPartialForm;
    load->m_fX1 = 2.5f;
    // m_fX2 is the loaded length, not the end position: the load ends at 2.5 + 3.15 = 5.65, the
    // fraction 0.565. Neither 0.25 nor 0.565 is a multiple of 0.1, so 11 points become 13.
    load->m_fX2 = 3.15f;
    span.m_aHeZai.push_back(std::move(load));
    // The positions are built anew on each call; the 1001 from the division before are gone.
    data.CalcDivision();
    EXPECT_EQ(span.m_aPos.size(), 13u);
    EXPECT_NE(std::find(span.m_aPos.begin(), span.m_aPos.end(), 0.25f), span.m_aPos.end());
    EXPECT_NE(std::find(span.m_aPos.begin(), span.m_aPos.end(), 0.565f), span.m_aPos.end());
}

TEST(DjlDivision, LoadPointsByForm) {
    CDJLKua span;
    auto add = [&](int form, float p1, float p2, float x1, float x2) {
        auto q = std::make_unique<CDJLHeZai>();
        q->m_nType = form;
        q->m_fP1 = p1;
        q->m_fP2 = p2;
        q->m_fX1 = x1;
        q->m_fX2 = x2;
        span.m_aHeZai.push_back(std::move(q));
    };
    add(CDJLHeZai::kPartialForm, 10, 0, 2, 3);     // 0.2, 0.5
    add(CDJLHeZai::kForceForm, 0, 0, 7, 0);        // 0.7 even with P1 = 0
    // The trapezoid's m_fX1 is measured from both ends: 1.5 / 10 and (10 - 1.5) / 10.
    add(CDJLHeZai::kTrapezoidForm, 5, 0, 1.5f, 0);  // 0.15, 0.85
    add(CDJLHeZai::kTrapezoidForm, 0, 0, 4, 0);    // nothing without load
    add(CDJLHeZai::kUniformForm, 5, 0, 3.3f, 0);   // nothing
    add(CDJLHeZai::kPartialForm, 0, 0, 9, 1);      // nothing without load
    // Called without CalcDivision, so only load points are in the list. The loads were added out
    // of order, but the positions come out ascending.
    span.AddLoadPoints();
    ExpectPositions(span.m_aPos, {0.15f, 0.2f, 0.5f, 0.7f, 0.85f});
}

// Load positions are relative to the span: a span of no length (or a
// negative or undefined one) adds none and keeps those it has.
TEST(DjlDivision, LoadPointsNeedALength) {
    // An undefined length compares false with everything, so a plain test for length <= 0 would
    // let it through.
    for (float length : {0.0f, -4.0f, std::numeric_limits<float>::quiet_NaN()}) {
        CDJLKua span;
        span.m_fLen = length;
        span.m_aPos = {0.5f};
        for (int form : {CDJLHeZai::kForceForm, CDJLHeZai::kMomentForm, CDJLHeZai::kTrapezoidForm,
                         CDJLHeZai::kPartialForm}) {
            auto q = std::make_unique<CDJLHeZai>();
            q->m_nType = form;
            // A non-zero load, so that no form is passed over for lack of load and the length
            // alone decides.
            q->m_fP1 = q->m_fP2 = 10;
            q->m_fX1 = 1, q->m_fX2 = 2;
            span.m_aHeZai.push_back(std::move(q));
        }
        span.AddLoadPoints();
        ExpectPositions(span.m_aPos, {0.5f});
    }
}

TEST(DjlDivision, DivideKuaBoundsTheCount) {
    struct Case {
        float L, s;
        int n;
        float step;
    };
    // The count is L / s rounded up and held between 5 and the limit passed in, then the step
    // becomes L / n: 10 / 3 gives 4, raised to 5, so the step is 2. In the last case 0 / 0 is
    // undefined and also takes the finest count, with step 0.
    const Case cases[] = {
        {10, 3, 5, 2},           // 4 elements → at least 5
        {10, 1, 10, 1},          //
        {10, 12, 5, 2},          // at least L: L, then 5
        {10, 0.001f, 1000, 0.01f},
        {10, 0, 1000, 0.01f},    // infinite count: the finest division
        {10, 1e-30f, 1000, 0.01f},
        {10, -2, 5, 2},          // negative: five of 0.2 L
        {10, -1e-30f, 5, 2},
        {0, 0, 1000, 0},
    };
    for (const Case& c : cases) {
        // n goes in as the greatest count allowed and comes back as the count used; s goes in as
        // the wanted length and comes back as the real one. Both are therefore set again for each
        // case.
        int n = 1000;
        float s = c.s;
        DivideKua(c.L, n, s);
        EXPECT_EQ(n, c.n) << c.L << " / " << c.s;
        EXPECT_NEAR(s, c.step, 1e-6) << c.L << " / " << c.s;
    }
}

TEST(DjlDivision, ShortSpanStopsTheDivision) {
    CDJLData data;
    SetSpans(data, {10.0f, 0.00005f, 10.0f});
    // A position set beforehand shows whether the third span is touched after the short one.
    data.m_aKua[2]->m_aPos = {0.25f};
    // The result is 1 even when the division stops early, so it does not tell that spans were left
    // undivided.
    EXPECT_EQ(data.CalcDivision(), 1);
    EXPECT_EQ(data.m_aKua[0]->m_aPos.size(), 11u);
    EXPECT_TRUE(data.m_aKua[1]->m_aPos.empty());
    ExpectPositions(data.m_aKua[2]->m_aPos, {0.25f});  // not divided again
}

TEST(DjlDivision, LocateKua) {
    CDJLData data;
    SetSpans(data, {5.0f, 5.0f});
    // The spans cover 0 to 5 and 5 to 10. A point 0.000005 past the joint still belongs to the
    // span on its left, and the far end 10 to the last span; points outside give -1.
    const std::pair<float, int> cases[] = {{0.0f, 0}, {5.000005f, 0}, {5.1f, 1}, {10.2f, -1}, {-1.0f, -1},
                                           {2.5f, 0}, {10.0f, 1}};
    for (auto [x, span] : cases) EXPECT_EQ(data.LocateKua(x), span) << x;
}

TEST(DjlDivision, RestraintCheck) {
    struct Case {
        const char* what;
        int left;
        std::vector<float> k;
        // One entry per span, for the support at its right end and the joint to the next span. As
        // the case names show, supports are 0 free, 1 fixed, 2 hinged, and joints 0 rigid, 1
        // hinged.
        std::vector<int> support, connect;
        int expected;
    };
    const Case cases[] = {
        {"no soil, free left, hinged right", 0, {0}, {2}, {1}, 0},
        {"no soil, free left, fixed right", 0, {0}, {1}, {1}, 1},
        {"soil", 0, {0.0001f}, {0}, {1}, 1},
        {"no soil, fixed left", 1, {0}, {0}, {1}, 1},
        {"no soil, hinged left, hinged joint", 2, {0, 1500}, {0, 0}, {1, 1}, 0},
        {"no soil, hinged left, rigid joint", 2, {0, 1500}, {2, 0}, {0, 1}, 1},
        // Rigidly joined over a free support: one beam from hinge to hinge.
        {"rigid joint over a free support", 2, {0, 0}, {0, 2}, {0, 1}, 1},
        // The same pair joined by a hinge leaves the second span free.
        {"hinged joint over a free support", 2, {0, 0}, {0, 2}, {1, 1}, 0},
    };
    for (const Case& c : cases) {
        CDJLData data;
    SetSpans(data, std::vector<float>(c.k.size(), 10.0f));
        data.m_nLeftSupport = c.left;
        for (std::size_t i = 0; i < c.k.size(); ++i) {
            data.m_aKua[i]->m_fK = c.k[i];
            data.m_aKua[i]->m_nSupport = c.support[i];
            data.m_aKua[i]->m_nConnect = c.connect[i];
        }
        EXPECT_EQ(data.CheckYueShu(), c.expected) << c.what;
        // The check also changes its input: the last span comes in as 1 in these cases and is left
        // rigid, whether the result is 0 or 1.
        EXPECT_EQ(data.m_aKua.back()->m_nConnect, CDJLKua::kRigid) << c.what;
    }
}

struct Model {
    // Positions run along the whole beam from its left end; area holds one value per node at the
    // same index.
    std::vector<double> x, area;
};

// The nodes of the tool's division of every span, tributary half lengths.
Model DivisionNodes(const CDJLData& data) {
    Model m;
    double start = 0;
    for (const auto& span : data.m_aKua) {
        int n = 1000;
        float s = span->m_fSegLen;
        DivideKua(span->m_fLen, n, s);
        // Later spans start at j = 1, because their node 0 is the last node of the span before.
        // The min keeps a rounded j * s from passing the span's end.
        for (int j = (m.x.empty() ? 0 : 1); j <= n; ++j) m.x.push_back(start + std::min<double>(j * s, span->m_fLen));
        start += span->m_fLen;
    }
    m.area.assign(m.x.size(), 0.5);
    m.area.front() = 0.0;  // below the 1e-5 floor
    return m;
}

TEST(DjlDivision, SubgradeCoefficientPerNode) {
    CDJLData data;
    SetSpans(data, {10.0f, 10.0f});
    data.m_aKua[0]->m_fK = 1000.0f;
    data.m_aKua[1]->m_fK = 2000.0f;
    const Model m = DivisionNodes(data);
    const int n = static_cast<int>(m.x.size());
    // Two spans of ten elements share the node at the joint: 11 + 10 = 21.
    ASSERT_EQ(n, 21);
    // Filled with -1 so that an entry left unwritten is not taken for a zero.
    std::vector<double> K(static_cast<std::size_t>(n * n), -1.0);
    EXPECT_EQ(data.GetDiJiK(n, m.x.data(), m.x.data(), m.area.data(), K.data()), 1);
    auto diag = [&](int i) { return K[static_cast<std::size_t>(i * n + i)]; };
    // The node has area 0, which is raised to 1e-5 before it is multiplied, so the diagonal entry
    // is 0.01 and not 0.
    EXPECT_DOUBLE_EQ(diag(0), 1e-5 * 1000);
    EXPECT_DOUBLE_EQ(diag(5), 0.5 * 1000);
    EXPECT_DOUBLE_EQ(diag(10), 0.5 * 1500);  // shared node: the mean
    EXPECT_DOUBLE_EQ(diag(20), 0.5 * 2000);
    EXPECT_DOUBLE_EQ(K[1], 0.0);
    EXPECT_DOUBLE_EQ(K[static_cast<std::size_t>(3 * n + 4)], 0.0);

    data.m_aKua[1]->m_fK = 1000.0f;
    data.GetDiJiK(n, m.x.data(), m.x.data(), m.area.data(), K.data());
    // With equal coefficients on both sides the mean is 1000 again: the shared node is not counted
    // twice.
    EXPECT_DOUBLE_EQ(diag(10), 0.5 * 1000);

    // The side-load option gives the zero matrix.
    data.m_nBianZai = 1;
    data.GetDiJiK(n, m.x.data(), m.x.data(), m.area.data(), K.data());
    for (double v : K) EXPECT_EQ(v, 0.0);

    // Starts at 7 so that the zeros expected below must have been written.
    std::vector<double> w(3, 7.0);
    EXPECT_EQ(data.GetBianZaiW(3, m.x.data(), m.x.data(), w.data()), 1);
    EXPECT_EQ(w, std::vector<double>(3, 0.0));
}

// A driver that merged two close nodes asks for one node fewer than the
// division has: nothing is written past its n × n matrix.
TEST(DjlDivision, SubgradeWithFewerNodesThanTheDivision) {
    CDJLData data;
    SetSpans(data, {10.0f, 10.0f});
    data.m_aKua[1]->m_fK = 3000.0f;
    Model m = DivisionNodes(data);
    // Removes the inner node at x = 3, which leaves 20. The joint at x = 10 moves from index 10 to
    // 9, so its coefficient has to be found from the position and not from the node's number in
    // the division.
    m.x.erase(m.x.begin() + 3);
    m.area.erase(m.area.begin() + 3);
    const int n = static_cast<int>(m.x.size());
    std::vector<double> K(static_cast<std::size_t>(n * n));
    EXPECT_EQ(data.GetDiJiK(n, m.x.data(), m.x.data(), m.area.data(), K.data()), 1);
    // The first span keeps the default 1500, so the mean at the joint is (1500 + 3000) / 2 = 2250.
    EXPECT_DOUBLE_EQ(K[static_cast<std::size_t>(9 * n + 9)], 0.5 * 2250);  // x = 10
    EXPECT_DOUBLE_EQ(K[static_cast<std::size_t>((n - 1) * n + n - 1)], 0.5 * 3000);
}

TEST(DjlDivision, SubgradeTraceInTheMessages) {
    // The message list is shared by the whole program; without this, text from an earlier test
    // could satisfy the search below.
    calcframe::ResetMessageState();
    CDJLData data;
    SetSpans(data, {10.0f});
    // Set after SetSpans, which turns the trace off.
    data.m_nTrace = 1;
    const double x[2] = {0, 10};
    const double area[2] = {5, 5};
    double K[4];
    data.GetDiJiK(2, x, x, area, K);
    std::string text;
    for (const auto& m : calcframe::Messages()) text += m.text;
    EXPECT_NE(text.find("基床系数矩阵"), std::string::npos) << text;
    // This is the default coefficient 1500 itself; the diagonal entries would be 5 × 1500 = 7500.
    EXPECT_NE(text.find("1.50000e+03"), std::string::npos) << text;
}

TEST(DjlDivision, DrawingSizes) {
    CDJLData data;
    SetSpans(data, {6.0f, 9.0f});
    data.m_aKua[1]->m_cJieMian.m_nType = 1;
    data.m_aKua[1]->m_cJieMian.m_fDim[3] = 1800;
    EXPECT_EQ(data.CalcDrawSize(), 1);
    // Span lengths are held in metres and the drawing works in millimetres: 9 becomes 9000, and 6
    // + 9 becomes 15000.
    EXPECT_EQ(data.GetMaxKuaLen(), 9000.0f);
    EXPECT_EQ(data.GetTotalLen(), 15000.0f);
    // The greater of the two section heights, 1000 by default in the first span and 1800 in the
    // second.
    EXPECT_EQ(data.m_fMaxDepth, 1800.0f);
    EXPECT_FLOAT_EQ(data.m_fLoadH, 500.0f);
    EXPECT_FLOAT_EQ(data.m_fTextH, 300.0f);
    EXPECT_FLOAT_EQ(data.m_fArrowH, 75.0f);
    EXPECT_FLOAT_EQ(data.m_fSupportH, 150.0f);
}

}  // namespace division_test
