// Symbols of loads, supports and diagrams, as the entities they leave in a
// drawing.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calcframe/base_sgt.h"
#include "calcframe/dxf_3d.h"
#include "elemsolver/fem_symbols.h"
#include "symbols/entity_log.h"

namespace {

using namespace femtest;

// Counts matches anywhere in the log, not just at line starts, so "LINE" also matches inside
// "PLINE". The prefix must not be empty: the search moves on by its length.
int Count(const std::string& log, const std::string& prefix) {
    int count = 0;
    for (std::size_t at = 0; (at = log.find(prefix, at)) != std::string::npos; at += prefix.size()) ++count;
    return count;
}

TEST(FemSymbolsTest, FixedSupportIsALineAndSevenStrokes) {
    auto sgt = CBase_SGT::NewMemDxf();
    sgt->SetOrigin(10.0f, 0.0f);
    EXPECT_EQ(DrawFix(sgt.get(), 1.0f, 2.0f, 0.6f), 1);
    // Input lengths become drawing units times 1000, while the origin is added unscaled: x = 1 *
    // 1000 + 10 = 1010. The line of length 0.6 is centred on y = 2000, hence 1700 to 2300, and
    // strokes every 100 give 600 / 100 + 1 = 7.
    EXPECT_EQ(EntityLog(*sgt),
              "LINE 1010.0,2300.0 1010.0,1700.0 c256\n"
              "LINE 1010.0,1700.0 1110.0,1600.0 c256\n"
              "LINE 1010.0,1800.0 1110.0,1700.0 c256\n"
              "LINE 1010.0,1900.0 1110.0,1800.0 c256\n"
              "LINE 1010.0,2000.0 1110.0,1900.0 c256\n"
              "LINE 1010.0,2100.0 1110.0,2000.0 c256\n"
              "LINE 1010.0,2200.0 1110.0,2100.0 c256\n"
              "LINE 1010.0,2300.0 1110.0,2200.0 c256\n");
    EXPECT_EQ(sgt->m_fOriginX, 10.0f);  // the origin is restored
}

TEST(FemSymbolsTest, SpringZigzagEndsAtItsLength) {
    auto sgt = CBase_SGT::NewMemDxf();
    EXPECT_EQ(DrawSping(sgt.get(), 1.4f, 2.5f), 1);
    const std::string log = EntityLog(*sgt);
    // The support at the spring's far end starts with the searched line, so the part before it is
    // the zigzag alone. It closes at 300 + 800 + 300 = 1400, the length passed in. Were the
    // support absent, the whole log would be compared.
    EXPECT_EQ(log.substr(0, log.find("LINE 1400.0,560.0")),
              "LINE 0.0,0.0 300.0,0.0 c256\n"
              "LINE 300.0,0.0 400.0,150.0 c256\n"
              "LINE 400.0,150.0 600.0,-150.0 c256\n"
              "LINE 600.0,-150.0 800.0,150.0 c256\n"
              "LINE 800.0,150.0 1000.0,-150.0 c256\n"
              "LINE 1000.0,-150.0 1100.0,0.0 c256\n"
              "LINE 1100.0,0.0 1400.0,0.0 c256\n");
    EXPECT_EQ(Count(log, "LINE"), 7 + 8);  // zigzag and the fixed support
    EXPECT_NE(log.find("TEXT \"2.500\" h300.0"), std::string::npos);
}

TEST(FemSymbolsTest, RoundPinHasSeventeenSpokes) {
    auto sgt = CBase_SGT::NewMemDxf();
    EXPECT_EQ(DrawRoundPin(sgt.get(), 0.6f), 1);
    const std::string log = EntityLog(*sgt);
    EXPECT_EQ(Count(log, "CIRCLE 0.0,0.0 r100.0"), 1);
    // Counts every line in the drawing, so the pin may leave no line besides its spokes. The two
    // checked below run outwards from the circle's edge at 100 to 180, at 0 and 90 degrees.
    EXPECT_EQ(Count(log, "LINE"), 17);
    EXPECT_NE(log.find("LINE 100.0,0.0 180.0,0.0"), std::string::npos);
    EXPECT_NE(log.find("LINE 0.0,100.0 0.0,180.0"), std::string::npos);
}

TEST(FemSymbolsTest, ConstraintKindsAreInsertedTurnedByTheAngleInDegrees) {
    struct Case {
        int kind;
        const char* mark;  // an entity the symbol leaves after turning by 90 degrees at (1, 0)
    };
    // Kind 0 succeeds but draws nothing. The mark of kind 1 is the spring's first straight piece,
    // 0 to 300 along x, turned upwards at (1000, 0). The circle of kind 2 lies a full length of
    // 1000 from the insertion point.
    for (const Case& c : {Case{0, ""}, Case{1, "LINE 1000.0,0.0 1000.0,300.0"}, Case{2, "CIRCLE 1000.0,1000.0 r100.0"},
                          Case{3, "TEXT \"w: 0.250\" h1000.0"}}) {
        SCOPED_TRACE(c.kind);
        auto sgt = CBase_SGT::NewMemDxf();
        // The size is 1.4 for kind 1 and 1 for the others. The angle goes in as radians, here a
        // quarter turn. If it reached the insertion unconverted, the symbol would turn by only
        // 1.57 degrees and the spring's first piece would end near (1299.9, 8.2).
        EXPECT_EQ(DrawYueShu(c.kind, 0, sgt.get(), 1.0f, 0.0f, 1.4f * (c.kind == 1) + (c.kind != 1), 1.5707963f,
                             0.25f),
                  1);
        const std::string log = EntityLog(*sgt);
        if (c.kind == 0)
            EXPECT_TRUE(log.empty());
        else
            EXPECT_NE(log.find(c.mark), std::string::npos) << log;
    }
}

TEST(FemSymbolsTest, SpaceSupportIsInsertedAlongItsDirectionWithItsPosition) {
    auto dxf = NewMem3DDxf();
    EXPECT_EQ(Draw3DYueShu(2, 0, dxf.get(), 1.0f, 2.0f, 3.0f, 0.5f, 0.0f, 0.0f, 1.0f, 0.0f), 1);
    const std::string log = EntityLog(*dxf);
    EXPECT_NE(log.find("TEXT \"(1.000,2.000,3.000)\" h500.0 c2"), std::string::npos);
    // The pin's second circle lies 500 along the direction (z) from the point.
    bool found = false;
    // Looks at the entities directly because the log allows only exact text matches. A polyline
    // vertex passes within 1 of z = 3000 + 500 and within 60 of x = 1000, which leaves room for
    // the circle's own extent.
    for (int i = 0; i < dxf->GetEntityCount(); ++i) {
        const ACAD_ENTITY* e = dxf->GetEntity(i);
        if (auto* poly = dynamic_cast<const ACAD_POLYLINE*>(e)) {
            for (const DxfVertex& v : poly->vertices)
                if (std::fabs(v.z - 3500.0f) < 1.0f && std::fabs(v.x - 1000.0f) < 60.0f) found = true;
        }
        if (auto* circle = dynamic_cast<const ACAD_CIRCLE*>(e))
            if (std::fabs(circle->center.x - 1000.0f) < 1.0f) found = true;
    }
    EXPECT_TRUE(found) << log;
}

// Loads count as zero below a small threshold, not just at exact zero: 5e-8 for a point load and
// 5e-6 for a line load still return 0.
TEST(FemSymbolsTest, ZeroLoadsDrawNothing) {
    auto sgt = CBase_SGT::NewMemDxf();
    float xs[2] = {0.0f, 2.0f}, ys[2] = {0.0f, 0.0f};
    EXPECT_EQ(DrawOne2DJiZhongLi(sgt.get(), 0, 0, 0, 0.0f, 1, 0.1f, 0), 0);
    EXPECT_EQ(DrawOne2DJiZhongLi(sgt.get(), 0, 0, 1, 5e-8f, 1, 0.1f, 0), 0);
    EXPECT_EQ(DrawXianLoad(sgt.get(), xs, ys, 0.0f, 5e-6f, 0, 1, 0.5f), 0);
    EXPECT_EQ(DrawOne2DXianLoad(sgt.get(), xs, ys, 0.0f, 0.0f, 0, 2, 0, 1, 0.5f, 0.1f), 0);
    auto dxf = NewMem3DDxf();
    float P[6] = {};
    EXPECT_EQ(DrawSix3DJiZhongLi(P, dxf.get(), 1, 0.1f, 0.5f, 0, 0, 0, nullptr), 0);
    // Counts cannot be negative, so a zero sum shows that both drawings are empty.
    EXPECT_EQ(sgt->GetEntityCount() + dxf->GetEntityCount(), 0);
}

TEST(FemSymbolsTest, ShortLineLoadGetsTwoArrowsAndLeavesTheStateAsFound) {
    auto sgt = CBase_SGT::NewMemDxf();
    sgt->SetCurColor(3);
    // The colour and this arrow setting get distinct values first, so the checks at the end can
    // tell a restored state from one the call has overwritten.
    sgt->m_fArrowK1 = 7.0f;
    float xs[2] = {0.0f, 0.5f}, ys[2] = {0.0f, 0.0f};
    // The line is 0.5 long and the arrow spacing 1, so only the two ends get arrows. Their lengths
    // are load * 0.1 * 1000, that is 100 and 200. The direction of a quarter turn points up, which
    // puts the tails below the line and the tips on it.
    EXPECT_EQ(DrawXianLoad(sgt.get(), xs, ys, 1.0f, 2.0f, 1.5707963f, 0.1f, 1.0f), 1);
    const std::string log = EntityLog(*sgt);
    EXPECT_NE(log.find("LINE 0.0,-100.0 0.0,0.0"), std::string::npos);
    EXPECT_NE(log.find("LINE 500.0,-200.0 500.0,0.0"), std::string::npos);
    EXPECT_NE(log.find("LINE 0.0,-100.0 500.0,-200.0"), std::string::npos);  // through the tails
    EXPECT_EQ(Count(log, "LINE"), 3);
    EXPECT_EQ(sgt->GetCurColor(), 3);
    EXPECT_EQ(sgt->m_fArrowK1, 7.0f);
    EXPECT_EQ(sgt->Pop_ENV(), 0);  // nothing left pushed
}

TEST(FemSymbolsTest, UniformLineLoadHasOneCentredText) {
    auto sgt = CBase_SGT::NewMemDxf();
    float xs[2] = {0.0f, 4.0f}, ys[2] = {0.0f, 0.0f};
    // The load covers 1 to 3 of the 4 long line. Its negative value puts the tails above the line,
    // at 2 * 0.5 * 1000 = 1000, yet the text shows the size without the sign.
    EXPECT_EQ(DrawOne2DXianLoad(sgt.get(), xs, ys, -2.0f, -2.0f, 1.0f, 3.0f, 1.5707963f, 0.5f, 1.0f, 0.2f), 1);
    const std::string log = EntityLog(*sgt);
    EXPECT_EQ(Count(log, "TEXT"), 1);
    EXPECT_NE(log.find("TEXT \"2.00\" h200.0"), std::string::npos);
    // The line through the tails is subtracted, which leaves the arrows: a spacing of 1 over a
    // length of 2 gives three.
    EXPECT_EQ(Count(log, "LINE") - Count(log, "LINE 1000.0,1000.0 3000.0,1000.0"), 3);  // arrows at 1, 2, 3
    auto varying = CBase_SGT::NewMemDxf();
    // Unequal end loads get a text for each end instead of a single one.
    EXPECT_EQ(DrawOne2DXianLoad(varying.get(), xs, ys, 1.0f, 3.0f, 0.0f, 4.0f, 1.5707963f, 0.5f, 1.0f, 0.2f), 1);
    const std::string both = EntityLog(*varying);
    EXPECT_NE(both.find("TEXT \"1.00\""), std::string::npos);
    EXPECT_NE(both.find("TEXT \"3.00\""), std::string::npos);
}

TEST(FemSymbolsTest, DiagramDrawsEndOrdinatesAndInnerJumps) {
    auto sgt = CBase_SGT::NewMemDxf();
    double xs[2] = {0, 4}, ys[2] = {0, 0};
    // The two value lists hold the ordinates before and after each station; they differ only at
    // station 2, where 2 jumps to 3. An ordinate is drawn as value * 0.5 * 2 * 1000, so these
    // become 2000 and 3000. The texts come from the first list, so 3 is not labelled.
    std::vector<float> stations = {0, 2, 4}, values = {1, 2, -1}, values2 = {1, 3, -1};
    // Arguments 3 and 8 both multiply the ordinates.
    EXPECT_EQ(DrawOne2DNeiLi(xs, ys, 0.5f, sgt.get(), stations, values, values2, 2.0f, 0.1f), 1);
    EXPECT_EQ(EntityLog(*sgt),
              "LINE 0.0,0.0 0.0,1000.0 c256\n"
              "LINE 0.0,1000.0 2000.0,2000.0 c256\n"
              "LINE 2000.0,2000.0 2000.0,3000.0 c256\n"  // the jump at the inner station
              "LINE 2000.0,3000.0 4000.0,-1000.0 c256\n"
              "LINE 4000.0,0.0 4000.0,-1000.0 c256\n"
              "TEXT \"1.00\" h100.0 c256\n"
              "TEXT \"2.00\" h100.0 c256\n"
              "TEXT \"-1.00\" h100.0 c256\n");
}

TEST(FemSymbolsTest, ArcDiagramOrdinatesAreRadial) {
    auto sgt = CBase_SGT::NewMemDxf();
    double xs[2] = {1, 0}, ys[2] = {0, 1};  // a quarter circle about the origin
    // Station 0.5 of 1 falls halfway round the quarter circle, at 45 degrees. The ordinate 1 * 0.5
    // is added to the radius 1, so the diagram's point lies at 1500 * cos 45 = 1060.7 in both x
    // and y. Neighbouring points are joined by straight chords.
    std::vector<float> stations = {0, 0.5f, 1}, values = {1, 1, 1}, values2 = {1, 1, 1};
    EXPECT_EQ(DrawOne2DNeiLiOnArc(xs, ys, 0, 0, 0.5f, sgt.get(), stations, values, values2, 1.0f, 0.0f), 1);
    const std::string log = EntityLog(*sgt);
    EXPECT_NE(log.find("LINE 1000.0,0.0 1500.0,0.0"), std::string::npos) << log;
    EXPECT_NE(log.find("LINE 0.0,1000.0 0.0,1500.0"), std::string::npos) << log;
    EXPECT_NE(log.find("LINE 1500.0,0.0 1060.7,1060.7"), std::string::npos) << log;
}

TEST(FemSymbolsTest, NullMatrixMeansTheGlobalAxes) {
    auto dxf = NewMem3DDxf();
    float P[6] = {0, 0, 2, 0, 0, 0};
    // With no matrix given, the components of P are taken along x, y and z as they stand. The
    // first 38 characters are exactly the first logged line, the arrow's shaft; later entities are
    // not compared.
    EXPECT_EQ(DrawSix3DJiZhongLi(P, dxf.get(), 0.5f, 0.0f, 0.3f, 1, 1, 1, nullptr), 1);
    // A force along z is seen end-on in the plan: its arrow line is a point.
    EXPECT_EQ(EntityLog(*dxf).substr(0, 38), "LINE 1000.0,1000.0 1000.0,1000.0 c256\n");
    auto along = NewMem3DDxf();
    float Px[6] = {2, 0, 0, 0, 0, 0};
    EXPECT_EQ(DrawSix3DJiZhongLi(Px, along.get(), 0.5f, 0.0f, 0.3f, 1, 1, 1, nullptr), 1);
    // The same size of force along x shows its true length in the plan: 2 * 0.5 * 1000 = 1000,
    // from x = 1000 to 2000.
    EXPECT_EQ(EntityLog(*along).substr(0, 38), "LINE 1000.0,1000.0 2000.0,1000.0 c256\n");
}

}  // namespace
