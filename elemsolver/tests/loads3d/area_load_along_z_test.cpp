// An area load along global Z on slabs meshed with quadrilaterals and with
// triangles, boundary loops either way round, flat and inclined: every mesh
// carries the same load the same way.

#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "loads3d/loads3d_models.h"

namespace area_load_along_z_test {

constexpr double kQ = -10.0;  // along global Z, on 4 x 2 of slab

TEST(FemAreaLoadAlongZ, QuadrilateralsCarryGlobalZLikeTriangles) {
    const double total = kQ * 8.0;
    double flatDrop[2] = {};
    for (const bool quads : {false, true}) {
        const loads3dtest::InclinedSlab flat = loads3dtest::SolveInclinedSlab(quads, false, 0.0, kQ, 0);
        flatDrop[quads] = flat.drop;
        for (const double incline : {0.0, std::numbers::pi / 6.0})
            for (const bool clockwise : {false, true}) {
                const std::string what = std::string(quads ? "quadrilaterals" : "triangles") +
                                         (clockwise ? ", clockwise" : ", counter-clockwise") +
                                         (incline > 0.0 ? ", inclined" : ", flat");
                const loads3dtest::InclinedSlab r = loads3dtest::SolveInclinedSlab(quads, clockwise, incline, kQ, 0);
                EXPECT_NEAR(r.reactions[0], 0.0, 1e-9 * 80.0) << what;
                EXPECT_NEAR(r.reactions[1], 0.0, 1e-9 * 80.0) << what;
                EXPECT_NEAR(r.reactions[2], -total, 1e-9 * 80.0) << what;
                // Inclined by 30°, the slab takes cos 30° of the load across
                // it and drops along its normal: cos² 30° of the flat drop,
                // and a little more from the in-plane part.
                const double expected = incline > 0.0 ? 0.76 : 1.0;
                EXPECT_NEAR(r.drop / flat.drop, expected, 0.01) << what;
            }
    }
    // The two meshes of 0.5 on a 4 x 2 slab: within their discretisations.
    EXPECT_NEAR(flatDrop[1] / flatDrop[0], 1.0, 0.06);
}

}  // namespace area_load_along_z_test
