// Results of the 3D driver along segments and sections of a solved slab:
// the samples, the plane tolerances of forces and displacements, the shear
// factor by thickness, members without triangles, the section search and
// where a segment enters and leaves a triangle.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "elemsolver/ele_shell_tri3_thick.h"
#include "elemsolver/fem_easy3d.h"
#include "loads3d/loads3d_models.h"
#include "winport/message_box.h"

namespace results3d_lines_test {

using drive3dtest::ModelBuilder;

using Slab = loads3dtest::LoadedSlab;

// Buffers for one force curve: sample positions t, the eight components c and the reactions r.
// Forces reads the same line each time, y = 1 from x = 0 to 4 in 40 steps, so curves of different
// calls can be compared index by index; domain -1 reads without a domain.
struct Curves {
    std::vector<float> t, c[8], r;
    int Forces(CFemEasy3D& d, int domain, double z, std::vector<CJsMianGouJian3D*>* members = nullptr) {
        return d.GetCurveNeiLi(domain, 40, 0.0, 1.0, z, 4.0, 1.0, z, t, c[0], c[1], c[2], c[3], c[4], c[5], c[6],
                               c[7], r, members);
    }
};

// An empty vector gives 0 as well, so a result of 0 proves zero samples only where the size is
// checked too.
float MaxAbs(const std::vector<float>& v) {
    float m = 0.0f;
    for (float x : v) m = std::max(m, std::fabs(x));
    return m;
}

TEST(FemResults3DLines, ForceCurvesSampleAndScaleTheShears) {
    Slab s;
    Curves all;
    ASSERT_EQ(all.Forces(s.driver, -1, 0.0), 1);
    ASSERT_EQ(all.t.size(), 41u) << "n 40 gives 41 samples";
    EXPECT_EQ(all.t.front(), 0.0f);
    EXPECT_FLOAT_EQ(all.t.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(all.t.begin(), all.t.end()));
    for (const auto& c : all.c) EXPECT_EQ(c.size(), 41u);
    // Without shear in the curve, the factor checks further down would compare 0 with 0 and pass
    // for any factor.
    ASSERT_GT(MaxAbs(all.c[3]) + MaxAbs(all.c[4]), 1.0f) << "the slab carries shear";
    // Every sample is the point result there, neighbours shared or not.
    for (std::size_t i = 0; i < 41; ++i) {
        // Sample i lies at x = 0.1 i, so i = 20 is x = 2. The point result is narrowed to float
        // like the curve's values, which is why exact equality can be asked for.
        double out[8], r = 0.0;
        s.driver.GetMidNeiLi(&s.slab->m_cFemEle, s.slab, out, static_cast<float>(i * 4.0 / 40), 1.0f, 0.0f, &r);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(all.c[k][i], static_cast<float>(out[k])) << i << " " << k;
        EXPECT_EQ(all.r[i], static_cast<float>(r)) << i;
    }

    // The single component agrees with the all-component curve.
    std::vector<float> t, m, third{7.0f};
    // Code 7 picks the component that the full curve returns in c[0].
    s.driver.GetCurveNeiLi(-1, 7, 40, 0.0, 1.0, 0.0, 4.0, 1.0, 0.0, t, m, third);
    EXPECT_EQ(m, all.c[0]);
    EXPECT_EQ(third, std::vector<float>{7.0f}) << "not touched without a domain";

    // By domain number: the shears times f(h), the rest as they are.
    const int domain = s.slab->m_pDomain->m_nID;
    // Kept so that the member gets its own thickness back after the loop has overwritten it.
    const double shells = s.slab->m_fThick;
    // Pairs of thickness and expected shear factor: 1.35 at 0, falling to 1.05 at 0.5 and the same
    // at 0.7. A shear of 100 read without a domain must come out near 125.29 at thickness 0.2.
    for (auto [h, f] : {std::pair{0.0, 1.35}, {0.2, 1.2528571428}, {0.5, 1.05}, {0.7, 1.05}}) {
        s.slab->m_fThick = h;
        Curves one;
        one.Forces(s.driver, domain, 0.0);
        ASSERT_EQ(one.t.size(), 41u);
        for (std::size_t i = 0; i < 41; ++i) {
            // The tolerance is relative for large shears and stays at 1e-5 where the shear is near
            // zero.
            EXPECT_NEAR(one.c[3][i], f * all.c[3][i], 1e-5 * (1 + std::fabs(all.c[3][i]))) << h;
            EXPECT_NEAR(one.c[4][i], f * all.c[4][i], 1e-5 * (1 + std::fabs(all.c[4][i]))) << h;
            EXPECT_EQ(one.c[0][i], all.c[0][i]);
        }
    }
    s.slab->m_fThick = shells;
}

TEST(FemResults3DLines, PlaneToleranceOfForcesAndDisplacements) {
    Slab s;
    Curves off;
    off.Forces(s.driver, -1, 0.01);
    EXPECT_GT(MaxAbs(off.c[0]), 1.0f) << "0.01 off the plane still reads forces";
    std::vector<float> t, uz;
    EXPECT_EQ(s.driver.GetCurveWeiYiNew(23, 40, 0.0, 1.0, 0.0, 4.0, 1.0, 0.0, t, uz, nullptr), 1);
    ASSERT_EQ(uz.size(), 41u);
    // Sample 20 of 0 to 40 is the middle of the line, x = 2; down is negative z.
    EXPECT_LT(uz[20], -1e-7f) << "the slab sags";
    std::vector<float> t2, uz2;
    EXPECT_EQ(s.driver.GetCurveWeiYiNew(23, 40, 0.0, 1.0, 0.01, 4.0, 1.0, 0.01, t2, uz2, nullptr), 1);
    // The size comes first because MaxAbs of an empty curve would also be 0; the call still
    // returns 1 and a full set of zero samples.
    ASSERT_EQ(uz2.size(), 41u);
    EXPECT_EQ(MaxAbs(uz2), 0.0f) << "displacements take the plane strictly";
    // The older curve adds the triangles' entry and exit points.
    std::vector<float> t3, uz3;
    EXPECT_EQ(s.driver.GetCurveWeiYi(23, 40, 0.0, 1.0, 0.0, 4.0, 1.0, 0.0, t3, uz3, nullptr), 1);
    EXPECT_GE(uz3.size(), 41u);
    // Sorted positions show that the extra points are merged into the even samples by their place
    // on the line, not appended after them.
    EXPECT_TRUE(std::is_sorted(t3.begin(), t3.end()));
}

// By domain a curve answers each sample as the point search over all the
// member's shells: on the plane, and just above it, where only centroids
// within 0.1 answer (a line through one, so some samples are near it).
TEST(FemResults3DLines, DomainCurvesAnswerAsThePointSearch) {
    Slab s;
    const int domain = s.slab->m_pDomain->m_nID;
    double x[3], y[3], z[3];
    // The cast below is unchecked, so the element's kind has to be established before it.
    ASSERT_EQ(s.slab->m_cFemEle[0]->m_nType, CEleShellTri3Thick::kType);
    static_cast<CEleShellTri3Thick*>(s.slab->m_cFemEle[0])->GetNodeXYZ(x, y, z);
    const double cx = (x[0] + x[1] + x[2]) / 3, cy = (y[0] + y[1] + y[2]) / 3;
    // A segment at height z, with the least and most of its 41 samples that may find a shell.
    struct Case {
        double x0, y0, x1, y1, z;
        int least, most;
    };
    // The second line is 0.8 long and centred on a centroid, so sample 20 stands 0.05 straight
    // above it and must answer, while at least one sample must miss. At height 0.2 every centroid
    // in the slab's plane is farther than 0.1, so none may answer.
    const Case cases[] = {{0.0, 1.0, 4.0, 1.0, 0.0, 41, 41},
                          {cx - 0.4, cy, cx + 0.4, cy, 0.05, 1, 40},
                          {cx - 0.4, cy, cx + 0.4, cy, 0.2, 0, 0}};
    for (const Case& c : cases) {
        std::vector<float> t, f[8], r, m, third;
        ASSERT_EQ(s.driver.GetCurveNeiLi(domain, 40, c.x0, c.y0, c.z, c.x1, c.y1, c.z, t, f[0], f[1], f[2], f[3], f[4],
                                         f[5], f[6], f[7], r, nullptr),
                  1);
        s.driver.GetCurveNeiLi(domain, 6, 40, c.x0, c.y0, c.z, c.x1, c.y1, c.z, t, m, third);
        ASSERT_EQ(m.size(), 41u);
        int answered = 0;
        for (std::size_t i = 0; i < 41; ++i) {
            // The point is worked out in double and narrowed to float last. The comparisons below
            // are exact, so a differently rounded point could already give another value.
            const float px = static_cast<float>(c.x0 + i * (c.x1 - c.x0) / 40);
            const float py = static_cast<float>(c.y0 + i * (c.y1 - c.y0) / 40), pz = static_cast<float>(c.z);
            double out[8], reaction = 0.0;
            s.driver.GetMidNeiLi(nullptr, s.slab, out, px, py, pz, &reaction);
            // A point that finds no shell gets zeros in all components, so a nonzero out[2] marks
            // a sample that was answered.
            answered += out[2] != 0.0 ? 1 : 0;
            // Components 3 and 4 are left out: they are the shears, which a curve by domain
            // multiplies by the thickness factor.
            for (int k : {0, 1, 2, 5, 6, 7}) EXPECT_EQ(f[k][i], static_cast<float>(out[k])) << c.z << " " << i;
            EXPECT_EQ(r[i], static_cast<float>(reaction)) << c.z << " " << i;
            EXPECT_EQ(m[i], static_cast<float>(out[2])) << c.z << " " << i;
        }
        EXPECT_GE(answered, c.least) << c.z;
        EXPECT_LE(answered, c.most) << c.z;
    }
    // The older displacement curve: each sample (with the triangles' entry
    // and exit points) as the point search of the member.
    std::vector<float> t, uz;
    ASSERT_EQ(s.driver.GetCurveWeiYi(23, 40, 0.0, 1.0, 0.0, 4.0, 1.0, 0.0, t, uz, nullptr), 1);
    ASSERT_GE(uz.size(), 41u);
    // Walks t rather than 41 samples, since entry and exit points lengthen the curve. The line
    // starts at x = 0 and is 4 long, so t = 0.25 is x = 1.
    for (std::size_t i = 0; i < t.size(); ++i) {
        double d[6];
        s.driver.GetMidWeiYi(s.slab, d, t[i] * 4.0f, 1.0f, 0.0f, 0, nullptr);
        // Code 23 is the displacement along z, d[2]. The position is rebuilt from a rounded
        // fraction, hence a relative tolerance, with a small floor for samples where the
        // displacement is zero.
        EXPECT_NEAR(uz[i], static_cast<float>(d[2]), 1e-6f * std::fabs(uz[i]) + 1e-12f) << i;
    }
}

TEST(FemResults3DLines, QuadrilateralMembersHaveNoCrossedTriangles) {
    // Built with quadrilaterals, the slab offers no triangles to cross: the force curve still has
    // its 41 samples, all zero, while the displacement curve returns 0 and keeps the 5.0 put in
    // beforehand.
    Slab s(true);
    Curves all;
    all.Forces(s.driver, -1, 0.0);
    ASSERT_EQ(all.t.size(), 41u);
    for (const auto& c : all.c) EXPECT_EQ(MaxAbs(c), 0.0f);
    std::vector<float> t{5.0f}, uz{5.0f};
    EXPECT_EQ(s.driver.GetCurveWeiYiNew(23, 40, 0.0, 1.0, 0.0, 4.0, 1.0, 0.0, t, uz, nullptr), 0);
    EXPECT_EQ(uz, std::vector<float>{5.0f}) << "left untouched";
}

TEST(FemResults3DLines, SectionsCollectMembersOncePerLine) {
    Slab s;
    winport::RecordingMessageBoxBackend boxes;
    // Declared after the recorder it points to, so it is destroyed first and never outlives it.
    winport::ScopedMessageBoxBackend scope(&boxes);
    ModelBuilder& b = s.b;
    // Section lines drawn after the solve, linked by hand.
    auto section = [&](CJsNode3D* p, CJsNode3D* q) {
        CJsLine3D* line = b.Straight(p, q);
        line->m_pNode[0] = p, line->m_pNode[1] = q;
        return line;
    };
    CJsLine3D* along = section(b.Point(0, 1, 0), b.Point(4, 1, 0));
    CJsLine3D* across = section(b.Point(2, 0, 0), b.Point(2, 2, 0));
    CJsLine3D* above = section(b.Point(0, 1, 0.5), b.Point(4, 1, 0.5));
    std::vector<CJsMianGouJian3D*> found;
    s.driver.SumMianGJCrossedByLine(along, &found);
    s.driver.SumMianGJCrossedByLine(across, &found);
    s.driver.SumMianGJCrossedByLine(above, &found);
    EXPECT_EQ(found, (std::vector<CJsMianGouJian3D*>{s.slab, s.slab}));

    Curves c;
    std::vector<CJsLine3D*> lines{along, across};
    ASSERT_EQ(s.driver.Get_SectionForce(&lines, 40, c.t, c.c[0], c.c[1], c.c[2], c.c[3], c.c[4], c.c[5], c.c[6],
                                        c.c[7], c.r),
              1);
    Curves direct;
    direct.Forces(s.driver, -1, 0.0);
    // Two lines went in, yet the curve equals the one read directly along the first, with no
    // samples added for the second.
    EXPECT_EQ(c.c[0], direct.c[0]);
    EXPECT_TRUE(boxes.Shown().empty());

    std::vector<CJsLine3D*> missing{above};
    std::vector<float> t{3.0f}, v{3.0f};
    EXPECT_EQ(s.driver.Get_SectionDisp(23, &missing, 40, t, v), 0);
    EXPECT_EQ(v, std::vector<float>{3.0f});
    Curves none;
    EXPECT_EQ(s.driver.Get_SectionForce(&missing, 40, none.t, none.c[0], none.c[1], none.c[2], none.c[3], none.c[4],
                                        none.c[5], none.c[6], none.c[7], none.r),
              0);
    EXPECT_TRUE(none.t.empty());
    const auto shown = boxes.Shown();
    // One message per failed call, in call order: the displacement's text first, then the force's.
    // Their wording differs, so swapping the calls above would break the two checks below.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "没有找到相关的构件，请检查线的输入");
    EXPECT_EQ(shown[1].text, "没有找到制定线上的构件,请核对输入");
}

TEST(FemResults3DLines, WhereASegmentEntersAndLeavesATriangle) {
    CFemEasy3D driver;
    // A right triangle in the plane z = 1 with legs of 2 along x and y; at y = 0.5 its sloping
    // side is crossed at x = 2 - 0.5 = 1.5.
    double X[3] = {0, 2, 0}, Y[3] = {0, 0, 2}, Z[3] = {1, 1, 1};
    double a[3] = {}, b[3] = {};
    // Through: in across x = 0, out across x + y = 2 (met first).
    EXPECT_EQ(driver.FindInterPoint_LineSection_Tri(nullptr, X, Y, Z, -1, 0.5, 1, 3, 0.5, 1, a[0], a[1], a[2], b[0],
                                                    b[1], b[2]),
              1);
    // The first point returned is the far crossing, so the two points do not follow the segment's
    // direction here.
    EXPECT_NEAR(a[0], 1.5, 1e-6);
    EXPECT_NEAR(a[1], 0.5, 1e-6);
    EXPECT_NEAR(a[2], 1.0, 1e-6);
    EXPECT_NEAR(b[0], 0.0, 1e-6);
    EXPECT_NEAR(b[1], 0.5, 1e-6);
    // From inside: the start, then the crossing.
    driver.FindInterPoint_LineSection_Tri(nullptr, X, Y, Z, 0.5, 0.5, 1, 3, 0.5, 1, a[0], a[1], a[2], b[0], b[1],
                                          b[2]);
    EXPECT_NEAR(a[0], 0.5, 1e-6);
    EXPECT_NEAR(b[0], 1.5, 1e-6);
}

}  // namespace results3d_lines_test
