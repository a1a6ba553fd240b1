// Area loads as the shells carry them: an inclined slab under a load along
// its normal (kind 1) meshed with quadrilaterals and with triangles, and the
// element drawings' labels and scales of a vertical load.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "calcframe/dxf_3d.h"
#include "elemsolver/ele_shell_qua4_thick.h"
#include "elemsolver/ele_shell_tri3_thick.h"
#include "loads3d/loads3d_models.h"
#include "symbols/entity_log.h"

namespace area_load_drawn_test {

constexpr double kQ = -10.0;  // on 4 x 2 of slab

// Along its normal the inclined slab is the flat slab under a vertical load
// turned with it: the reactions turn with the normal and the drop across the
// slab is the flat one.
TEST(FemAreaLoadAlongNormal, InclinedSlabsOfBothMeshesCarryItAcross) {
    const double incline = std::numbers::pi / 6.0;
    const double total = kQ * 8.0;
    double drop[2] = {};
    for (const bool quads : {false, true}) {
        const std::string what = quads ? "quadrilaterals" : "triangles";
        const loads3dtest::InclinedSlab flat = loads3dtest::SolveInclinedSlab(quads, false, 0.0, kQ, 0);
        const loads3dtest::InclinedSlab r = loads3dtest::SolveInclinedSlab(quads, false, incline, kQ, 1);
        drop[quads] = r.dropAcross;
        // The load is total along (0, -sin, cos): the reactions hold it back.
        EXPECT_NEAR(r.reactions[0], 0.0, 1e-9 * 80.0) << what;
        EXPECT_NEAR(r.reactions[1], total * std::sin(incline), 1e-9 * 80.0) << what;
        EXPECT_NEAR(r.reactions[2], -total * std::cos(incline), 1e-9 * 80.0) << what;
        EXPECT_NEAR(r.dropAcross / flat.drop, 1.0, 1e-6) << what;
    }
    // The two meshes of 0.5 on a 4 x 2 slab: within their discretisations.
    EXPECT_NEAR(drop[1] / drop[0], 1.0, 0.06);
}

// Every element of a slab under a vertical load labels the load's value,
// and scales by it, whichever mesh it is.
TEST(FemAreaLoadDrawn, VerticalLoadLabelledOnEveryElement) {
    for (const bool quads : {false, true}) {
        loads3dtest::LoadedSlab slab(quads, kQ);
        ASSERT_FALSE(slab.driver.m_elements.empty());
        for (const auto& element : slab.driver.m_elements) {
            auto canvas = NewMem3DDxf();
            float sizes[3] = {1.0f, 0.5f, 0.25f};
            double largest = 0.0;
            if (element->m_nType == CEleShellQua4Thick::kType) {
                auto& quad = static_cast<CEleShellQua4Thick&>(*element);
                ASSERT_EQ(quad.DrawDXF(2, canvas.get(), sizes), 1);
                largest = quad.GetMaxMianLi();
                EXPECT_EQ(quad.GetMaxFenBuLi(), largest);
            } else {
                ASSERT_EQ(element->m_nType, CEleShellTri3Thick::kType);
                auto& tri = static_cast<CEleShellTri3Thick&>(*element);
                ASSERT_EQ(tri.DrawDXF(3, canvas.get(), sizes), 1);
                largest = tri.GetMaxMianLi();
            }
            const std::string log = femtest::EntityLog(*canvas);
            EXPECT_NE(log.find("\"-10.00\""), std::string::npos) << (quads ? "quadrilaterals\n" : "triangles\n") << log;
            EXPECT_EQ(largest, 10.0);
        }
    }
}

}  // namespace area_load_drawn_test
