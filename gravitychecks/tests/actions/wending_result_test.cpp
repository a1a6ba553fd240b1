// Load items, stability sides, base-pressure lists and the base pressures
// with their record. Base pressures are checked against the classical
// eccentric-footing formulas (one-way eccentricity): σ = V/B·(1 ± 6e/B) for
// e ≤ B/6, and a triangle of peak 2V/(3ξ) over 3ξ beyond.

#include <gtest/gtest.h>

#include <limits>

#include <random>

#include <gravitychecks/wending_result.h>
#include <winport/encoding.h>
#include <calcframe/messages.h>

#include "action_test_support.h"

namespace {

using gcaction_test::Reader;
using gcaction_test::Saved;

// Feeds load items into result lists and forces into base pressures, then checks the numbers
// against hand calculation. An item turns its characteristic value into a design or
// quasi-permanent value, the lists add these up per side or per force, and CalYingLi turns
// vertical force and moments into the pressures at the two ends of the base. CalYingLi also
// rewrites the base ends when part of the base lifts off, so a case that needs the full width sets
// the object up again.
CWenDingResLoad Item(int actionType, int loadType, double value, double gamma, double psi, int dominant = 0) {
    CWenDingResLoad l;
    l.actionType = actionType;
    l.loadType = loadType;
    l.value = value;
    l.partialFactor = gamma;
    l.combFactor = psi;
    l.dominant = dominant;
    return l;
}

TEST(GcActionResult, DesignAndQuasiPermanentValues) {
    // psiOnVertical matters for the vertical seismic loads: item 26 gives 100 with 0 and 100·0.5 =
    // 50 with 1. A variable item gives 100·1.4·0.7 = 98, or 140 when dominant.
    struct Case { CWenDingResLoad load; int psiOnVertical; double design; };
    const Case cases[] = {
        {Item(0, 0, 100, 1.2, 0.7), 0, 120},           // permanent: no ψ
        {Item(3, 0, 100, 1.0, 0.7), 1, 100},           // accidental: no ψ
        {Item(1, 17, 100, 1.4, 0.7), 0, 98},           // variable: γψ
        {Item(1, 17, 100, 1.4, 0.7, 1), 0, 140},       // dominant: no ψ
        {Item(2, 26, 100, 1.0, 0.5), 0, 100},          // vertical seismic without ψ
        {Item(2, 26, 100, 1.0, 0.5), 1, 50},
        {Item(2, 24, 100, 1.0, 0.5), 0, 100},
        {Item(2, 23, 100, 1.0, 0.5), 0, 50},           // horizontal seismic always takes ψ
    };
    for (const Case& k : cases) EXPECT_DOUBLE_EQ(k.load.GetSheJiZhi(3, k.psiOnVertical), k.design);

    CWenDingResLoad variable = Item(1, 14, 50, 1.5, 0.7);
    variable.quasiPermFactor = 0.4;
    // Quasi-permanent values leave out both the partial and the combination factor: 50·0.4 = 20. A
    // permanent item keeps its full 50.
    EXPECT_DOUBLE_EQ(variable.GetZhunYongJiuZhi(), 20);
    CWenDingResLoad permanent = Item(0, 0, 50, 1.2, 0.7);
    EXPECT_DOUBLE_EQ(permanent.GetZhunYongJiuZhi(), 50);

    CWenDingResLoad named;
    named.SetName(std::string(30, 'x') + "结构上填料水平地震惯性力");  // 30 + 24 GBK bytes
    // The cut falls between characters, because half of a two-byte character would spoil the
    // stored name.
    EXPECT_EQ(named.name, std::string(30, 'x') + "结构上填料水平地震惯");  // 30 + 20 ≤ 51 < 52
    EXPECT_LE(winport::GbkLength(named.name), CWenDingResLoad::kNameBytes);
}

TEST(GcActionResult, ListsSkipNegligibleItemsAndSum) {
    CDiJiYingLiResultOne r;
    // The add methods return the list's size afterwards, so 0 means the item was dropped. The
    // limit applies to the magnitude: −0.00002 is kept in the next line, and 0.00001 is still
    // dropped in the stability test below.
    EXPECT_EQ(r.AddHk(Item(0, 2, 0.000005, 1, 1)), 0);
    EXPECT_EQ(r.AddHk(Item(0, 2, -0.00002, 1, 1)), 1);
    EXPECT_EQ(r.AddHk(Item(1, 17, 30, 1, 1)), 2);
    EXPECT_EQ(r.AddVk(Item(0, 0, 200, 1, 1)), 1);
    CWenDingResLoad storage = Item(1, 14, 50, 1, 1);
    storage.quasiPermFactor = 0.5;
    EXPECT_EQ(r.AddVk(storage), 2);
    EXPECT_EQ(r.AddMo(Item(0, 2, 90, 1, 1)), 1);
    EXPECT_EQ(r.AddMR(Item(0, 0, 400, 1, 1)), 1);
    EXPECT_EQ(r.AddHk_TYLJC(Item(0, 2, 12, 1, 1)), 1);
    // The 12 added through AddHk_TYLJC is missing from this sum because it belongs to a separate
    // list.
    EXPECT_DOUBLE_EQ(r.GetHk(), 30 - 0.00002);
    EXPECT_DOUBLE_EQ(r.GetVK(), 250);
    // 200 permanent plus 50·0.5 of the variable load.
    EXPECT_DOUBLE_EQ(r.GetVKz(), 225);
    EXPECT_DOUBLE_EQ(r.GetHkz(), 0.6 * 30 - 0.00002);  // the default ψq 0.6
    EXPECT_DOUBLE_EQ(r.GetMo(), 90);
    EXPECT_DOUBLE_EQ(r.GetMoz(), 90);
    EXPECT_DOUBLE_EQ(r.GetMR(), 400);
    EXPECT_DOUBLE_EQ(r.GetMRz(), 400);
    EXPECT_DOUBLE_EQ(r.GetHk_TYLJC(), 12);
    EXPECT_DOUBLE_EQ(CDiJiYingLiResultOne().GetMR(), 0);
}

TEST(GcActionResult, StabilitySides) {
    CWenDingResultOne r;
    r.leftFactor = 1.1;
    r.rightDivisor = 1.25;
    EXPECT_EQ(r.AddLoadL(Item(1, 20, 100, 1.3, 0.7)), 1);  // 91
    EXPECT_EQ(r.AddLoadL(Item(0, 2, 50, 1.35, 0.7)), 2);   // 67.5
    EXPECT_EQ(r.AddLoadR(Item(0, 0, 500, 1.0, 0.7)), 1);
    EXPECT_EQ(r.AddLoadR(Item(0, 0, 0.00001, 1.0, 0.7)), 1);
    for (int type : {0, 1, 2}) {
        r.combType = type;
        // The factor applies to the sum, 1.1·158.5 = 174.35, whereas the right side divides its
        // 500 by 1.25.
        EXPECT_DOUBLE_EQ(r.GetLeft(), 1.1 * (91 + 67.5));
        EXPECT_DOUBLE_EQ(r.GetRight(), 400);
    }
    r.combType = 3;
    // Type 3 yields zero on both sides although the lists are still filled.
    EXPECT_EQ(r.GetLeft(), 0);
    EXPECT_EQ(r.GetRight(), 0);
    const CWenDingResultOne copy = r;
    EXPECT_EQ(copy.leftLoads.size(), 2u);
}

// Adding 40 to both moments leaves their difference at netMoment, so the distance of the resultant
// from the reference edge is netMoment / V.
CGRQWJiChuangYingLi Base(double V, double netMoment, double B, double left = 0, double right = 0) {
    CGRQWJiChuangYingLi p;
    p.vertical = V;
    p.resistingMoment = netMoment + 40;
    p.overturningMoment = 40;
    p.baseWidth = B;
    p.baseLeftX = left;
    p.baseRightX = right;
    return p;
}

// A width or force the division cannot take: no pressures, a message, 0.
TEST(GcRefusedBasePressure, ZeroOrNonFiniteWidthOrForce) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double V, MR, B;
    } cases[] = {{100, 150, 0}, {100, 150, -3}, {100, 150, nan}, {100, 150, inf}, {nan, 150, 3}, {100, inf, 3}};
    for (const auto& c : cases) {
        // Messages collect in shared state; without the reset, the count of one expected below
        // would grow from case to case.
        calcframe::ResetMessageState();
        CGRQWJiChuangYingLi p = Base(c.V, c.MR, c.B, 0, 3);
        EXPECT_EQ(p.CalYingLi(0), 0) << c.V << " " << c.MR << " " << c.B;
        EXPECT_EQ(p.pressureLeft, 0);
        EXPECT_EQ(p.pressureRight, 0);
        EXPECT_EQ(p.resultantDistance, 0);
        ASSERT_EQ(calcframe::Messages().size(), 1u);
        EXPECT_NE(calcframe::Messages()[0].text.find("不计算基底应力"), std::string::npos);
    }
    CGRQWJiChuangYingLi fine = Base(100, 150, 3, 0, 3);
    EXPECT_EQ(fine.CalYingLi(0), 1);
}

TEST(GcActionBasePressure, ClassicalCases) {
    CGRQWJiChuangYingLi p = Base(100, 150, 3, 0, 3);  // ξ = 1.5 = B/2: uniform V/B
    p.CalYingLi(0);
    EXPECT_NEAR(p.pressureLeft, 33.333333, 1e-6);
    EXPECT_NEAR(p.pressureRight, 33.333333, 1e-6);
    EXPECT_DOUBLE_EQ(p.resultantDistance, 1.5);
    EXPECT_DOUBLE_EQ(p.eccentricity, 0);

    p = Base(100, 50, 3, 0, 3);  // ξ = 0.5 < B/3: 2V/(3ξ) = 133.333 over 3ξ = 1.5
    p.CalYingLi(0);
    EXPECT_NEAR(p.pressureLeft, 133.333333, 1e-6);
    EXPECT_EQ(p.pressureRight, 0);
    EXPECT_DOUBLE_EQ(p.baseRightX, 1.5);
    EXPECT_DOUBLE_EQ(p.baseLeftX, 0);
    // The previous call moved baseRightX to 1.5, so the object is built anew. Measured from the
    // right edge, the contact length is again 1.5 and the left end moves to 3 − 1.5.
    p = Base(100, 50, 3, 0, 3);
    p.CalYingLi(1);
    EXPECT_NEAR(p.pressureRight, 133.333333, 1e-6);
    EXPECT_EQ(p.pressureLeft, 0);
    EXPECT_DOUBLE_EQ(p.baseLeftX, 1.5);
    EXPECT_DOUBLE_EQ(p.baseRightX, 3);

    p = Base(120, 120, 3, 0, 3);  // ξ = 1 = B/3 exactly: trapezoid, far end 0, ends stay
    p.CalYingLi(0);
    // Here e = 1.5 − 1 = 0.5 = B/6, so the ends are 120/3·(1 ± 1), that is 80 and 0. Both formulas
    // agree at this limit, and the base ends are not moved.
    EXPECT_NEAR(p.pressureLeft, 80, 1e-9);
    EXPECT_NEAR(p.pressureRight, 0, 1e-9);
    EXPECT_DOUBLE_EQ(p.baseRightX, 3);
}

// Mended: an early stop leaves no ξ or e of an earlier case behind.
TEST(GcActionBasePressure, NoCompressionLeavesNoStaleValues) {
    CGRQWJiChuangYingLi p = Base(100, 150, 3, 0, 3);
    // This first run fills in the values that the later calls have to replace.
    p.CalYingLi(0);
    p.resistingMoment = 10;
    p.overturningMoment = 60;  // MR < Mo: ξ = −0.5
    p.CalYingLi(0);
    EXPECT_EQ(p.pressureLeft, 0);
    EXPECT_EQ(p.pressureRight, 0);
    EXPECT_DOUBLE_EQ(p.resultantDistance, -0.5);
    // e is B/2 − ξ = 1.5 + 0.5, outside the base. Both values are still reported although no
    // pressure results.
    EXPECT_DOUBLE_EQ(p.eccentricity, 2.0);
    EXPECT_DOUBLE_EQ(p.baseRightX, 3);

    // A force this small counts as none. Dividing the moment by it would give a huge distance, so
    // ξ and e return to 0 instead of keeping −0.5 and 2.
    p.vertical = 0.000005;
    p.CalYingLi(0);
    EXPECT_EQ(p.resultantDistance, 0);
    EXPECT_EQ(p.eccentricity, 0);
    EXPECT_EQ(p.pressureLeft, 0);
}

// Statics over random cases: the pressure diagram carries V, and its
// moment about the reference edge is V·ξ.
TEST(GcActionBasePressure, DiagramBalancesTheLoad) {
    std::mt19937 random(4711);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int round = 0; round < 500; ++round) {
        const double B = 2 + 18 * unit(random);
        const double V = 10 + 990 * unit(random);
        // ξ runs from 0.02B to 0.5B and so covers both the triangle, below B/3, and the trapezoid,
        // up to the uniform case.
        const double xi = B * (0.02 + 0.48 * unit(random));
        for (int fromRight : {0, 1}) {
            // The base starts at 5 rather than 0, so mixing up an end coordinate with a width
            // would show.
            CGRQWJiChuangYingLi p = Base(V, V * xi, B, 5, 5 + B);
            p.CalYingLi(fromRight);
            // Linear diagram from the reference edge: σ(s) from σ0 at s = 0
            // to σ1 at s = w.
            const double w = p.baseRightX - p.baseLeftX;
            const double s0 = fromRight == 0 ? p.pressureLeft : p.pressureRight;
            const double s1 = fromRight == 0 ? p.pressureRight : p.pressureLeft;
            const double force = 0.5 * (s0 + s1) * w;
            // This is the integral of s·σ(s) over the contact length. For a triangle with s0 =
            // 2V/(3ξ), s1 = 0 and w = 3ξ it gives 9ξ²·2V/(18ξ) = V·ξ.
            const double moment = w * w * (s0 / 6 + s1 / 3);
            EXPECT_NEAR(force, V, 1e-9 * V) << round;
            EXPECT_NEAR(moment, V * xi, 1e-9 * V * B) << round;
            // The ground cannot pull, so neither end may go negative; the small allowance covers
            // rounding near ξ = B/3.
            EXPECT_GE(std::min(s0, s1), -1e-9);
        }
    }
}

TEST(GcActionBasePressure, RecordLines) {
    CGRQWJiChuangYingLi p = Base(100, 50, 3, 0, 3);
    p.horizontal = 12.5;
    p.CalYingLi(0);
    p.baseCheckOk = 1;
    p.bedWidth = 4.5;
    p.bedLeftX = -0.5;
    p.bedRightX = 4;
    p.bedPressureLeft = 80;
    p.bedPressureRight = 10;
    p.bearingCapacity = 900;
    p.designVertical = 110;
    p.bedEarthHorizontal = 7;  // not stored
    const std::string bytes = Saved(p);
    // The first line holds V, the overturning and the resisting moment, the base ends, the two
    // pressures, the width, ξ, e, the version and the horizontal force. The right end is 1.5
    // because CalYingLi ran before saving and shortened the base.
    EXPECT_EQ(bytes,
              "100.000000,40.000000,90.000000,0.000000,1.500000,133.333333,0.000000,3.000000,0.500000,1.000000,1,"
              "12.500000\n"
              "1,0,4.500000,-0.500000,4.000000,80.000000,10.000000,900.000000,110.000000\n");
    CGRQWJiChuangYingLi back;
    auto in = Reader(bytes);
    ASSERT_EQ(back.LoadData(in.get()), 1);
    EXPECT_EQ(Saved(back), bytes);
    EXPECT_EQ(back.bedEarthHorizontal, 0);

    // A first line without its version is version 0: line 2 stays unread.
    CGRQWJiChuangYingLi old;
    // Ten fields end with the eccentricity, and the missing eleventh would be the version. The
    // five bytes still unread at the end are "next" and its line break.
    auto v0 = Reader("1,2,3,4,5,6,7,8,9,10\nnext\n");
    ASSERT_EQ(old.LoadData(v0.get()), 1);
    EXPECT_EQ(old.eccentricity, 10);
    EXPECT_EQ(in->BytesLeft(), 0u);
    EXPECT_EQ(v0->BytesLeft(), 5u);

    CGRQWJiChuangYingLi kept = p;
    auto cut = Reader("1,2,3,4,5,6,7,8,9,10,1,5\n");
    EXPECT_EQ(kept.LoadData(cut.get()), 0);  // version 1 without its second line
    // The first line was complete and held new numbers, yet none of them may show: the fields
    // change only when the whole record has been read.
    EXPECT_EQ(Saved(kept), bytes);
    EXPECT_EQ(kept.LoadData(nullptr), 0);
    EXPECT_EQ(kept.SaveData(nullptr), 0);
}

}  // namespace
