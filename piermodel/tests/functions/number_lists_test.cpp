// Number lists, string lists and axis spacing texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "piermodel/model_functions.h"

namespace number_lists_test {

// Checks the conversions between comma-separated text and lists, and between axis spans and their
// shortened "span*count" text. Lists are read either into a vector, which is resized, or into a
// caller's array bounded by n. Parsing consumes its input string, so the text is set again before
// each call.
TEST(PmFunctions, NumberListsFromAndToText) {
    std::string text = "1,2,,";
    std::vector<double> list = {9, 9, 9, 9};
    DoubleAryFromCString(text, list);
    // The last comma closes an item and opens none: "1,2,," holds 1, 2 and one empty item read as
    // 0. The four old values are replaced.
    EXPECT_EQ(list, (std::vector<double>{1, 2, 0}));
    EXPECT_EQ(text, "");

    text = "1,2,,";
    double two[3] = {7, 7, 7};
    DoubleAryFromCString(text, 2, two);
    EXPECT_EQ(two[0], 1.0);
    EXPECT_EQ(two[1], 2.0);
    EXPECT_EQ(two[2], 7.0);  // never past n

    text = "3.5";
    DoubleAryFromCString(text, 0, two);  // n ≤ 0 writes nothing
    EXPECT_EQ(two[0], 1.0);
    text = "4,5";
    DoubleAryFromCString(text, 1, two);
    EXPECT_EQ(two[0], 4.0);

    std::string out;
    DoubleAryToCString(std::vector<double>{1.5, -2}, out);
    EXPECT_EQ(out, "1.500000,-2.000000");
    DoubleAryToCString(std::vector<double>{}, out);
    EXPECT_EQ(out, "");

    text = "a,,b,";
    std::vector<std::string> names;
    CStringAryFromCString(text, names);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "", "b"}));
    CStringAryToCString(names, out);
    // The empty middle name survives both ways, but the closing comma of the input is not written
    // back.
    EXPECT_EQ(out, "a,,b");

    std::string line = "first\nsecond";
    DelEnter(line);
    EXPECT_EQ(line, "first");
}

TEST(PmFunctions, AxisSpacingTexts) {
    struct ToText {
        std::vector<double> spans;
        const char* text;
    };
    // Only neighbouring equal spans are joined, and a count of one is left out.
    for (const ToText& c : {ToText{{6.5, 6.5, 6.5, 8}, "6.500*3,8.000"}, ToText{{5}, "5.000"},
                            ToText{{7, 7}, "7.000*2"}, ToText{{1, 2, 2}, "1.000,2.000*2"}}) {
        std::string out;
        EXPECT_EQ(ZhouXianToString(c.spans, out), 1);
        EXPECT_EQ(out, c.text);
    }
    std::string none = "kept";
    EXPECT_EQ(ZhouXianToString({}, none), 0);

    struct FromText {
        const char* text;
        int result;
        std::vector<double> spans;
    };
    // A marker value: a refused text must leave the caller's list exactly like this.
    const std::vector<double> before = {42};
    // The limit applies to the total number of spans: 5000 + 5001 = 10001 is refused, while 10000
    // in one item is taken. A zero count is valid and gives an empty list, and empty items and
    // doubled stars are skipped.
    const FromText cases[] = {
        {"6.5*3, 8", 1, {6.5, 6.5, 6.5, 8}},
        {"3*0", 1, {}},
        {"4", 1, {4}},
        {"  ", 0, before},
        {"2,,3**2", 1, {2, 3, 3}},
        {"1*1000000000", 0, before},  // a billion spans: refused, unchanged
        {"1000000000*1", 1, {1e9}},   // one span of that length
        {"1*5000,2*5001", 0, before},
        {"1*10000", 1, std::vector<double>(10000, 1.0)},
    };
    for (const FromText& c : cases) {
        std::vector<double> spans = before;
        EXPECT_EQ(StringToZhouXian(c.text, spans), c.result) << c.text;
        EXPECT_EQ(spans, c.spans) << c.text;
    }
}

}  // namespace number_lists_test
