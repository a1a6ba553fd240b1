// The beam's prisms: for a level beam the summed volume is the section
// area (haunches as the section's triangles, layer included) times the
// plan length, for every shape, direction and method; colours, bottoms of
// edge beams, cross beams and the positions without prisms.

#include <gtest/gtest.h>

#include <algorithm>

#include "members_support.h"
#include "piermodel/pdqw_liang.h"
#include "piermodel/pdqw_zhuangmao.h"

namespace pdqw_liang_3d_test {

// Compares the prisms a beam builds with volumes and positions worked out by hand. LevelBeam
// supplies a beam with equal support heights and pads at both ends, so its prisms lie flat and
// their volume is simply area times plan length. FormMe_3D_L or FormMe_3D_LXHL then fills
// objects3D, and TotalVolume or a scan over the vertices reads the result. Section sizes and plan
// rectangles are in millimetres, while placement and prism vertices are in metres, so the expected
// values carry factors of 0.001 and 1e-6.
double TotalVolume(const CPDQWGouJian& member) {
    double v = 0;
    for (const auto& solid : member.objects3D) v += pm_test::Volume(*solid);
    return v;
}

CPDQWLiang LevelBeam(int shape, int wz, int sgff) {
    CPDQWLiang b;
    b.WZ = wz;
    // Set ahead of SetType, which reads SGFF when it picks the section code.
    b.SGFF = sgff;
    b.SetType(static_cast<PDQW_LJM_TYPE>(shape));
    b.sect.B = 400;
    b.sect.H = 1200;
    b.sect.Bt = 1000;
    b.sect.Ht1 = 200;
    b.sect.Ht2 = 100;
    b.sect.Bd = 800;
    b.sect.Hd1 = 250;
    b.sect.Hd2 = 150;
    b.sect.BXJ = 300;
    b.sect.HXJ = 150;
    b.ZS = b.ZE = 3.1;
    b.DKS = b.DKE = 0.02;
    // WZ 0 runs 9 m along y at x 4; any other position runs 9 m along x at y 4.
    if (wz == 0) {
        b.XS = b.XE = 4;
        b.YE = 9;
    } else {
        b.YS = b.YE = 4;
        b.XE = 9;
    }
    return b;
}

TEST(PmBeam3D, LevelBeamVolumeIsAreaTimesPlanLength) {
    CPDQWZhuangMao cap;
    for (int shape = 0; shape <= 5; ++shape)
        for (int wz : {0, 1})
            for (int sgff : {0, 1}) {
                CPDQWLiang beam = LevelBeam(shape, wz, sgff);
                // The non-zero first three arguments must not change the volume, as the expected
                // value takes no account of them.
                ASSERT_EQ(beam.FormMe_3D_L(1, 2, -0.5, &cap, &cap, 0), 1);
                double A = 0, Ix = 0, Iy = 0;
                beam.sect.GetJieMianCS(A, Ix, Iy);
                // Shape 5 has section code 7. Its area lacks the layer that the prisms do include,
                // so 300 × 150 = 45000 mm² is added here.
                if (beam.sect.TYPE == 7) A += beam.sect.BXJ * beam.sect.HXJ;  // the code counts no layer
                double x1, y1, x2, y2;
                beam.GetLRectPM(&cap, &cap, x1, y1, x2, y2);
                const double length = (wz == 0 ? y2 - y1 : x2 - x1) * 0.001;
                const double expected = A * 1e-6 * length;
                // The tolerance is relative because the vertices are stored as float.
                EXPECT_NEAR(TotalVolume(beam), expected, 1e-6 * expected)
                    << "shape " << shape << " WZ " << wz << " SGFF " << sgff;
                for (const auto& solid : beam.objects3D) {
                    EXPECT_EQ(solid->m_bSolid, 1);
                    EXPECT_EQ(solid->m_fColor[0], wz == 0 ? 1.0f : 0.0f);
                    EXPECT_EQ(solid->m_fColor[1], wz == 0 ? 0.0f : 1.0f);
                }
            }
}

TEST(PmBeam3D, PrismsStandOnTheirSupportsAndStayInThePlan) {
    CPDQWLiang beam = LevelBeam(PDQW_LJM_DAOL, 1, 1);  // code 12: web on the low side
    beam.FormMe_3D_L(0, 0, 0, nullptr, nullptr, 0);
    ASSERT_EQ(beam.objects3D.size(), 4u);  // web, one haunch, flange, layer
    float zLow = 1e9f, yLow = 1e9f, yHigh = -1e9f;
    for (const auto& s : beam.objects3D)
        for (std::size_t i = 0; i < s->m_aVertex.size(); i += 3) {
            yLow = std::min(yLow, s->m_aVertex[i + 1]);
            yHigh = std::max(yHigh, s->m_aVertex[i + 1]);
            zLow = std::min(zLow, s->m_aVertex[i + 2]);
        }
    // Support height 3.1 plus pad 0.02.
    EXPECT_NEAR(zLow, 3.12f, 1e-6);
    EXPECT_NEAR(yLow, 3.8f, 1e-6);  // the axis at y 4, the web 0.4 wide from there
    EXPECT_NEAR(yHigh, 4.8f, 1e-6);
    const CPole3D& web = *beam.objects3D[0];
    float webHigh = -1e9f;
    for (std::size_t i = 1; i < web.m_aVertex.size(); i += 3) webHigh = std::max(webHigh, web.m_aVertex[i]);
    // The web reaches from 3.8 to 4.2, centred on the axis at y 4. The 1.0 m flange starts at the
    // same low side and so ends at 4.8.
    EXPECT_NEAR(webHigh, 4.2f, 1e-6);

    CPDQWLiang edge = LevelBeam(PDQW_LJM_JUXING, 2, 1);
    edge.FormMe_3D_L(0, 0, 0, nullptr, nullptr, 5.0);  // edge beams rest on zEdge
    float edgeLow = 1e9f;
    // Vertices are packed as x, y, z, so starting at 2 and stepping by 3 visits the heights only.
    for (std::size_t i = 2; i < edge.objects3D[0]->m_aVertex.size(); i += 3)
        edgeLow = std::min(edgeLow, edge.objects3D[0]->m_aVertex[i]);
    // Exactly zEdge: neither the support height 3.1 nor the pad 0.02 is added for WZ 2.
    EXPECT_NEAR(edgeLow, 5.0f, 1e-6);
}

TEST(PmBeam3D, CrossBeamsAndPositionsWithoutPrisms) {
    CPDQWLiang main = LevelBeam(PDQW_LJM_T, 1, 0);
    CPDQWLiang cross = LevelBeam(PDQW_LJM_JUXING, 1, 0);
    cross.FormMe_3D_LXHL(0, 0, 0, &main, &main, 0);
    // Each end starts at the main beam's axis, goes back half its top width (500) and gains the
    // default bearing of 250, so the beam runs from 250 to 8750, which is 8.5 m. With 0.48 + 0.045
    // m² that makes 4.4625 m³.
    const double length = (9000 - 1000 + 2 * 250) * 0.001;  // main beams' top width 1000
    const double expected = (0.4 * 1.2 + 0.3 * 0.15) * length;
    EXPECT_NEAR(TotalVolume(cross), expected, 1e-6 * expected);
    // The same call on a beam with WZ 0 builds nothing, even with both main beams given.
    CPDQWLiang across = LevelBeam(PDQW_LJM_JUXING, 0, 0);
    across.FormMe_3D_LXHL(0, 0, 0, &main, &main, 0);
    EXPECT_TRUE(across.objects3D.empty());
    for (int wz : {4, 5}) {
        CPDQWLiang beam = LevelBeam(PDQW_LJM_JUXING, wz, 1);
        beam.FormMe_3D_L(0, 0, 0, nullptr, nullptr, 0);
        EXPECT_TRUE(beam.objects3D.empty()) << wz;
    }
    CPDQWLiang flower = LevelBeam(PDQW_LJM_HUALAN1, 1, 1);  // the layer only
    flower.FormMe_3D_L(0, 0, 0, nullptr, nullptr, 0);
    EXPECT_EQ(flower.objects3D.size(), 1u);
}

}  // namespace pdqw_liang_3d_test
