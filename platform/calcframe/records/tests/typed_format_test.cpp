/*
 * Checks printf-style formatting that takes its arguments by type: each conversion uses up the
 * next argument, and one that finds none is copied as text.
 */
#include <gtest/gtest.h>

#include "calcframe/typed_format.h"
#include "test_support.h"

using calcframe::FormatTyped;

TEST(CfRecTypedFormat, ConvertsTypedArguments) {
    EXPECT_EQ(FormatTyped("%d,%d", 3, 4), "3,4");
    EXPECT_EQ(FormatTyped("%f", 1.5), "1.500000");
    EXPECT_EQ(FormatTyped("%8.3f|%-4d|", 2.5f, 7), "   2.500|7   |");
    // The star takes 4 as the width, then 7 is the value.
    EXPECT_EQ(FormatTyped("%*d", 4, 7), "   7");
    EXPECT_EQ(FormatTyped("%s=%s", std::string("a"), "名称"), "a=名称");
    EXPECT_EQ(FormatTyped("100%%"), "100%");
    EXPECT_EQ(FormatTyped("%15.5e", 12345.678), "    1.23457e+04");
}

TEST(CfRecTypedFormat, ConversionWithoutArgumentIsWrittenLiterally) {
    EXPECT_EQ(FormatTyped("%d and %d", 1), "1 and %d");
    EXPECT_EQ(FormatTyped("%s%s%n"), "%s%s%n");
    EXPECT_EQ(FormatTyped("%*d", 5), "%*d");  // the width used the only argument
    EXPECT_EQ(FormatTyped("50% off"), "50% off");
    EXPECT_EQ(FormatTyped("end %"), "end %");
}

TEST(CfRecTypedFormat, UsesTheCLocaleUnderAGermanLocale) {
    // The German locale writes a decimal comma, so formatting that followed it would give
    // "1,500000".
    cfrec_test::LocaleScope german("de_DE.UTF-8");
    if (!german.ok()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(FormatTyped("%f", 1.5), "1.500000");
}
