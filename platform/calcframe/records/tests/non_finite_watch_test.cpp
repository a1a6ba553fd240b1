// The watch over number fields that are not finite.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calcframe/field_scan.h"

namespace non_finite_watch_test {

TEST(NonFiniteWatch, NotesTheFirstFieldThatIsNotFinite) {
    struct Case {
        const char* line;
        const char* first;  // "" for none
    };
    const Case cases[] = {
        {"1.5,2,3e10", ""},
        {"nan,1,2", "nan"},
        {"1, -inf ,2", "-inf"},
        {"1,1e999,nan", "1e999"},
        {"1,2,1e39", "1e39"},  // beyond float, into a float
    };
    for (const Case& c : cases) {
        calcframe::NonFiniteWatch watch;
        double d = 0;
        float f = 0;
        calcframe::vsscanf(c.line, "%lf,%lf,%f", &d, &d, &f);
        EXPECT_EQ(watch.First(), c.first) << c.line;
    }
    {
        // A text field is text, whatever it spells.
        calcframe::NonFiniteWatch watch;
        std::string text;
        calcframe::vsscanf("inf", "%s", &text);
        EXPECT_EQ(watch.First(), "");
    }
    // Beyond float: infinity, not an undefined conversion.
    float f = 0;
    calcframe::vsscanf("-1e39", "%f", &f);
    EXPECT_TRUE(std::isinf(f) && f < 0);

    // Nested watches: the inner one notes; none noted outside any watch.
    double d = 0;
    calcframe::vsscanf("nan", "%lf", &d);
    calcframe::NonFiniteWatch outer;
    {
        calcframe::NonFiniteWatch inner;
        calcframe::vsscanf("inf", "%lf", &d);
        EXPECT_EQ(inner.First(), "inf");
    }
    EXPECT_EQ(outer.First(), "");
    calcframe::vsscanf("nan", "%lf", &d);
    EXPECT_EQ(outer.First(), "nan");
}

// An int field holds whole numbers of an int's range: a field no int holds
// is noted, not read as its leading digits ("1e308" as 1) or clamped.
TEST(NonFiniteIntField, NumbersNoIntHoldsAreNoted) {
    const struct {
        const char* field;
        const char* first;
    } cases[] = {{"1e308", "1e308"}, {"nan", "nan"}, {"-inf", "-inf"}, {"99999999999", "99999999999"},
                 {"1000000000", ""},  {"-1", ""},    {"1.000000", ""},  {" 12 ", ""}};
    for (const auto& c : cases) {
        calcframe::NonFiniteWatch watch;
        int n = 7;
        calcframe::vsscanf(c.field, "%d", &n);
        EXPECT_EQ(watch.First(), c.first) << c.field;
    }
}

}  // namespace non_finite_watch_test
