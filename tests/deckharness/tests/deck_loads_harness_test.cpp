// The deck-load harness: fresh fixtures equal the committed ones, the
// records and grids commands reproduce their files, and the machinery
// sweep: placement counts, superposition, a single wheel against the plate
// series and mirrored envelopes on a square slab.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <winport/text_file.h>

#include "harness_runs.h"
#include "deckslab/plate_series.h"
#include "../src/deck_files.h"
#include "../src/machine_sweep.h"

namespace deck_loads_harness_test {

using deckharnesstest::Bytes;
using deckharnesstest::kFixtures;
using deckharnesstest::RunHarness;
using deckharnesstest::Scratch;

// Compares byte for byte, so even a change of number format or line ending in the writers fails
// here until the committed files are regenerated. The loop uses EXPECT with the name attached, so
// one run reports every file that differs.
TEST(DhLoadFixtures, FreshWriteEqualsTheCommittedFixtures) {
    Scratch dir;
    std::string out, err;
    ASSERT_EQ(RunHarness({"make-fixtures", dir.path}, out, err), 0) << err;
    for (const char* name : {"loadset.txt", "items.txt", "combinations.txt"})
        EXPECT_EQ(Bytes(dir.path + "/" + name), Bytes(kFixtures + "/" + name)) << name;
}

// The command itself compares each rewritten file and prints its verdict; the test relies on the
// exit code, on the absence of DIFFERS and on the one line for the legacy file. That line is asked
// for by name, because a command that skipped the file would print no DIFFERS either.
TEST(DhLoadRecords, EveryFileComesBackAsItsInputOrGolden) {
    Scratch dir;
    std::string out, err;
    ASSERT_EQ(RunHarness({"records", kFixtures, dir.path}, out, err), 0) << err << out;
    EXPECT_EQ(out.find("DIFFERS"), std::string::npos) << out;
    EXPECT_NE(out.find("legacy-loadset.txt equals legacy-loadset.golden.txt"), std::string::npos) << out;
    EXPECT_TRUE(std::filesystem::exists(dir.path + "/items.dxf"));
}

TEST(DhLoadGrids, CellLinesEqualTheGolden) {
    Scratch dir;
    std::string out, err;
    ASSERT_EQ(RunHarness({"grids", kFixtures + "/loadset.txt", dir.path}, out, err), 0) << err;
    EXPECT_EQ(Bytes(dir.path + "/grids.txt"), Bytes(kFixtures + "/grids.golden.txt"));
    EXPECT_TRUE(std::filesystem::exists(dir.path + "/grids.rtf"));
}

// A 12 × 10 m slab and a free case of one or two default tyre cranes.
TEST(DhSweepCounts, PlacementsAgainstTheClosedCount) {
    // The expected counts below (10 × 9, 6 × 9, 10 × 7) rest on the dimensions and gaps that
    // CJiXie's default constructor sets; changing those defaults means working the counts out
    // again.
    const std::vector<CJiXie> machines(2);
    const CJiXie& m = machines[0];
    const double lx = 12, ly = 10;
    const float s = 1.0f;
    CLJGK one("one", 1, 0, -1);
    for (int turning : {0, 1}) {
        const auto p = deckharness::PlaceCase(one, 0, machines, s, s, {turning, 0}, lx, ly);
        // Turning doubles the set: 90 placements with turning 0 and 180 with turning 1.
        EXPECT_EQ(static_cast<int>(p.size()), (turning + 1) * deckharness::ClosedCount(lx, ly, m.m_fL, m.m_fW, s, s));
        EXPECT_EQ(deckharness::ClosedCount(lx, ly, m.m_fL, m.m_fW, s, s), 10 * 9);
    }
    CLJGK two("two", 2, 0, 1);
    // A pair counts as one larger rectangle: in series the lengths add up with the lengthwise gap,
    // in parallel the widths with the crosswise gap.
    const int series = deckharness::ClosedCount(lx, ly, 2 * m.m_fL + m.m_fZongJJ, m.m_fW, s, s);
    const int parallel = deckharness::ClosedCount(lx, ly, m.m_fL, 2 * m.m_fW + m.m_fHengJJ, s, s);
    EXPECT_EQ(series, 6 * 9);
    EXPECT_EQ(parallel, 10 * 7);
    // Indexed by the merge mode: 0 in series, 1 in parallel, 2 both. With turning on, the sizes
    // asserted below are 108, 140 and 248.
    const int expected[3] = {series, parallel, series + parallel};
    for (int merge = 0; merge < 3; ++merge) {
        const auto p = deckharness::PlaceCase(two, 0, machines, s, s, {1, merge}, lx, ly);
        ASSERT_EQ(static_cast<int>(p.size()), 2 * expected[merge]) << merge;
        // The checks on the last placement depend on the order in which PlaceCase emits them: the
        // turned ones after the unturned, and for merge 2 the parallel pairs after the series
        // ones.
        const CJiXie& m1 = p.back().machines[0];
        const CJiXie& m2 = p.back().machines[1];
        EXPECT_TRUE(m1.m_bMirrorL && m1.m_bMirrorW && m2.m_bMirrorL) << "the last ones turned";
        const double dx = m2.m_fX0 - m1.m_fX0, dy = m2.m_fY0 - m1.m_fY0;
        // Only the offset along the pairing direction is tested: 3.3 in x for merge 0, 1.8 in y
        // for merges 1 and 2, where the last pair is expected to stand in parallel.
        EXPECT_NEAR(merge == 0 ? dx : dy, merge == 0 ? 3.3 : 1.8, 1e-5);
        for (const auto& placement : p)
            for (const CJiXie& machine : placement.machines) {
                // Machine positions and sizes are floats set against a double outline, so a
                // machine flush with the edge needs the small allowance.
                EXPECT_LE(machine.m_fX0 + machine.m_fL, lx + 1e-5);
                EXPECT_LE(machine.m_fY0 + machine.m_fW, ly + 1e-5);
            }
    }
    // Fixed: one placement per action point; direction 0 exchanges x and y.
    CLJGK fixed("fixed", 1, 0, -1);
    // The last argument of each point is its direction: 1 for the first point, 0 for the second,
    // which stands at (4, 5).
    fixed.CopyPts({CLJPt(0, 1, 2, 1), CLJPt(1, 4, 5, 0)});
    const auto p = deckharness::PlaceCase(fixed, 3, machines, s, s, {}, lx, ly);
    ASSERT_EQ(p.size(), 2u);
    // The case index is the caller's second argument handed through, not something found from the
    // case itself.
    EXPECT_EQ(p[0].caseIndex, 3);
    EXPECT_FLOAT_EQ(p[1].machines[0].m_fX0, 4.0f);
    // Wheel offsets as expected after the exchange: the long offset of 2.0 now lies along y and
    // the short one of 0.2 along x.
    EXPECT_FLOAT_EQ(p[1].machines[0].m_aLun[1].m_fx, 0.2f);
    EXPECT_FLOAT_EQ(p[1].machines[0].m_aLun[1].m_fy, 2.0f);
}

TEST(DhSweepSuperposition, MachineryOnTheSimplySupportedSlab) {
    Scratch dir;
    std::string out, err;
    // The placement counts in the printed lines belong to the committed load set and slab; editing
    // either file can change them. The superposition check is made inside the command, which
    // prints its largest deviation and FAILED if it does not hold.
    ASSERT_EQ(RunHarness({"machinery", kFixtures + "/deck-ss.txt", kFixtures + "/loadset.txt", dir.path}, out, err), 0)
        << err << out;
    EXPECT_NE(out.find("case 1 定点双机: 3 placements at its points"), std::string::npos) << out;
    EXPECT_NE(out.find("case 2 单机搜索: 18 placements"), std::string::npos) << out;
    EXPECT_NE(out.find("largest deviation"), std::string::npos);
    EXPECT_EQ(out.find("FAILED"), std::string::npos) << out;
    EXPECT_NE(Bytes(dir.path + "/machinery.txt").find("centre Mx: min"), std::string::npos);
    std::string construction;
    // The option counts cases from zero while the report counts from one, so --case 0 is expected
    // to print as case 1. The construction list is separate from the one above: its first case has
    // another name and 5 placements.
    ASSERT_EQ(RunHarness({"machinery", kFixtures + "/deck-ss.txt", kFixtures + "/loadset.txt", dir.path,
                          "--construction", "--case", "0"},
                         construction, err),
              0)
        << err;
    EXPECT_NE(construction.find("case 1 六轮单机: 5 placements"), std::string::npos) << construction;
}

// Fills the caller's slab and hands the same object back. The read is checked with EXPECT, so a
// failed read marks the test as failed but does not stop it.
CJuXingBanJSFem& SimplySupported(CJuXingBanJSFem& s) {
    EXPECT_EQ(deckharness::ReadSlabFile(kFixtures + "/deck-ss.txt", s), 0);
    return s;
}

// Checks the finite element sweep against an independent series solution for one patch load, at
// the slab's centre and at one point off it, each within 3 %.
TEST(DhSweepOneWheel, AgainstThePlateSeries) {
    CJuXingBanJSFem slab;
    SimplySupported(slab);
    CJiXie m(1);
    // The wheel offset adds to the action point placed below: 1.1 + 0.4 = 1.5 in x and 1.2 + 0.3 =
    // 1.5 in y, which is the patch centre given to the series.
    m.m_aLun[0].m_fx = 0.4f;
    m.m_aLun[0].m_fy = 0.3f;
    m.m_aLun[0].m_fLen = 0.5f;
    m.m_aLun[0].m_fWid = 0.5f;
    m.m_aLun[0].m_fP = 100.0f;
    CLJGK c("one", 1, 0, -1);
    c.CopyPts({CLJPt(0, 1.1f, 1.2f, 1)});
    const auto placements = deckharness::PlaceCase(c, 0, {m}, 1, 1, {}, slab.m_fLx, slab.m_fLy);
    deckharness::SweepResult r;
    std::string reason;
    ASSERT_TRUE(deckharness::SolveSweep(slab, placements, r, reason)) << reason;
    // Plate rigidity D = E h³ / (12 (1 − ν²)), which the series needs in place of E and the
    // thickness.
    const double d = slab.m_fE * std::pow(slab.m_fThick, 3) / (12 * (1 - slab.m_fMju * slab.m_fMju));
    const plate_series::Plate plate{slab.m_fLx, slab.m_fLy, d, slab.m_fMju};
    // The wheel's patch: 0.5 × 0.5 of 100 × 1.2 centred at (1.5, 1.5).
    const plate_series::Response centre = plate_series::Patch(plate, 120, 1.5, 1.5, 0.5, 0.5, 2, 2);
    // The sweep's deflection is a thousand times the series' unit, hence the division. The series
    // is evaluated at (2, 2), the middle of the 4 × 4 slab.
    EXPECT_NEAR(r.stations[0][0][4] / 1000, centre.w, 0.03 * centre.w);
    // The coordinates come from SweepPoints itself, so the series is evaluated exactly where
    // result point 1 was taken.
    const auto points = deckharness::SweepPoints(slab.m_fLx, slab.m_fLy);
    const plate_series::Response at = plate_series::Patch(plate, 120, 1.5, 1.5, 0.5, 0.5, points[1][0], points[1][1]);
    EXPECT_NEAR(r.points[0][1][2] / 1000, at.w, 0.03 * at.w);
}

TEST(DhSweepMirror, SquareSlabSymmetricLayout) {
    CJuXingBanJSFem slab;
    SimplySupported(slab);
    // Wheels symmetric about the outline's centre lines.
    CJiXie m;
    // The mirror check needs wheel offsets that pair up within the machine's outline: 0.3 + 1.7
    // gives the length 2 and 0.2 + 0.8 the width 1.
    m.m_fL = 2.0f;
    m.m_fW = 1.0f;
    const float xy[4][2] = {{0.3f, 0.2f}, {1.7f, 0.2f}, {0.3f, 0.8f}, {1.7f, 0.8f}};
    for (int i = 0; i < 4; ++i) m.m_aLun[static_cast<std::size_t>(i)].m_fx = xy[i][0], m.m_aLun[static_cast<std::size_t>(i)].m_fy = xy[i][1];
    const CLJGK c("free", 1, 0, -1);
    const auto placements = deckharness::PlaceCase(c, 0, {m}, 0.5f, 0.5f, {}, slab.m_fLx, slab.m_fLy);
    // On the 4 × 4 slab with a step of 0.5 the corner takes (4 − 2) / 0.5 + 1 = 5 places in x and
    // (4 − 1) / 0.5 + 1 = 7 in y.
    ASSERT_EQ(placements.size(), 5u * 7u);
    deckharness::SweepResult r;
    std::string reason;
    ASSERT_TRUE(deckharness::SolveSweep(slab, placements, r, reason)) << reason;
    // Points 0 (Lx/6, Ly/3) and 4 (5Lx/6, Ly/3) mirror each other in x: so
    // do the placements governing their deflection and sagging moment.
    const auto mirrored = [&](int i) {
        // A machine is placed by its low corner, so its mirror image starts at Lx − L − X0: a
        // corner at 0.5 goes to 4 − 2 − 0.5 = 1.5, with y unchanged. Returns -1 when no placement
        // stands there.
        const CJiXie& a = placements[static_cast<std::size_t>(i)].machines[0];
        for (std::size_t j = 0; j < placements.size(); ++j) {
            const CJiXie& b = placements[j].machines[0];
            if (std::fabs(b.m_fX0 - (slab.m_fLx - m.m_fL - a.m_fX0)) < 1e-4 && std::fabs(b.m_fY0 - a.m_fY0) < 1e-4)
                return static_cast<int>(j);
        }
        return -1;
    };
    // Picks the placement with the largest magnitude of one quantity at one point, whatever its
    // sign; on a tie the lowest index stays.
    const auto governing = [&r](std::size_t point, std::size_t q) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < r.points.size(); ++i)
            if (std::fabs(r.points[i][point][q]) > std::fabs(r.points[best][point][q])) best = i;
        return static_cast<int>(best);
    };
    // First the two extremes must agree, then the image of point 0's governing placement must
    // produce point 4's extreme. Values are compared and not indices, because nearly equal
    // placements may swap rank through small differences in the solution.
    for (std::size_t q : {0u, 2u}) {  // Mx and w
        const int at0 = governing(0, q), at4 = governing(4, q);
        const double v0 = r.points[static_cast<std::size_t>(at0)][0][q];
        const double v4 = r.points[static_cast<std::size_t>(at4)][4][q];
        EXPECT_NEAR(v0, v4, 0.02 * std::fabs(v4)) << q;
        const int image = mirrored(at0);
        ASSERT_GE(image, 0);
        // A machine at X0 = 1 would be its own image, and the comparison would then say nothing
        // about mirrored placements.
        EXPECT_NE(image, at0) << "the governing placement lies off the centre line";
        EXPECT_NEAR(r.points[static_cast<std::size_t>(image)][4][q], v4, 0.02 * std::fabs(v4)) << q;
    }
}

}  // namespace deck_loads_harness_test
