// The watch over number fields that are not finite.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calcframe/field_scan.h"
#include "calcframe/line_reader.h"
#include "calcframe/load_fault.h"
#include "calcframe/text_file.h"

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

// A refusal of a number that is not finite names its line, as the count
// refusals do; only a watch over no file cannot.
TEST(NonFiniteLineNamed, RefusalNamesTheLineOfTheField) {
    const struct {
        const char* bytes;
        const char* fault;
    } cases[] = {{"1,2\nnan,3\n4,5\n", "第2行的数值“nan”不是有限数"},
                 {"## note\n1,2\n3,1e999\n", "第3行的数值“1e999”不是有限数"},
                 {"inf,1", "第1行的数值“inf”不是有限数"},  // the last line without its end
                 {"1,2\n3,4\n", ""}};
    for (const auto& c : cases) {
        auto file = calcframe::TextFile::FromBytes(c.bytes);
        const std::string fault = calcframe::WatchedReadFault(*file, [&] {
            std::string line;
            double a = 0, b = 0;
            while (fgets_skip_comment(line, 100, file.get()) != 0) calcframe::vsscanf(line, "%lf,%lf", &a, &b);
            return true;
        });
        EXPECT_EQ(fault, c.fault) << c.bytes;
    }
    calcframe::NonFiniteWatch unwatched;
    double d = 0;
    calcframe::vsscanf("nan", "%lf", &d);
    EXPECT_EQ(calcframe::NonFiniteText(unwatched), "数值“nan”不是有限数");
}

}  // namespace non_finite_watch_test
