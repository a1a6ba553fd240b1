// The column's input sketch and design-force sketch, read from the
// recorded entities: the outline at 2000 (1000) units, the axis parts and
// overall dimensions on their lines, the force symbols by sign, and the
// driver's sketch slot.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>
#include <drawpens/pen_sgt.h>
#include <sectiondesign/zhujm_jisuan.h>

namespace zhujm_input_sketch_test {

// A dimension entity cut down to what the checks compare. Which coordinate matters depends on the
// direction: a horizontal dimension is identified by y, the height of its line.
struct Dimension {
    std::string text;
    float x, y;  // a point of the dimension line
};
// Keeps the order of the drawing. The type tag is tested before the static_cast, because the cast
// itself checks nothing.
std::vector<Dimension> Dimensions(const DXF& drawing) {
    std::vector<Dimension> out;
    for (int i = 0; i < drawing.GetEntityCount(); ++i)
        if (drawing.GetEntity(i)->GetType() == ACAD_DIMENSION::kType) {
            const auto* d = static_cast<const ACAD_DIMENSION*>(drawing.GetEntity(i));
            out.push_back({d->text, d->defPoint.x, d->defPoint.y});
        }
    return out;
}

// Dimensions with the text whose line passes at y (horizontal) or x.
int DimsOnRow(const DXF& drawing, const std::string& text, float y) {
    int n = 0;
    // The whole condition is evaluated before +=, so a match adds 1 and a miss adds 0. The 0.01
    // allows for float rounding of the line position.
    for (const Dimension& d : Dimensions(drawing)) n += d.text == text && std::fabs(d.y - y) < 0.01f;
    return n;
}
// Counts the text wherever its line lies, so equal values of the horizontal and the vertical
// direction add up, as with the two 1000 diameters of a circle.
int DimsWithText(const DXF& drawing, const std::string& text) {
    int n = 0;
    for (const Dimension& d : Dimensions(drawing)) n += d.text == text;
    return n;
}

// Compares whole strings, so "0.00" is not found inside "20.00". Dimension texts do not count
// here, since they belong to another entity type.
int TextCount(const DXF& drawing, const std::string& text) {
    int n = 0;
    for (int i = 0; i < drawing.GetEntityCount(); ++i)
        if (drawing.GetEntity(i)->GetType() == ACAD_TEXT::kType)
            n += static_cast<const ACAD_TEXT*>(drawing.GetEntity(i))->text == text;
    return n;
}

int TypeCount(const DXF& drawing, int type) {
    int n = 0;
    for (int i = 0; i < drawing.GetEntityCount(); ++i) n += drawing.GetEntity(i)->GetType() == type;
    return n;
}

// An arrow head (a solid) with its tip at (x, y).
bool HeadNear(const DXF& drawing, float x, float y) {
    for (int i = 0; i < drawing.GetEntityCount(); ++i) {
        const ACAD_ENTITY* e = drawing.GetEntity(i);
        if (e->GetType() == ACAD_SOLID::kType) {
            // The first point of the solid is taken as the tip; the other points could lie near
            // the target without counting. A tip within 1 unit passes.
            const CFPoint& tip = static_cast<const ACAD_SOLID*>(e)->pts[0];
            if (std::hypot(tip.x - x, tip.y - y) < 1) return true;
        }
    }
    return false;
}

// A rectangular section without axes. The single space counts as no label, as the " " case of
// AxisPartsAndOverallWidths shows, so a test gets an axis by writing a real label over it.
CZhuJMData Rectangle(float b, float h) {
    CZhuJMData d;
    d.nJMType = 0;
    d.fB = b;
    d.fH = h;
    d.szAxisX = " ";
    d.szAxisY = " ";
    return d;
}

// The spacing unit of the dimension lines. The section stands on y 0 and the lines lie below it,
// so the 4g line is at -320 and the 7g line at -560.
constexpr float g = 80;

TEST(SdColumnSketchInput, DimensionSwitchOffDrawsTheOutlineOnly) {
    CZhuJMData d = Rectangle(600, 1200);
    d.m_nShowDims = 0;
    // The axis is labelled on purpose: if the switch stopped the dimensions but not the axis, the
    // entity count below would exceed 1.
    d.szAxisY = "A";
    CPenSGT pen;
    d.Draw_JianTu_JH(0, 0, &pen, 1);
    // An assertion, not an expectation, because the next line reads entity 0 and casts it.
    ASSERT_EQ(pen.GetEntityCount(), 1);
    const auto* outline = static_cast<const ACAD_POLYLINE*>(pen.GetEntity(0));
    ASSERT_EQ(outline->GetType(), ACAD_POLYLINE::kType);
    EXPECT_TRUE(outline->IsClosed());
    // The height is brought to 2000 and the width follows in proportion: 600 × 2000 / 1200 = 1000.
    EXPECT_FLOAT_EQ(outline->vertices[1].x, 1000);
    EXPECT_FLOAT_EQ(outline->vertices[2].y, 2000);
}

TEST(SdColumnSketchInput, AxisPartsAndOverallWidths) {
    struct Case {
        const char* label;
        // Distance of the axis from the left edge, measured to the right; a negative value puts
        // the axis outside the section.
        float b1;
        int parts300;      // on the 4g line
        int overall;       // 600 on the 7g line
        int leftPart100;   // on the 7g line
    };
    // With b1 300 the axis halves the 600 width, giving two parts of 300 and the overall 600. At
    // -100 it stands outside, so a part of 100 joins the overall width on the 7g line. On the edge
    // (0) there is nothing to split. "0" is a real label, while " " and "" make b1 count for
    // nothing.
    for (const Case k : {Case{"0", 300, 2, 1, 0}, Case{"A", -100, 0, 1, 1}, Case{"A", 0, 0, 1, 0}, Case{" ", 300, 0, 1, 0},
                         Case{"", 300, 0, 1, 0}}) {
        CZhuJMData d = Rectangle(600, 1200);
        d.szAxisY = k.label;
        d.fAxisYPos = k.b1;
        CPenSGT pen;
        d.Draw_JianTu_JH(0, 0, &pen, 1);
        EXPECT_EQ(DimsOnRow(pen, "300", -4 * g), k.parts300) << k.label << " " << k.b1;
        EXPECT_EQ(DimsOnRow(pen, "600", -7 * g), k.overall) << k.label << " " << k.b1;
        EXPECT_EQ(DimsOnRow(pen, "100", -7 * g), k.leftPart100) << k.label << " " << k.b1;
        // The height belongs to the other axis, whose label stays blank, so it must appear once in
        // each case.
        EXPECT_EQ(DimsWithText(pen, "1200"), 1);
    }
}

TEST(SdColumnSketchInput, CircleVerticalPartsReplaceTheDiameter) {
    // An axis at 500 splits the vertical diameter of 1000 into two parts of 500, which take its
    // place. At -50 the axis lies outside, so a part of 50 is added and the vertical diameter
    // stays, making two texts of 1000.
    for (const float h1 : {500.0f, -50.0f}) {
        CZhuJMData d;
        d.nJMType = 1;
        d.fD = 1000;
        d.szAxisX = "B";
        d.szAxisY = " ";
        d.fAxisXPos = h1;
        CPenSGT pen;
        d.Draw_JianTu_JH(0, 0, &pen, 1);
        if (h1 > 0) {
            EXPECT_EQ(DimsWithText(pen, "500"), 2);
            EXPECT_EQ(DimsWithText(pen, "1000"), 1);  // the horizontal diameter only
        } else {
            EXPECT_EQ(DimsWithText(pen, "50"), 1);
            EXPECT_EQ(DimsWithText(pen, "1000"), 2);
        }
    }
    // Without axis labels the circle has a single dimension, so the second 1000 of the case above
    // appears only together with an axis.
    CZhuJMData plain;
    plain.nJMType = 1;
    plain.fD = 1000;
    plain.szAxisX = "";
    plain.szAxisY = "";
    CPenSGT pen;
    plain.Draw_JianTu_JH(0, 0, &pen, 1);
    EXPECT_EQ(Dimensions(pen).size(), 1u);
}

TEST(SdColumnSketchInput, HoledSquareDimensionsSpacedByTheScale) {
    for (const float scale : {1.0f, 2.0f}) {
        CZhuJMData d = Rectangle(1000, 1000);
        d.nJMType = 3;
        d.fD = 600;
        CPenSGT pen;
        d.Draw_JianTu_JH(0, 0, &pen, scale);
        // The lines move down by the size of the dimension text at the given scale, while the 4g
        // between the two rows (320) stays the same for both scales. The size is taken from the
        // pen, so the check follows the pen's own setting.
        const float t = scale * pen.m_fDimSize * 100;
        EXPECT_EQ(DimsOnRow(pen, "1000", -6 * g - t), 1) << scale;
        EXPECT_EQ(DimsOnRow(pen, "600", -2 * g - t), 1) << scale;
    }
}

TEST(SdColumnSketchForce, SymbolsBySignAndThePenStateRestored) {
    CZhuJMData d = Rectangle(600, 1200);
    d.fN = 0;
    d.fM1 = d.fM2 = d.fV1 = 0;
    // The text is expected as 20.50 without the minus; the sign shows in the direction of the
    // arrow alone.
    d.fV2 = -20.5f;
    CZhuJMResult r;
    r.AttachData(&d);
    CPenSGT pen;
    pen.SetCurColor("7");
    r.Draw_JianTu_JB(0, 0, &pen, 2);
    EXPECT_EQ(TextCount(pen, "20.50"), 1);
    EXPECT_EQ(TextCount(pen, "0.00"), 0);  // N 0: no dot, no text
    // The sketch must hand the pen back ready for further drawing: JT state 0, a symbol factor of
    // 1 and a current colour other than 4.
    EXPECT_EQ(pen.GetJTState(), 0);
    EXPECT_NE(pen.GetCurColor(), "4");
    EXPECT_FLOAT_EQ(pen.m_fSymbolFactor, 1.0f);
    // The arrow points down: its head is at the lower end (cx + 150, cy − 300)
    // = (400, 200), not at the upper (400, 600).
    EXPECT_TRUE(HeadNear(pen, 400, 200));
    EXPECT_FALSE(HeadNear(pen, 400, 600));
    // The result reads the attached data when it draws, so the new sign takes effect without
    // another AttachData. The same arrow line now carries its head at the upper end.
    d.fV2 = 20.5f;
    CPenSGT up;
    r.Draw_JianTu_JB(0, 0, &up, 2);
    EXPECT_TRUE(HeadNear(up, 400, 600));

    // A ring shows N and M1 but no shear.
    CZhuJMData ring;
    ring.nJMType = 2;
    ring.fD = 1000;
    ring.fd = 600;
    ring.fN = 1500;
    ring.fM1 = 300;
    // Not zero, so that a shear symbol drawn by mistake would show up as the text 100.00.
    ring.fV1 = 100;
    ring.fM2 = ring.fV2 = 0;
    CZhuJMResult rr;
    rr.AttachData(&ring);
    CPenSGT ringPen;
    rr.Draw_JianTu_JB(0, 0, &ringPen, 2);
    EXPECT_EQ(TextCount(ringPen, "1500.00"), 1);
    EXPECT_EQ(TextCount(ringPen, "300.00"), 1);
    EXPECT_EQ(TextCount(ringPen, "100.00"), 0);
}

TEST(SdColumnSketchForce, ISectionMembersAndTheDriversSlot) {
    // For the I-section fB is the width of the web; the flanges have their own widths of 600,
    // thicknesses of 120 and haunches of 50.
    CZhuJMData d = Rectangle(200, 800);
    d.fBfT = d.fBfB = 600;
    d.fHfT = d.fHfB = 120;
    d.fHhT = d.fHhB = 50;
    d.szAxisX = "1";
    d.szAxisY = "A";
    d.fAxisYPos = 100;
    d.fAxisXPos = 400;
    CPenSGT input;
    // The I-section has its own drawing method, called directly here while nJMType is still 0.
    d.Draw_JianTu_JH_GZX(0, 0, &input, 1);
    bool thirteen = false;
    for (int i = 0; i < input.GetEntityCount(); ++i)
        if (input.GetEntity(i)->GetType() == ACAD_POLYLINE::kType)
            thirteen = thirteen || static_cast<const ACAD_POLYLINE*>(input.GetEntity(i))->vertices.size() == 13;
    EXPECT_TRUE(thirteen);
    EXPECT_EQ(DimsWithText(input, "120"), 2);  // both flange thicknesses
    EXPECT_EQ(DimsWithText(input, "200"), 1);  // the web
    // With type 4 the general method draws nothing, so a caller has to choose the GZX method for
    // an I-section itself.
    d.nJMType = 4;
    CPenSGT none;
    d.Draw_JianTu_JH(0, 0, &none, 1);
    EXPECT_EQ(none.GetEntityCount(), 0);

    d.fN = 500;
    d.fM2 = -80;
    d.fV2 = 30;
    CZhuJMResult r;
    r.AttachData(&d);
    CPenSGT forces;
    r.Draw_JianTu_JB_GZX(0, 0, &forces, 2);
    EXPECT_EQ(TextCount(forces, "500.00"), 1);
    EXPECT_EQ(TextCount(forces, "80.00"), 1);
    EXPECT_EQ(TextCount(forces, "30.00"), 1);

    // The driver's slot: both kinds into a canvas, the titles with them.
    CZhuJMData column = Rectangle(400, 600);
    column.nCGrade = 30;
    column.nZJGrade = 3;
    column.fN = 800;
    column.fM1 = 300;
    column.fL0 = 1;
    column.bLieFeng = column.bLieFengPJ = 0;
    CZhuJMResult result;
    result.AttachData(&column);
    CZhuJMJiSuan driver;
    driver.SetData(&column);
    driver.SetResult(&result);
    // The order matters: data and result are connected first, then JiSuan fills the result, and
    // only then can CreateJt draw from it.
    driver.JiSuan();
    CBase_SGT reinforcement, sizes, nothing;
    EXPECT_EQ(driver.CreateJt(0, &reinforcement), 1);
    EXPECT_EQ(driver.CreateJt(1, &sizes), 1);
    // An unknown kind also returns 1 but leaves the canvas empty, so the return value alone does
    // not tell that something was drawn.
    EXPECT_EQ(driver.CreateJt(2, &nothing), 1);
    EXPECT_EQ(TextCount(reinforcement, "计算钢筋面积简图"), 1);
    EXPECT_EQ(TextCount(sizes, "尺寸简图"), 1);
    EXPECT_EQ(TextCount(sizes, "内力设计值简图"), 1);
    EXPECT_EQ(nothing.GetEntityCount(), 0);
}

}  // namespace zhujm_input_sketch_test
