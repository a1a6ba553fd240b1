// Model load items: translation into model loads, extents, shifts and
// break points.

#include <gtest/gtest.h>

#include <elemsolver/js_objects.h>

#include "movingloadbeam/ldjx_he_zai.h"

namespace load_item_test {

// Feeds load items, each a type code with four parameters, through their translation into a model
// line load and through the rules for the stretch they cover, the points where they break the span
// and how they move. Item builds the inputs. The first test runs one table of cases through
// ToModelLoad, GetExtent and LoadBreakPoints, while the second shifts a whole list and then takes
// its joint extent.
CLdjxHeZai Item(int type, float p1, float p2, float p3, float p4) {
    CLdjxHeZai item;
    item.m_nType = type;
    item.m_fP[0] = p1;
    item.m_fP[1] = p2;
    item.m_fP[2] = p3;
    item.m_fP[3] = p4;
    return item;
}

TEST(LxlLoadItem, TranslationExtentAndBreakPoints) {
    struct Case {
        CLdjxHeZai item;
        int kind;
        double d[4];
        float start, end;
        std::vector<float> breaks;  // on a 6 m span
    } cases[] = {
        {Item(0, 100, 0, 2.5f, 0), 1, {0, -100, 0, 2.5}, 2.5f, 2.5f, {0, 2.5f, 6}},
        {Item(1, 30, 0, 1, 0), 1, {0, 0, 30, 1}, 1, 1, {0, 1, 6}},
        {Item(2, 10, 0, 0, 0), 2, {-10, 0, 0, 0}, 0, 0, {0, 6}},
        {Item(3, 10, 0, 0, 0), 4, {-10, 0, 0, 0}, 0, 0, {0, 6}},
        {Item(4, 10, 0, 1.5f, 0), 3, {-10, 1.5, 0, 0}, 1.5f, 1.5f, {0, 1.5f, 4.5f, 6}},
        {Item(5, 10, 20, 1, 3), 5, {-10, -20, 1, 3}, 1, 4, {0, 1, 4, 6}},
        {Item(8, 1, 2, 3, 4), 1, {1, 2, -3, 4}, 4, 4, {0, 4, 6}},
        {Item(10, 7, 0, 0, 0), 8, {7, 0, 0, 0}, 0, 0, {0, 6}},
        {Item(kLdjxUnitAxial, 2, 0, 0, 0), 103, {2, 0, 0, 0}, 0, 0, {0, 2, 6}},
        {Item(kLdjxUnitShear, 2, 0, 0, 0), 102, {2, 0, 0, 0}, 0, 0, {0, 2, 6}},
        {Item(kLdjxUnitRotation, 6, 0, 0, 0), 101, {6, 0, 0, 0}, 0, 0, {0, 6}},
        {Item(31, 2.5f, 0, 0, 0), 1, {0, 1, 0, 2.5}, 0, 0, {0, 2.5f, 6}},
        {Item(5, 1, 1, 0.000004f, 6), 5, {-1, -1, 0.000004, 6}, 0.000004f, 6.000004f, {0.000004f, 6.000004f}},
    };
    // Type 5 with 10, 20, 1, 3 shows the pattern: the two intensities change sign, the load starts
    // at 1 and is 3 long, so it ends at 4 and the breaks are 0, 1, 4, 6. In the last case 0.000004
    // and 6.000004 stand in for the span ends, because points that close together count as one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.m_nType);
        CJsLineLoad load;
        // Junk values make a kind or parameter that ToModelLoad leaves unwritten show up as a
        // mismatch.
        load.m_nType = -7;
        load.m_fP[0] = 99;
        EXPECT_EQ(ToModelLoad(c.item, load, 1), 1);
        EXPECT_EQ(load.m_nType, c.kind);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(load.m_fP[k], c.d[k], 1e-6) << k;
        float start = -1;
        float end = -1;
        c.item.GetExtent(&start, &end);
        EXPECT_FLOAT_EQ(start, c.start);
        EXPECT_FLOAT_EQ(end, c.end);
        // The 42 must vanish: LoadBreakPoints replaces the list instead of appending to it.
        std::vector<float> breaks{42.0f};
        LoadBreakPoints(c.item, 6.0f, breaks);
        EXPECT_EQ(breaks, c.breaks);
    }
    // Another type keeps its kind with four zeros; another mode changes nothing.
    CJsLineLoad load;
    load.m_nType = 7;
    load.m_fP[1] = 3;
    EXPECT_EQ(ToModelLoad(Item(40, 1, 1, 1, 1), load, 0), 0);
    EXPECT_DOUBLE_EQ(load.m_fP[1], 3);
    ToModelLoad(Item(40, 1, 1, 1, 1), load, 1);
    EXPECT_EQ(load.m_nType, 7);
    EXPECT_DOUBLE_EQ(load.m_fP[1], 0);
}

TEST(LxlLoadItem, ShiftsAndListExtent) {
    std::vector<CLdjxHeZai> list;
    // Starting at 9 proves that an empty list writes zeros to both outputs.
    float start = 9;
    float end = 9;
    LoadListExtent(list, &start, &end);
    EXPECT_EQ(start, 0.0f);
    EXPECT_EQ(end, 0.0f);
    list = {Item(0, 100, 0, 2, 0), Item(5, 1, 2, 3, 1.5f), Item(8, 1, 2, 3, 4), Item(20, 1, 0, 0, 0)};
    // The type 5 load moves from 3 to 4 and keeps its length of 1.5, which gives the largest end,
    // 5.5. The unit action has no position to shift, so its parameter stays 1.
    ShiftLoadList(list, 1.0f);
    EXPECT_FLOAT_EQ(list[0].m_fP[2], 3.0f);
    EXPECT_FLOAT_EQ(list[2].m_fP[2], 3.0f);  // type 8 moves parameter 4
    EXPECT_FLOAT_EQ(list[2].m_fP[3], 5.0f);
    EXPECT_FLOAT_EQ(list[3].m_fP[0], 1.0f);
    LoadListExtent(list, &start, &end);
    EXPECT_FLOAT_EQ(start, 0.0f);  // the unit action's extent (0, 0)
    EXPECT_FLOAT_EQ(end, 5.5f);

    double triple[3] = {1, 2, 3};
    // Only the last argument differs between the two calls: 0 leaves the order, 1 swaps in place.
    SwapFirstThird(triple, 1, 0);
    EXPECT_EQ(triple[0], 1);
    SwapFirstThird(triple, 1, 1);
    EXPECT_EQ(triple[0], 3);
    EXPECT_EQ(triple[2], 1);
}

}  // namespace load_item_test
