// The reinforcement sketch of a column result, read from the recorded
// entities: the two pictures, the faces' texts, leaders and dots, the
// circle's two forms in either order, the shapes without bars and the
// gross areas.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/dxf_entities.h>
#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <drawpens/pen_sgt.h>
#include <sectiondesign/zhujm_jisuan.h>

namespace zhujm_sketch_test {

// Returns pointers to the drawing's entities, not copies, so the drawing has to outlive the list.
std::vector<const ACAD_TEXT*> Texts(const DXF& drawing) {
    std::vector<const ACAD_TEXT*> out;
    for (int i = 0; i < drawing.GetEntityCount(); ++i)
        if (drawing.GetEntity(i)->GetType() == ACAD_TEXT::kType)
            out.push_back(static_cast<const ACAD_TEXT*>(drawing.GetEntity(i)));
    return out;
}

int TextCount(const DXF& drawing, const std::string& text) {
    int n = 0;
    for (const ACAD_TEXT* t : Texts(drawing)) n += t->text == text;
    return n;
}

// Gives the first match in drawing order, or null when there is none.
const ACAD_TEXT* FindText(const DXF& drawing, const std::string& text) {
    for (const ACAD_TEXT* t : Texts(drawing))
        if (t->text == text) return t;
    return nullptr;
}

// Circles, as circle entities or as closed two-arc polylines.
struct Round {
    float x, y, r;
    // True only for a polyline with a width; a circle entity is recorded as not filled.
    bool filled;
};
std::vector<Round> Rounds(const DXF& drawing) {
    std::vector<Round> out;
    for (int i = 0; i < drawing.GetEntityCount(); ++i) {
        const ACAD_ENTITY* e = drawing.GetEntity(i);
        if (e->GetType() == ACAD_CIRCLE::kType) {
            const auto* c = static_cast<const ACAD_CIRCLE*>(e);
            out.push_back({c->center.x, c->center.y, c->radius, false});
        } else if (e->GetType() == ACAD_POLYLINE::kType) {
            const auto* p = static_cast<const ACAD_POLYLINE*>(e);
            // Two vertices joined by two arcs make a circle. The bulge test leaves out a closed
            // pair of straight segments.
            if (p->IsClosed() && p->vertices.size() == 2 && p->vertices[0].bulge != 0) {
                const DxfVertex &a = p->vertices[0], &b = p->vertices[1];
                // The two vertices are the ends of a diameter, so the centre is their midpoint and
                // the radius half their distance: (-10, 0) and (10, 0) give centre 0 and radius
                // 10.
                out.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2, std::hypot(a.x - b.x, a.y - b.y) / 2,
                               a.startWidth > 0});
            }
        }
    }
    return out;
}

// Closed polylines of more than two vertices: the outlines and stirrups.
std::vector<const ACAD_POLYLINE*> Outlines(const DXF& drawing) {
    std::vector<const ACAD_POLYLINE*> out;
    for (int i = 0; i < drawing.GetEntityCount(); ++i)
        if (drawing.GetEntity(i)->GetType() == ACAD_POLYLINE::kType) {
            const auto* p = static_cast<const ACAD_POLYLINE*>(drawing.GetEntity(i));
            // More than two vertices, because the two-arc circles are closed polylines as well.
            if (p->IsClosed() && p->vertices.size() > 2) out.push_back(p);
        }
    return out;
}

float MinY(const ACAD_POLYLINE* p) {
    // Starts above any real coordinate, so the first vertex replaces it.
    float y = 1e30f;
    for (const DxfVertex& v : p->vertices) y = std::min(y, v.y);
    return y;
}

// A designed column of the shape: rectangle 400 × 600, circle or ring
// D 1000 (d 600), holed square 1000 with a hole of 600.
struct Column {
    CZhuJMData data;
    CZhuJMResult result;
    CZhuJMJiSuan driver;
    calcframe::Scoped<int> edition{G_guifan, 2011};

    explicit Column(int shape, float N = 800, float M = 300) {
        data.nJMType = shape;
        data.fB = shape == 3 ? 1000 : 400;
        data.fH = shape == 3 ? 1000 : 600;
        // In the holed square fD is the hole, in circle and ring the outer diameter.
        data.fD = shape == 3 ? 600 : 1000;
        data.fd = 600;
        data.asXia = data.asShang = data.asZuo = data.asYou = 40;
        data.nCGrade = 30;
        data.nZJGrade = 3;
        data.fN = N;
        data.fM1 = M;
        data.fM2 = data.fV1 = data.fV2 = 0;
        data.fL0 = 3;
        data.bLieFeng = data.bLieFengPJ = 0;
        result.AttachData(&data);
        driver.SetData(&data);
        driver.SetResult(&result);
        calcframe::ResetMessageState();
        // The constructor already calculates, so a test starts from a finished result. Changing
        // data or result afterwards affects the sketch but does not calculate again.
        driver.JiSuan();
    }
    // The drawing unit v that the sketch's distances are multiples of: the section's height or
    // diameter over 540. A height of 600 gives 1.11, a diameter or side of 1000 gives 1.85.
    float Unit() const { return (data.nJMType == 1 || data.nJMType == 2 ? data.fD : data.fH) / 18 / 30; }
};

TEST(SdColumnSketchArea, GrossAreaByShape) {
    const double pi = std::numbers::pi;
    struct Case {
        int shape;
        double area;
    };
    // The circle has 785398, the ring 502655 and the holed square 717257. For the I-section the
    // method returns 1 but leaves the argument as it was, hence the expected 1.0, the value A
    // starts with.
    for (const Case k : {Case{0, 400.0 * 600}, Case{1, pi * 1e6 / 4}, Case{2, pi * (1e6 - 3.6e5) / 4},
                         Case{3, 1e6 - pi * 3.6e5 / 4}, Case{4, 1.0}}) {
        // The I-section case is calculated as a rectangle and gets its type afterwards, since only
        // the area is of interest here.
        Column c(k.shape == 4 ? 0 : k.shape);
        c.data.nJMType = k.shape;
        float A = 1.0f;
        EXPECT_EQ(c.result.JS_PJArea(A), 1);
        EXPECT_NEAR(A, k.area, 1e-6 * k.area) << k.shape;
    }
}

TEST(SdColumnSketchPJ, RectangleHasBothPicturesOneAboveTheOther) {
    Column c(0);
    // The upper picture is always there, but the one with the selected bars needs a successful
    // selection, so the test makes sure of it first.
    ASSERT_EQ(c.result.nXJStatus, 1);
    CPenSGT pen;
    EXPECT_EQ(c.result.Draw_JianTu_PJ(&pen), 1);
    const float v = c.Unit();
    EXPECT_EQ(TextCount(pen, "配筋简图"), 1);
    EXPECT_EQ(TextCount(pen, "计算钢筋面积简图"), 1);
    // Outlines: the first section at y 0, the second 1200v above the
    // first picture's top; its title 500v above that top.
    std::vector<float> bottoms;
    for (const ACAD_POLYLINE* p : Outlines(pen))
        if (p->vertices.size() == 5) bottoms.push_back(MinY(p));
    ASSERT_EQ(bottoms.size(), 2u);
    std::sort(bottoms.begin(), bottoms.end());
    EXPECT_NEAR(bottoms[0], 0, 1e-3);
    // The top of the first picture is not read directly but worked back from the second outline,
    // which stands 1200v (1333 here) above it.
    const float top = bottoms[1] - 1200 * v;
    EXPECT_GT(top, 600 + 110 * v);  // above the first picture's top text
    const ACAD_TEXT* title = FindText(pen, "计算钢筋面积简图");
    ASSERT_NE(title, nullptr);
    const ACAD_TEXT* firstTitle = FindText(pen, "配筋简图");
    // The first title stands at -700v and the second at top + 500v, so they are top + 1200v apart,
    // the same as the height of the second outline.
    EXPECT_NEAR(title->pt.y - firstTitle->pt.y, top + 500 * v - (-700 * v), 1.0);
    // The selected picture's texts: notation(area, ratio%).
    const CZhuXuanJinRes& x = c.result.XuanJin;
    // The ratio is stored as a fraction and shown in percent. The double percent sign prints a
    // single one.
    EXPECT_EQ(TextCount(pen, calcframe::FormatTyped("%s(%.0f, %.2f%%)", x.ZJShang.m_szOneEdgePJ, x.ZJShang.m_dArea,
                                                    x.ZJShang.m_fRatio * 100.0)),
              3);  // top, bottom and the shared side text alike (one bending direction)
}

TEST(SdColumnSketchPJ, WithoutSelectionOnlyTheComputedPicture) {
    Column c(0);
    // Set by hand after a successful calculation: the required areas stay valid, and only the
    // picture of the selected bars drops out.
    c.result.nXJStatus = 0;
    CPenSGT pen;
    c.result.Draw_JianTu_PJ(&pen);
    EXPECT_EQ(TextCount(pen, "配筋简图"), 0);
    EXPECT_EQ(TextCount(pen, "计算钢筋面积简图"), 1);
    const float v = c.Unit();
    const auto outlines = Outlines(pen);
    ASSERT_FALSE(outlines.empty());
    // With no picture below, the top counts as 0 and the outline begins at 1200v = 1333. It is the
    // first outline drawn, so front() finds it.
    EXPECT_NEAR(MinY(outlines.front()), 1200 * v, 1e-2);
    EXPECT_EQ(TextCount(pen, calcframe::FormatTyped("%.0f, %.2f%%", c.result.AsReqShang,
                                                    c.result.AsReqShang / (400.0 * 600) * 100)),
              3);
}

TEST(SdColumnSketchPJ, EqualSideAreasShareOneLeaderWithADot) {
    Column c(0);
    c.result.nXJStatus = 0;
    const float v = c.Unit();
    for (const bool equal : {true, false}) {
        // Both areas are written in each round, because the result keeps the values of the round
        // before.
        c.result.AsReqZuo = 500;
        c.result.AsReqYou = equal ? 500 : 700;
        CPenSGT pen;
        c.result.Draw_JianTu_PJ(&pen);
        int smallDots = 0;
        for (const Round& r : Rounds(pen)) smallDots += std::fabs(r.r - 10 * v) < 1e-3;
        // Dots of radius 10v = 11.1 are expected twice whether the sides agree or not; what tells
        // the cases apart is the text below.
        EXPECT_EQ(smallDots, 2) << equal;
        // 700 / 240000 is 0.29 %, so the text is "700, 0.29%". It may appear only when the right
        // side has an area of its own.
        EXPECT_EQ(TextCount(pen, calcframe::FormatTyped("%.0f, %.2f%%", 700.0, 700 / 240000.0 * 100)), equal ? 0 : 1);
    }
}

TEST(SdColumnSketchPJ, CircleFormsFollowTheSelectionInEitherOrder) {
    Column c(1, 2000, 300);
    ASSERT_EQ(c.result.nXJStatus, 1);
    const float v = c.Unit();
    const auto centreDots = [&](const DXF& drawing) {
        int n = 0;
        // A dot belongs to the computed picture when it is filled, has the radius 10v = 18.5 and
        // stands on the vertical centre line.
        for (const Round& r : Rounds(drawing)) n += r.filled && std::fabs(r.r - 10 * v) < 1e-3 && std::fabs(r.x) < 1e-3;
        return n;
    };
    CGangJin bars;
    // The selection is a text such as 4D20+2D25; the number of bars is the sum of its two counts.
    bars.FromString(c.result.XuanJin.ZJYuan.m_szOneEdgePJ);
    const int count = bars.n1 + bars.n2;
    ASSERT_GT(count, 0);
    // With a selection, without, and with again: each sketch draws its own
    // forms, whatever came before.
    for (const int status : {1, 0, 1, 1, 0}) {
        // The sequence 1, 0, 1, 1, 0 covers the change in both directions and a repetition, all on
        // one result object, so a form left over from the last sketch would be noticed.
        c.result.nXJStatus = status;
        CPenSGT pen;
        c.result.Draw_JianTu_PJ(&pen);
        EXPECT_EQ(centreDots(pen), 1) << status;  // the computed picture's dot
        int ringDots = 0;
        // Filled circles off the centre line are bars of the selected picture; the condition on x
        // leaves the centre dot out.
        for (const Round& r : Rounds(pen)) ringDots += r.filled && std::fabs(r.x) > 1e-3;
        EXPECT_EQ(ringDots, status == 1 ? count : 0) << status;
    }
    // A failed circle part (too many bars) leaves the next sketch right.
    c.result.XuanJin.ZJYuan.m_szOneEdgePJ = "1001D20";
    c.result.nXJStatus = 1;
    CZhuJMResult::SketchTexts texts;
    CPenSGT failed;
    // The part is called directly so that its failure can be seen: it returns 0 and leaves its
    // reason as the latest message.
    EXPECT_EQ(c.result.Draw_JianTu_PJ_JieMian_YX(0, 500, texts, true, &failed), 0);
    EXPECT_EQ(calcframe::Messages().back().text, "纵筋根数太多!");
    c.result.nXJStatus = 0;
    CPenSGT after;
    c.result.Draw_JianTu_PJ(&after);
    EXPECT_EQ(centreDots(after), 1);
}

TEST(SdColumnSketchPJ, RingWithoutStirrupAndShapesWithoutBars) {
    Column ring(2, 3000, 500);
    CPenSGT pen;
    ring.result.Draw_JianTu_PJ(&pen);
    for (const ACAD_TEXT* t : Texts(pen)) EXPECT_EQ(t->text.find("mm^2~/m"), std::string::npos) << t->text;
    int stirrups = 0;
    // A stirrup would be a circle 25v inside the edge, here 500 - 46.3 = 453.7. The ring has none,
    // neither as a line nor as a label in mm²/m.
    for (const Round& r : Rounds(pen)) stirrups += std::fabs(r.r - (500 - 25 * ring.Unit())) < 1e-2;
    EXPECT_EQ(stirrups, 0);

    // A holed square in eccentric tension: outline, hole, dimensions and
    // stirrup; no bar texts.
    Column holed(3, -10, 5);
    holed.result.nXJStatus = 0;
    CPenSGT outline;
    holed.result.Draw_JianTu_PJ(&outline);
    // The required area may not be positive for this section, so the text is built from at least
    // 0. Whatever the number, no such label may appear. The gross area of the ratio is the square
    // less the hole, 717257.
    EXPECT_EQ(TextCount(outline, calcframe::FormatTyped("%.0f, %.2f%%", holed.result.AsReqShang > 0 ? holed.result.AsReqShang : 0.0,
                                                        std::max(holed.result.AsReqShang, 0.0) / (1e6 - std::numbers::pi * 3.6e5 / 4) * 100)),
              0);
    EXPECT_EQ(TextCount(outline, "计算钢筋面积简图"), 1);
    int holes = 0;
    // Half of fD, the hole's diameter of 600.
    for (const Round& r : Rounds(outline)) holes += std::fabs(r.r - 300) < 1e-2;
    EXPECT_EQ(holes, 1);
}

TEST(SdColumnSketchPJ, ISectionTitlesOnlyAndItsOwnPart) {
    // Calculated as a rectangle first, so the selection status is already 1 when the type changes;
    // that is why both titles are expected.
    Column c(0);
    c.data.nJMType = 4;
    c.data.fB = 200;
    c.data.fH = 800;
    c.data.fBfT = c.data.fBfB = 600;
    c.data.fHfT = c.data.fHfB = 120;
    c.data.fHhT = c.data.fHhB = 50;
    CPenSGT pen;
    c.result.Draw_JianTu_PJ(&pen);
    std::vector<std::string> texts;
    for (const ACAD_TEXT* t : Texts(pen)) texts.push_back(t->text);
    EXPECT_EQ(TextCount(pen, "配筋简图"), 1);
    EXPECT_EQ(TextCount(pen, "计算钢筋面积简图"), 1);
    // The general sketch leaves the body of an I-section out; it is drawn by the GZX part called
    // below.
    EXPECT_EQ(Outlines(pen).size(), 0u);

    // The first two texts go to the top and bottom bars and the fifth to the stirrups; the empty
    // ones leave their places without a label.
    CZhuJMResult::SketchTexts labels = {"top", "bottom", "", "", "stirrups", ""};
    CPenSGT part;
    EXPECT_EQ(c.result.Draw_JianTu_PJ_JieMian_GZX(0, 0, labels, &part), 1);
    bool thirteen = false;
    for (const ACAD_POLYLINE* p : Outlines(part)) thirteen = thirteen || p->vertices.size() == 13;
    EXPECT_TRUE(thirteen);
    EXPECT_EQ(TextCount(part, "top"), 1);
    EXPECT_EQ(TextCount(part, "bottom"), 1);
    EXPECT_EQ(TextCount(part, "stirrups"), 1);
    int diameter = 7;
    // The diameter is handed back through the first argument. "4D20+2D25" replaces the 7 with 25,
    // and an empty text leaves the earlier value alone, so the caller has to set a start value.
    c.result.Get_DJiao(diameter, "4D20+2D25");
    EXPECT_EQ(diameter, 25);
    c.result.Get_DJiao(diameter, "");
    EXPECT_EQ(diameter, 25);
}

}  // namespace zhujm_sketch_test
