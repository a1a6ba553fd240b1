// A number field not taken whole is noted while a watch is alive.

#include <string>

#include <gtest/gtest.h>

#include <calcframe/field_scan.h>

namespace {

TEST(CfPartialField, NotesWhatANumberWouldLoseAndOnlyThat) {
    const struct {
        const char* line;
        const char* noted;
    } cases[] = {
        {"1e308,2.5", "1e308"}, {"1.5,2.5", "1.5"}, {"nan,2.5", "nan"}, {"99999999999,2.5", "99999999999"},
        {"7,2.5x", "2.5x"},     {" 7 , 2.5 \r\n", ""}, {"-3,1e3", ""}, {",2.5", ""},
    };
    for (const auto& c : cases) {
        int whole = 0;
        double real = 0;
        calcframe::PartialFieldWatch watch;
        calcframe::vsscanf(c.line, "%d,%lf", &whole, &real);
        EXPECT_EQ(watch.First(), c.noted) << c.line;
    }
    // Without a watch nothing is noted, and the scan is as it always was.
    int whole = 0;
    EXPECT_EQ(calcframe::vsscanf("1e308", "%d", &whole), 1);
    EXPECT_EQ(whole, 1);
}

}  // namespace
