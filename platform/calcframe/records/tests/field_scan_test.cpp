/*
 * Checks how a text line is cut at commas and its fields are converted into typed targets, with a
 * return value that counts the fields stored. Unlike C's sscanf, vsscanf goes on to the next field
 * after one it cannot read. Two other readers take one value per call: sscanf_next keeps its place
 * between calls until sscanf_next_begin resets it, while read_one_unit_from_string shortens the
 * caller's string_view.
 */
#include <gtest/gtest.h>

#include "calcframe/field_scan.h"
#include "test_support.h"

using calcframe::vsscanf;

TEST(CfRecFieldScan, IntegerFields) {
    struct Case {
        const char* line;
        int expectCount;
        int a, b, c;
    };
    // In the fourth row the x after 5 is dropped and the blank last field counts as 0, which makes
    // three. In the last row 1.9 is cut to 1, -2e3 stops at the e and gives -2, and the number too
    // large for an int is clamped.
    const Case cases[] = {
        {"1,,3", 3, 1, 0, 3},       // an empty field gives 0 and counts
        {"1,2", 2, 1, 2, -7},       // an absent field keeps its target
        {"abc,2", 1, -7, 2, -7},    // unparsable text keeps its target
        {" 4 , 5x,  \r\n", 3, 4, 5, 0},
        {"", 0, -7, -7, -7},        // an empty line has no fields
        {"\n", 0, -7, -7, -7},
        {"1.9,-2e3,99999999999", 3, 1, -2, 2147483647},
    };
    for (const Case& c : cases) {
        // The value -7 marks an untouched target, so a skipped field can be told from one read as
        // 0.
        int a = -7, b = -7, d = -7;
        EXPECT_EQ(vsscanf(c.line, "%d,%d,%d", &a, &b, &d), c.expectCount) << c.line;
        EXPECT_EQ(a, c.a) << c.line;
        EXPECT_EQ(b, c.b) << c.line;
        EXPECT_EQ(d, c.c) << c.line;
    }
}

TEST(CfRecFieldScan, WidthsAreIgnoredAndFloatsRoundToFloat) {
    float a = 0, b = 0;
    int c = 0;
    // C's scanf has no precision such as .3; passing over it lets a format written for printf
    // serve for reading too.
    EXPECT_EQ(vsscanf("  1.000,   2.500, 3", "%8.3f,%8.3f,%2d", &a, &b, &c), 3);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.5f);
    EXPECT_EQ(c, 3);

    float f = 0;
    double g = 0, lf = 0;
    // Here %g fills a double, where C's scanf would take a float. 0.1 differs between the two
    // types, so the comparisons catch a mix-up.
    EXPECT_EQ(vsscanf("0.1,0.1,0.1", "%f,%g,%lf", &f, &g, &lf), 3);
    EXPECT_EQ(f, 0.1f);
    EXPECT_EQ(g, 0.1);
    EXPECT_EQ(lf, 0.1);
}

TEST(CfRecFieldScan, TextStopsOnlyAtAComma) {
    std::string a, b;
    EXPECT_EQ(vsscanf("a b,c", "%s,%s", &a, &b), 2);
    EXPECT_EQ(a, "a b");
    EXPECT_EQ(b, "c");

    std::string name = "kept";
    // A %* field is passed over without being stored or counted, so three fields give 1.
    EXPECT_EQ(vsscanf("x,名称,y", "%*,%s,%*", &name), 1);
    EXPECT_EQ(name, "名称");
    // The trailing comma opens a second, empty field, which counts and replaces the old "c" in b.
    EXPECT_EQ(vsscanf("  lead,", "%s,%s", &a, &b), 2);
    EXPECT_EQ(a, "lead");
    EXPECT_EQ(b, "");
}

TEST(CfRecFieldScan, FormatCommasWithoutConversionSkipFields) {
    double v = 0;
    // Each comma in the format moves on one field, so five of them lead to the sixth.
    EXPECT_EQ(vsscanf(",,,,,1.5", ",,,,,%g", &v), 1);
    EXPECT_EQ(v, 1.5);
    int n = 0;
    EXPECT_EQ(vsscanf("VARSTORE,12\n", "VARSTORE,%d\n", &n), 1);
    EXPECT_EQ(n, 12);
    int x = 0, y = 0;
    EXPECT_EQ(vsscanf("1,2,3", "%d,,%d", &x, &y), 2);
    EXPECT_EQ(y, 3);
}

TEST(CfRecFieldScan, NumbersUseTheCLocale) {
    // German writes the decimal mark as a comma, so a conversion that followed the current locale
    // would stop after the 1.
    cfrec_test::LocaleScope german("de_DE.UTF-8");
    if (!german.ok()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    double v = 0;
    EXPECT_EQ(vsscanf("1.500000", "%g", &v), 1);
    EXPECT_EQ(v, 1.5);
}

TEST(CfRecFieldScan, NextValueSeparatedByCommasOrBlanks) {
    const std::string text = "0.3  12,4.5 ,\t6\n";
    double values[5] = {-1, -1, -1, -1, -1};
    sscanf_next_begin();
    int i = 0;
    while (i < 5 && sscanf_next(text, "%lf", &values[i]) == 1) ++i;
    // The mixed run of blank, comma and tab before the 6 is one separator; otherwise an empty
    // value would raise the count to 5.
    EXPECT_EQ(i, 4);
    EXPECT_EQ(values[0], 0.3);
    EXPECT_EQ(values[1], 12);
    EXPECT_EQ(values[2], 4.5);
    EXPECT_EQ(values[3], 6);
    EXPECT_EQ(values[4], -1);

    sscanf_next_begin();  // a fresh start reads from the beginning again
    int first = 0;
    EXPECT_EQ(sscanf_next(text, "%d", &first), 1);
    EXPECT_EQ(first, 0);
}

TEST(CfRecFieldScan, ReadOneUnitFromString) {
    std::string_view p = "3, 5,-2,,7";
    std::vector<int> got;
    int v = 0;
    while (read_one_unit_from_string(p, &v)) got.push_back(v);
    // Each call takes one unit off the front of p, which ends the loop. The empty unit between two
    // commas gives 0, whereas a string of blanks alone gives no unit.
    EXPECT_EQ(got, (std::vector<int>{3, 5, -2, 0, 7}));
    std::string_view empty = "  ";
    EXPECT_EQ(read_one_unit_from_string(empty, &v), 0);
}
