// The plane beams' element matrices on a table of members (inclined,
// hinged, with shear, on a foundation), in global axes Tᵀ K T, pinned as
// they were before the two beams shared their plane-independent code.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "elemsolver/ele_beam_h2d.h"
#include "elemsolver/ele_beam_v2d.h"
#include "support/dense_assembler.h"

#include "beams/same_matrices_pins.h"

namespace same_matrices_test {
namespace {

using femtest::DenseAssembler;

// One row serves both beams; the frame beam uses the ends and releases and ignores the last two
// values.
struct Member {
    double x1, y1, x2, y2;
    int release1, release2;
    double shearFactor;   // grillage only
    double foundation;    // grillage only: K B
};

// Lengths are 3, 2.5, √13, 4, 5 and √29. The order is tied to the pins: member i owns entries 36 i
// to 36 i + 35 of both tables, so a new member goes at the end together with its pins.
const Member kMembers[] = {
    {0, 0, 3, 0, 0, 0, 0.0, 0.0},  {0, 0, 2, 1.5, 0, 0, 0.0, 0.0}, {1, 2, -1, 5, 1, 0, 0.0, 0.0},
    {0, 0, 0, -4, 0, 1, 1.2, 0.0}, {2, 1, 6, 4, 1, 1, 1.2, 0.0},    {0, 0, 5, 2, 0, 0, 0.0, 4e4},
};

// Tᵀ K T of an element, row by row.
std::array<double, 36> GlobalStiffness(CFemElement& element) {
    // Both matrices are 6 x 6, row by row: three freedoms at each of two nodes. The element must
    // already be bound to its nodes, since length and direction come from them.
    double K[36], T[36];
    element.GetEleStiff(K);
    element.GetEleLamda(T);
    std::array<double, 36> global{};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            for (int a = 0; a < 6; ++a)
                for (int b = 0; b < 6; ++b) global[i * 6 + j] += T[a * 6 + i] * K[a * 6 + b] * T[b * 6 + j];
    return global;
}

std::array<double, 36> FrameMatrix(const Member& m) {
    DenseAssembler model({0, 1, 5});
    model.AddNode(m.x1, m.y1);
    model.AddNode(m.x2, m.y2);
    auto beam = std::make_unique<CEleBeamV2D>();
    beam->m_fModulus = 2e7;
    beam->m_fArea = 0.2;
    beam->m_fInertia = 0.003;
    beam->m_nRelease[0] = m.release1;
    beam->m_nRelease[1] = m.release2;
    return GlobalStiffness(model.Add(std::move(beam), {1, 2}));
}

std::array<double, 36> GrillageMatrix(const Member& m) {
    DenseAssembler model({2, 3, 4});
    model.AddNode(m.x1, m.y1);
    model.AddNode(m.x2, m.y2);
    auto beam = std::make_unique<CEleBeamH2D>();
    beam->m_fModulus = 3e7;
    beam->m_fShearModulus = 1.25e7;
    beam->m_fInertia = 0.02;
    beam->m_fTorsion = 0.03;
    beam->m_fArea = 0.4;
    beam->m_fShearFactor = m.shearFactor;
    beam->m_fFoundModulus = m.foundation;
    // With width 1 the product K B equals the table's value, 4e4 for the last member; without a
    // foundation both factors are 0.
    beam->m_fFoundWidth = m.foundation > 0 ? 1.0 : 0.0;
    beam->m_fPoisson = 0.3;
    beam->m_nRelease[0] = m.release1;
    beam->m_nRelease[1] = m.release2;
    return GlobalStiffness(model.Add(std::move(beam), {1, 2}));
}

void ExpectPinned(const std::array<double, 36>& actual, const double* pinned) {
    for (int k = 0; k < 36; ++k) {
        // The tolerance is relative for large entries and absolute for small ones: a pin of 2e6
        // allows 2e-6, while a pin of 0 allows 1e-12.
        const double scale = std::max(1.0, std::fabs(pinned[k]));
        EXPECT_NEAR(actual[static_cast<std::size_t>(k)], pinned[k], 1e-12 * scale) << "entry " << k;
    }
}

TEST(SameBeamMatrices, FrameAndGrillageAsBefore) {
    constexpr std::size_t n = std::size(kMembers);
    // ASSERT and not EXPECT, because the loop below takes pointers into the tables and would read
    // past the end of a short one.
    ASSERT_EQ(std::size(kFramePins), n * 36);
    ASSERT_EQ(std::size(kGrillagePins), n * 36);
    for (std::size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        ExpectPinned(FrameMatrix(kMembers[i]), &kFramePins[i * 36]);
        ExpectPinned(GrillageMatrix(kMembers[i]), &kGrillagePins[i * 36]);
    }
}

}  // namespace
}  // namespace same_matrices_test
