// Crane wheel loads per metre of rail (even wheels by the case tables, any
// wheels by the run search) and the crane's plan drawing.

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>
#include <winport/message_box.h>

#include "gravitymodel/crane.h"
#include "gravitymodel/mt_load_kinds.h"

using namespace gravitymodel;

namespace {

// A case whose tables hold marks, to see what a computation leaves alone.
CMTMenJiLoad MarkedCase(double spread) {
    CMTMenJiLoad load;
    load.SpreadLength = spread;
    load.A.fill(-1.0);
    load.B.fill(-2.0);
    load.C.fill(-3.0);
    return load;
}

}  // namespace

// Default crane: n = 2, s = d = 0.375, B = 17.5, 440 kN per outrigger
// (w = 220 kN a wheel). The second state loads the rear rail with 500 kN.
TEST(GmCraneLoad, EvenWheelsByTheCaseTables) {
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    CMTMenJi crane;
    for (auto& o : crane.Outriggers) o.StateCount = 2;
    crane.Outriggers[2].StateLoads[1] = 500.0;

    struct Case {
        const char* what;
        int cranes;
        double g0, spread;
        int code;
        double a;  // table A, both states
        double b1;  // table B, state 2
    };
    const Case cases[] = {
        // L' = 10.2 lies in [d, B): k = n = 2; 2·220/10 = 44, 2·250/10 = 50.
        {"one crane", 1, 10.0, 10.0, 1, 44.0, 50.0},
        // L' = 17.5 = B opens case 2: k = 2 + trunc(0/0.375) = 2.
        {"on the boundary", 1, 10.0, 17.3, 2, 2 * 220.0 / 17.3, 2 * 250.0 / 17.3},
        // L' = 35.2 ≥ B + d: k = 2n = 4.
        {"both groups", 1, 10.0, 35.0, 3, 4 * 220.0 / 35.0, 4 * 250.0 / 35.0},
        // g = min(17.125, 5) = 5; L' = 6.2 in [2d + g, B + g0 + d) = [5.75,
        // 22.875): k = 2n = 4; 4·220/6 = 146.667.
        {"two cranes", 2, 5.0, 6.0, 3, 4 * 220.0 / 6.0, 4 * 250.0 / 6.0},
        // L' = 23.2 in [B + g0 + d, 2d + g0 + B) = [22.875, 23.25): k = 4 +
        // trunc(0.325/0.375) = 4.
        {"two cranes, case 4", 2, 5.0, 23.0, 4, 4 * 220.0 / 23.0, 4 * 250.0 / 23.0},
    };
    for (const Case& c : cases) {
        CMTMenJiLoad load = MarkedCase(c.spread);
        const double g[1] = {c.g0};
        EXPECT_EQ(crane.GetMenJiLoad(c.cranes, 10.0, &load, g), c.code) << c.what;
        EXPECT_NEAR(load.A[0], c.a, 1e-12) << c.what;
        EXPECT_NEAR(load.A[1], c.a, 1e-12) << c.what;
        EXPECT_NEAR(load.B[0], c.a, 1e-12) << c.what;
        EXPECT_NEAR(load.B[1], c.b1, 1e-12) << c.what;
        EXPECT_NEAR(load.C[1], 10.0 * c.a * 0.01, 1e-12) << c.what;
        EXPECT_EQ(load.A[2], -1.0) << c.what;  // states beyond the count untouched
        EXPECT_EQ(load.C[2], -3.0) << c.what;
    }
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_NEAR(4 * 220.0 / 6.0, 146.667, 5e-4);
}

// Every refusal gives −1 and leaves the whole case as it was, also where the
// computation is skipped for the crane count or for no wheels.
TEST(GmCraneLoad, RefusalsLeaveTheCaseUnchanged) {
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    const double g[1] = {10.0};
    auto unchanged = [](const CMTMenJiLoad& load) {
        return load.A[0] == -1.0 && load.B[0] == -2.0 && load.C[0] == -3.0;
    };

    CMTMenJi uneven;
    uneven.Outriggers[0].WheelCount = 3;
    uneven.Outriggers[0].Wheels[2].Spacing = 0.385;
    CMTMenJiLoad load = MarkedCase(10.0);
    EXPECT_EQ(uneven.GetMenJiLoad(1, 10.0, &load, g), -1);
    EXPECT_TRUE(unchanged(load));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "无法自动计算支腿轮距不均一的轨道轮压，请您自行输入");
    EXPECT_EQ(boxes.Shown()[0].caption, "");
    boxes.Clear();

    CMTMenJi crane;
    EXPECT_EQ(crane.GetMenJiLoad(3, 10.0, &load, g), -1);  // three cranes
    EXPECT_TRUE(unchanged(load));
    crane.Outriggers[0].WheelCount = 0;
    EXPECT_EQ(crane.GetMenJiLoad(1, 10.0, &load, g), -1);  // no wheels
    EXPECT_TRUE(unchanged(load));
    EXPECT_TRUE(boxes.Shown().empty());

    CMTMenJi narrow;  // wheels span 16 m of a 16.2 m base: B − d < s
    narrow.Outriggers[0].WheelCount = 2;
    narrow.Outriggers[0].Wheels[1].Spacing = 16.0;
    narrow.BaseDistance = 16.2;
    const double wide[1] = {20.0};
    EXPECT_EQ(narrow.GetMenJiLoad(1, 10.0, &load, wide), -1);
    EXPECT_TRUE(unchanged(load));
    const double close[1] = {0.3};  // s = 0.375 > g0
    EXPECT_EQ(CMTMenJi().GetMenJiLoad(2, 10.0, &load, close), -1);
    EXPECT_TRUE(unchanged(load));
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].text, "无法自动计算支腿轮距大于内轮轮距的门机轨道轮压，请您自行输入");
    EXPECT_EQ(boxes.Shown()[1].text, "无法自动计算支腿轮距大于外轮轮距的门机轨道轮压，请您自行输入");
}

TEST(GmCraneLoad, AnyWheelsByTheRunSearch) {
    // Two default cranes 5 m apart: wheels at 0, 0.375, 17.875, 18.25,
    // 23.25, 23.625, 41.125, 41.5. Within 6 m the run from 17.875 holds four
    // wheels: 4·220/6 = 146.667.
    CMTMenJi cranes[2];
    const double gap[1] = {5.0};
    CMTMenJiLoad load = MarkedCase(6.0);
    EXPECT_DOUBLE_EQ(CMTMenJi::GetMenJiLoad(cranes, 2, 0.0, &load, gap), 17.875);
    EXPECT_NEAR(load.A[0], 146.667, 5e-4);
    EXPECT_NEAR(load.B[0], 146.667, 5e-4);
    EXPECT_EQ(load.A[1], -1.0);
    EXPECT_EQ(load.C[0], -3.0);  // the run search fills A and B only

    // One crane over 10 m: two wheels, 2·220/10 = 44, from the first wheel.
    load = MarkedCase(10.0);
    EXPECT_DOUBLE_EQ(CMTMenJi::GetMenJiLoad(cranes, 1, 0.0, &load, gap), 0.0);
    EXPECT_DOUBLE_EQ(load.A[0], 44.0);

    // Each wheel carries its own crane's load: on the front rail a heavier
    // second crane governs (2·400 over 2 m, from 23.25); the result is the
    // rear rail's run (equal loads: the earliest, from 0). A span equal to
    // the spread length fits (0.375 m holds both wheels of one outrigger).
    cranes[1].Outriggers[0].StateLoads[0] = 800.0;
    load = MarkedCase(2.0);
    EXPECT_DOUBLE_EQ(CMTMenJi::GetMenJiLoad(cranes, 2, 0.0, &load, gap), 0.0);
    EXPECT_DOUBLE_EQ(load.A[0], 400.0);
    EXPECT_DOUBLE_EQ(load.B[0], 220.0);  // rear rail: equal loads, the earliest run
    load = MarkedCase(0.375);
    CMTMenJi::GetMenJiLoad(cranes, 1, 0.0, &load, gap);
    EXPECT_DOUBLE_EQ(load.A[0], 440.0 / 0.375);

    // More than two cranes: no wheel loads.
    CMTMenJi three[3];
    const double gaps[2] = {5.0, 5.0};
    load = MarkedCase(6.0);
    EXPECT_DOUBLE_EQ(CMTMenJi::GetMenJiLoad(three, 3, 0.0, &load, gaps), 0.0);
    EXPECT_DOUBLE_EQ(load.A[0], 0.0);
}

// The default crane at (1000, 2000): outline 17 500 × 26 000, the names,
// two wheels per outrigger (the first 177 left of the corner).
TEST(GmCraneLoad, PlanDrawing) {
    const CMTMenJi crane;
    auto canvas = CBase_SGT::NewMemDxf();
    crane.DrawMe(canvas.get(), 1000.0, 2000.0, 0);
    const auto& e = canvas->m_aEntity;
    // Outline, then per outrigger: name, wheel, line, wheel.
    ASSERT_EQ(e.size(), 1u + 4u * 4u);
    const auto& outline = static_cast<const ACAD_POLYLINE&>(*e[0]);
    ASSERT_EQ(outline.GetType(), DXF_POLYLINE);
    EXPECT_EQ(outline.GetColor(), 1);
    EXPECT_TRUE(outline.IsClosed());
    EXPECT_FLOAT_EQ(outline.vertices[0].x, 1000.0f);
    EXPECT_FLOAT_EQ(outline.vertices[0].y, 2000.0f);
    EXPECT_FLOAT_EQ(outline.vertices[2].x, 18500.0f);
    EXPECT_FLOAT_EQ(outline.vertices[2].y, 28000.0f);

    const float cornerX[4] = {1000, 18500, 18500, 1000};
    const float cornerY[4] = {2000, 2000, 28000, 28000};
    const float nameY[4] = {1100, 1100, 28400, 28400};
    const char* names[4] = {"A", "B", "C", "D"};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& name = static_cast<const ACAD_TEXT&>(*e[1 + 4 * i]);
        ASSERT_EQ(name.GetType(), DXF_TEXT);
        EXPECT_EQ(name.text, names[i]);
        EXPECT_EQ(name.GetColor(), 3);
        EXPECT_FLOAT_EQ(name.height, 500.0f);
        EXPECT_FLOAT_EQ(name.pt.x, cornerX[i]);
        EXPECT_FLOAT_EQ(name.pt.y, nameY[i]);
        const auto& wheel = static_cast<const ACAD_POLYLINE&>(*e[2 + 4 * i]);
        ASSERT_EQ(wheel.GetType(), DXF_POLYLINE);
        EXPECT_EQ(wheel.GetColor(), 2);
        EXPECT_FLOAT_EQ(wheel.vertices[0].x, cornerX[i] - 177 - 50);
        EXPECT_FLOAT_EQ(wheel.vertices[0].y, cornerY[i] - 150);
        EXPECT_FLOAT_EQ(wheel.vertices[2].x, cornerX[i] - 177 + 50);
        EXPECT_FLOAT_EQ(wheel.vertices[2].y, cornerY[i] + 150);
        const auto& line = static_cast<const ACAD_LINE&>(*e[3 + 4 * i]);
        ASSERT_EQ(line.GetType(), DXF_LINE);
        EXPECT_EQ(line.GetColor(), 3);
        EXPECT_FLOAT_EQ(line.p1.x, cornerX[i] - 177);
        EXPECT_FLOAT_EQ(line.p2.x, cornerX[i] - 177 + 375);
        const auto& second = static_cast<const ACAD_POLYLINE&>(*e[4 + 4 * i]);
        EXPECT_FLOAT_EQ(second.vertices[0].x, cornerX[i] + 198 - 50);
    }

    // With the flag: a point 2000 beyond each extent and "海侧" below the
    // middle of the front rail.
    auto flagged = CBase_SGT::NewMemDxf();
    crane.DrawMe(flagged.get(), 1000.0, 2000.0, 1);
    const auto& f = flagged->m_aEntity;
    ASSERT_EQ(f.size(), e.size() + 3u);
    const CFPoint low = canvas->Get_Min_Point();
    const auto& p1 = static_cast<const ACAD_POINT&>(*f[e.size()]);
    EXPECT_FLOAT_EQ(p1.pt.x, low.x - 2000);
    EXPECT_FLOAT_EQ(p1.pt.y, low.y - 2000);
    const auto& sea = static_cast<const ACAD_TEXT&>(*f[e.size() + 1]);
    EXPECT_EQ(sea.text, "海侧");
    EXPECT_FLOAT_EQ(sea.height, 1000.0f);
    EXPECT_FLOAT_EQ(sea.pt.x, 1000.0f + 8750.0f);
    EXPECT_FLOAT_EQ(sea.pt.y, low.y - 2000);
    const auto& p2 = static_cast<const ACAD_POINT&>(*f[e.size() + 2]);
    EXPECT_GE(p2.pt.y, 28400.0f + 500.0f + 2000.0f);

    // An outrigger without wheels draws nothing.
    CMTMenJiZhiTui none;
    none.WheelCount = 0;
    auto empty = CBase_SGT::NewMemDxf();
    none.DrawMe(empty.get(), 0.0, 0.0);
    EXPECT_TRUE(empty->m_aEntity.empty());
}
