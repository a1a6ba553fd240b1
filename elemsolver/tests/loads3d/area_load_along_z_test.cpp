// An area load along global Z on slabs meshed with quadrilaterals and with
// triangles, boundary loops either way round, flat and inclined: every mesh
// carries the same load the same way.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "elemsolver/fem_node.h"
#include "loads3d/loads3d_models.h"

namespace area_load_along_z_test {

using drive3dtest::ModelBuilder;

constexpr double kQ = -10.0;  // along global Z, on 4 x 2 of slab

struct Result {
    std::array<double, 6> reactions;
    double deflection;  // the largest downward one
};

// A 4 x 2 slab turned about the x axis by `incline`, clamped along x = 0
// and x = 4, under kQ along global Z over the whole member.
Result LoadedSlab(bool quads, bool clockwise, double incline) {
    ModelBuilder b;
    const double c = std::cos(incline), s = std::sin(incline);
    CJsNode3D* corner[4] = {b.Point(0, 0, 0), b.Point(4, 0, 0), b.Point(4, 2 * c, 2 * s), b.Point(0, 2 * c, 2 * s)};
    if (clockwise) std::reverse(corner, corner + 4);
    std::vector<CJsLine3D*> loop;
    for (int k = 0; k < 4; ++k) {
        CJsLine3D* line = b.Straight(corner[k], corner[(k + 1) % 4], 0.5);
        const bool across = corner[k]->m_fx == corner[(k + 1) % 4]->m_fx;
        if (across)
            for (int d = 0; d < 6; ++d) line->m_eYS[d] = 2;
        loop.push_back(line);
    }
    CJsMianGouJian3D* slab = b.Shell(b.Domain(0, loop), 0.2, 0.0);
    loads3dtest::LoadSlab(b, slab, quads, kQ);
    EXPECT_EQ(b.Prepare(), 1);
    CFemEasy3D driver;
    EXPECT_TRUE(loads3dtest::Solve(driver, b.model));
    EXPECT_EQ(slab->m_bQuadMeshed, quads ? 1 : 0);
    double lowest = 0.0;
    for (const auto& node : driver.m_nodes) lowest = std::min(lowest, node->m_fDisp[2]);
    return {loads3dtest::ReactionSums(driver), -lowest};
}

TEST(FemAreaLoadAlongZ, QuadrilateralsCarryGlobalZLikeTriangles) {
    const double total = kQ * 8.0;
    double flatDrop[2] = {};
    for (const bool quads : {false, true}) {
        const Result flat = LoadedSlab(quads, false, 0.0);
        flatDrop[quads] = flat.deflection;
        for (const double incline : {0.0, std::numbers::pi / 6.0})
            for (const bool clockwise : {false, true}) {
                const std::string what = std::string(quads ? "quadrilaterals" : "triangles") +
                                         (clockwise ? ", clockwise" : ", counter-clockwise") +
                                         (incline > 0.0 ? ", inclined" : ", flat");
                const Result r = LoadedSlab(quads, clockwise, incline);
                EXPECT_NEAR(r.reactions[0], 0.0, 1e-9 * 80.0) << what;
                EXPECT_NEAR(r.reactions[1], 0.0, 1e-9 * 80.0) << what;
                EXPECT_NEAR(r.reactions[2], -total, 1e-9 * 80.0) << what;
                // Inclined by 30°, the slab takes cos 30° of the load across
                // it and drops along its normal: cos² 30° of the flat drop,
                // and a little more from the in-plane part.
                const double expected = incline > 0.0 ? 0.76 : 1.0;
                EXPECT_NEAR(r.deflection / flat.deflection, expected, 0.01) << what;
            }
    }
    // The two meshes of 0.5 on a 4 x 2 slab: within their discretisations.
    EXPECT_NEAR(flatDrop[1] / flatDrop[0], 1.0, 0.06);
}

}  // namespace area_load_along_z_test
