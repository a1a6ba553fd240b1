/*
 * Checks printf-style formatting and number parsing that must not depend on the process locale.
 * Format picks the conversion from the format string but adapts to the type of the argument it
 * gets, so mismatches have defined results. Parsing comes in two kinds: the loose functions read a
 * leading number and ignore the rest, while ParseDouble and ParseInt accept only a complete number
 * and report success separately.
 */
#include "winport/format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace {

using winport::Format;

TEST(FormatTest, ConversionsFlagsWidthsAndPrecisions) {
    // Four bytes in GBK but six in UTF-8, which shows what widths are measured in: %-6s adds two
    // spaces, and %.3s keeps one character because a third byte would split the second.
    const std::string name = "沉箱";
    // Mismatched arguments are converted: %d cuts 2.9 to 2 and holds 1e300 at the largest 64-bit
    // value, and %s prints a number. A negative width taken from * means left alignment, so -4
    // with 7 gives "7" and three spaces.
    const struct {
        std::string actual;
        std::string expected;
    } cases[] = {
        {Format("%f", 1.5), "1.500000"},
        {Format("%.2f", 2.345), "2.35"},
        {Format("%8.3f|", -1.0), "  -1.000|"},
        {Format("%05.1f", 2.26), "002.3"},
        {Format("%+.1F", 3.0), "+3.0"},
        {Format("%e", 12345.678), "1.234568e+04"},
        {Format("%.2E", 0.000123), "1.23E-04"},
        {Format("%g %g %g", 0.0001, 1e-5, 123456789.0), "0.0001 1e-05 1.23457e+08"},
        {Format("%G|%#g", 1e-10, 1.0), "1E-10|1.00000"},
        {Format("%d|%i|%5d|%-5d|%05d", 42, -7, 42, 42, -42), "42|-7|   42|42   |-0042"},
        {Format("% d|%+d", 5, 5), " 5|+5"},
        {Format("%u %x %X %o %#x", 300u, 255, 255, 8, 255), "300 ff FF 10 0xff"},
        {Format("%x|%u", -1, -1), "ffffffff|4294967295"},
        {Format("%llx", -1LL << 40), "ffffff0000000000"},
        {Format("%ld %lld %hd %I64d %lf", 1L, 2LL, 3, 4LL, 0.5), "1 2 3 4 0.500000"},
        {Format("%c%c", 'o', 107), "ok"},
        {Format("[%s] [%6s] [%-6s] [%.2s]", "ab", "ab", "ab", "abc"), "[ab] [    ab] [ab    ] [ab]"},
        {Format("%s=%d", std::string("L"), 3), "L=3"},
        {Format("%-6s|%.3s|", name, name), "沉箱  |沉|"},  // widths count GBK bytes
        {Format("%d %d %d", 2.9, -2.9, 1e300), "2 -2 9223372036854775807"},
        {Format("%f %.1f", 3, 2LL), "3.000000 2.0"},
        {Format("%s %s", 2.5, 7), "2.5 7"},
        {Format("%*d|%-*d|%.*f", 4, 7, 3, 1, 2, 3.14159), "   7|1  |3.14"},
        {Format("%*d", -4, 7), "7   "},
        {Format("100%% %d%%", 5), "100% 5%"},
        {Format("%d %d", 1), "1 "},  // a missing argument formats as empty
        {Format("%d", 1, 2), "1"},
        {Format("%y %", 1), "%y %"},  // unknown conversions stay as written
        {Format("x"), "x"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// Switches the whole process to German number format for its lifetime. active() tells whether the
// locale exists on this machine; if not, nothing was changed.
class GermanLocale {
public:
    // The name is copied into a string because a later setlocale call may overwrite the buffer it
    // points to.
    GermanLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~GermanLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    bool active() const { return active_; }

private:
    std::string previous_;
    bool active_ = false;
};

TEST(FormatTest, UsesTheCLocaleUnderAGermanProcessLocale) {
    GermanLocale german;
    if (!german.active()) GTEST_SKIP() << "locale de_DE.UTF-8 is not installed (scripts/setup.sh generates it)";
    char native[32];
    // Proves that the German locale is really in force; without this the checks below could pass
    // under any locale.
    std::snprintf(native, sizeof native, "%.1f", 1.5);
    ASSERT_STREQ(native, "1,5") << "the German locale should use a decimal comma";

    EXPECT_EQ(Format("%f", 1.5), "1.500000");
    EXPECT_EQ(Format("%g|%e|%s", 0.25, 1.5, 2.5), "0.25|1.500000e+00|2.5");
    EXPECT_DOUBLE_EQ(winport::Atof("1.5"), 1.5);
    double value = 0;
    EXPECT_TRUE(winport::ParseDouble("2.75", value));
    EXPECT_DOUBLE_EQ(value, 2.75);
    EXPECT_FALSE(winport::ParseDouble("2,75", value));

    // Other threads format in the C locale too, while this one stays German.
    std::vector<std::thread> threads;
    // The vector has its full size before the threads start, and each thread writes only its own
    // element, so no lock is needed.
    std::vector<std::string> results(4);
    for (std::size_t i = 0; i < results.size(); ++i) {
        threads.emplace_back([&results, i] {
            for (int n = 0; n < 200; ++n) results[i] = Format("%.3f", 0.5 + static_cast<double>(i));
        });
    }
    // Joining comes before the results are read, since until then a thread may still be writing.
    for (auto& t : threads) t.join();
    // Thread 2 formats 0.5 + 2 and must get "2.500", the same text as its index followed by
    // ".500".
    for (std::size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i], Format("%d.500", i));
    // Format must also leave the locale as it found it, so native output still has the comma.
    std::snprintf(native, sizeof native, "%.1f", 1.5);
    EXPECT_STREQ(native, "1,5");
}

TEST(ParseTest, NumbersInTheCLocale) {
    char* end = nullptr;
    const char* text = "  -12.5e1xyz";
    // Leading blanks are skipped and the exponent counts: -12.5e1 is -125. The end pointer is left
    // on the first character that is not part of the number.
    EXPECT_DOUBLE_EQ(winport::StrToDouble(text, &end), -125.0);
    EXPECT_STREQ(end, "xyz");
    const char* hex = "ff,";
    EXPECT_EQ(winport::StrToLong(hex, &end, 16), 255);
    EXPECT_STREQ(end, ",");
    EXPECT_EQ(winport::StrToLong("abc", &end), 0);

    // Atoi stops at the first character that is not a digit, so "1e3" is 1 where Atof reads 1000.
    // A value too large for int is held at 2147483647.
    const struct {
        const char* text;
        double atof;
        int atoi;
    } loose[] = {
        {"1.5", 1.5, 1},
        {"  -3.25m", -3.25, -3},
        {"abc", 0, 0},
        {"", 0, 0},
        {"1e3", 1000, 1},
        {"+7", 7, 7},
        {"99999999999", 99999999999.0, 2147483647},
    };
    for (const auto& c : loose) {
        EXPECT_DOUBLE_EQ(winport::Atof(c.text), c.atof) << c.text;
        EXPECT_EQ(winport::Atoi(c.text), c.atoi) << c.text;
    }

    // Blanks around the number are allowed, but anything else left over is an error, as are an
    // empty text, an overflow such as 1e999 and "nan".
    const struct {
        const char* text;
        bool ok;
        double value;
    } doubles[] = {
        {"1.5", true, 1.5}, {" 2.5e-3 ", true, 0.0025}, {"-0", true, 0},     {"1.5x", false, 0}, {"", false, 0},
        {"  ", false, 0},   {"1,5", false, 0},          {"1e999", false, 0}, {"nan", false, 0},
    };
    for (const auto& c : doubles) {
        double value = -1;
        EXPECT_EQ(winport::ParseDouble(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }

    // The limits are exact: 2147483648 is one too many, while -2147483648 still fits. The expected
    // value is written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
    const struct {
        const char* text;
        bool ok;
        int value;
    } ints[] = {
        {"42", true, 42}, {" -7 ", true, -7}, {"+3", true, 3},          {"4.0", false, 0},
        {"", false, 0},   {"x1", false, 0},   {"2147483648", false, 0}, {"-2147483648", true, -2147483647 - 1},
    };
    for (const auto& c : ints) {
        int value = -1;
        EXPECT_EQ(winport::ParseInt(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

}  // namespace
