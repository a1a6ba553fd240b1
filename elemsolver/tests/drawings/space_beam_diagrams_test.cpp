// The space beam's force diagrams lie in the plane in which the member bends
// or shears: a cantilever with a tip load across it draws the non-zero
// diagram of each pair (5, 6 and 8, 9) in the plane of member and load, the
// flat diagram of the plane beams turned into that plane, and the other of
// the pair on the member's axis.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "calcframe/base_sgt.h"
#include "calcframe/dxf_3d.h"
#include "calcframe/dxf_entities.h"
#include "elemsolver/ele_beam3d.h"
#include "elemsolver/fem_symbols.h"
#include "support/dense_assembler.h"

namespace space_beam_diagrams_test {
namespace {

using namespace femtest;

using Point3 = std::array<double, 3>;

// The end points of the lines and the anchors of the texts.
std::vector<Point3> Points(const DXF& drawing) {
    std::vector<Point3> points;
    for (int i = 0; i < drawing.GetEntityCount(); ++i) {
        const ACAD_ENTITY* e = drawing.GetEntity(i);
        if (auto* line = dynamic_cast<const ACAD_LINE*>(e)) {
            points.push_back({line->p1.x, line->p1.y, line->p1.z});
            points.push_back({line->p2.x, line->p2.y, line->p2.z});
        } else if (auto* text = dynamic_cast<const ACAD_TEXT*>(e)) {
            points.push_back({text->pt.x, text->pt.y, text->pt.z});
        }
    }
    return points;
}

double Largest(const std::vector<Point3>& points, int axis) {
    double m = 0.0;
    for (const auto& p : points) m = std::max(m, std::fabs(p[axis]));
    return m;
}

// The largest ordinate of the plane beams' diagram of the same curve.
double FlatOrdinate(CEleBeam3D& beam, int kind, float scale) {
    std::vector<float> stations, before, after;
    EXPECT_EQ(beam.GetCurveNeiLi(kind - 4, 10, stations, before, after), 1);
    auto flat = CBase_SGT::NewMemDxf();
    double x[2] = {0.0, 4.0}, y[2] = {0.0, 0.0};
    DrawOne2DNeiLi(x, y, scale, flat.get(), stations, before, after, 1.0f, 0.0f);
    double m = 0.0;
    for (const auto& p : Points(*flat)) m = std::max(m, std::fabs(p[1]));
    return m;
}

struct Case {
    int member;  // axis of the member from the origin, length 4
    int load;    // axis of the tip load of 10
};

TEST(FemDrawingsSpaceBeamDiagrams, LieInThePlaneOfMemberAndLoad) {
    const Case cases[] = {{0, 2}, {0, 1}, {1, 2}, {2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "member axis " << c.member << ", load axis " << c.load);
        const int across = 3 - c.member - c.load;
        DenseAssembler model({0, 1, 2, 3, 4, 5});
        model.AddNode(0, 0, 0);
        double tip[3] = {0, 0, 0};
        tip[c.member] = 4.0;
        model.AddNode(tip[0], tip[1], tip[2]);
        auto beam = std::make_unique<CEleBeam3D>();
        beam->m_fModulus = 1e4, beam->m_fShearModulus = 4e3, beam->m_fArea = 1, beam->m_fTorsion = 1;
        beam->m_fIy = 1, beam->m_fIz = 2;
        auto& member = model.Add(std::move(beam), {1, 2});
        model.Fix(1, {0, 1, 2, 3, 4, 5});
        model.NodeLoad(2, c.load, 1, 10.0);
        ASSERT_EQ(model.Solve(), 1);

        for (const auto& pair : {std::array<int, 2>{5, 6}, std::array<int, 2>{8, 9}}) {
            SCOPED_TRACE(pair[0]);
            const bool moments = pair[0] == 8;
            float param[3] = {0.01f, 0.0f, 0.0f};
            int bending = 0;
            for (int kind : pair) {
                CDXF_3D canvas;
                ASSERT_EQ(member.DrawDXF(kind, &canvas, param), 1);
                const auto points = Points(canvas);
                ASSERT_FALSE(points.empty());
                EXPECT_LT(Largest(points, across), 0.05);
                if (Largest(points, c.load) < 0.05) continue;  // on the axis
                ++bending;
                // The ordinate of the flat diagram, turned into the plane.
                EXPECT_NEAR(Largest(points, c.load), FlatOrdinate(member, kind, param[0]), 0.05);
                std::vector<float> stations, before, after;
                member.GetCurveNeiLi(kind - 4, 10, stations, before, after);
                const double root = std::max(std::fabs(before.front()), std::fabs(after.front()));
                EXPECT_NEAR(root, moments ? 40.0 : 10.0, 1e-3);  // float curves
                if (moments) EXPECT_NEAR(std::fabs(after.back()) + std::fabs(before.back()), 0.0, 1e-3);
                EXPECT_NEAR(Largest(points, c.load), root * param[0] * 1000.0, 0.05);
            }
            EXPECT_EQ(bending, 1);
        }
    }
}

}  // namespace
}  // namespace space_beam_diagrams_test
