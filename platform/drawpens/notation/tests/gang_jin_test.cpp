/*
 * Checks the rebar notation from both sides: fixed texts with known fields and areas, and
 * generated objects that must survive printing and parsing. Other tests cover refused texts, blank
 * texts and the preset kind, grade and per-metre flag that steer the parser. Random texts then
 * check that parsing ends in 1 or -1, and that -1 changes nothing.
 */
#include "drawpens/gang_jin.h"

#include <gtest/gtest.h>
#include <winport/crt.h>
#include <winport/encoding.h>

namespace {

// One text with the fields, area and printed form expected from it. The printed form can differ
// from the text: "4C20" comes back as "4E20", and blanks are gone.
struct ParseCase {
    const char* text;
    GANGJIN_TYPE kind;
    int grade;
    int n1;
    double d1, s1;
    int n2;
    double d2, s2;
    double area;
    const char* printed;
};

TEST(NotationParse, Table) {
    const ParseCase cases[] = {
        {"D14@100", GJ_SPACED, 2, 0, 14, 100, 0, 0, 0, 1539.38, "D14@100"},
        {"4D20+2D18", GJ_COUNTED, 2, 4, 20, 0, 2, 18, 0, 1765.58, "4D20+2D18"},
        {"d8@200(2)", GJ_STIRRUP, 1, 2, 8, 200, 0, 0, 0, 502.65, "d8@200(2)"},
        {"4C20", GJ_COUNTED, 3, 4, 20, 0, 0, 0, 0, 1256.64, "4E20"},
        {"4T20", GJ_COUNTED, 3, 4, 20, 0, 0, 0, 0, 1256.64, "4E20"},
        {" 3 K 12.7 ", GJ_COUNTED, 7, 3, 12.7, 0, 0, 0, 0, 380.03, "3K12.7"},
        {"D12@150+D10@150", GJ_SPACED, 2, 0, 12, 150, 0, 10, 150, 1277.58, "D12@150+D10@150"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CGangJin g;
        ASSERT_EQ(g.FromString(c.text), 1);
        EXPECT_EQ(g.m_nType, c.kind);
        EXPECT_EQ(g.m_nGrade, c.grade);
        EXPECT_EQ(g.n1, c.n1);
        EXPECT_DOUBLE_EQ(g.d1, c.d1);
        EXPECT_DOUBLE_EQ(g.s1, c.s1);
        EXPECT_EQ(g.n2, c.n2);
        EXPECT_DOUBLE_EQ(g.d2, c.d2);
        EXPECT_DOUBLE_EQ(g.s2, c.s2);
        // The table gives areas to two decimals, hence the tolerance. For the last row, 113.10 *
        // 1000 / 150 + 78.54 * 1000 / 150 = 1277.58.
        EXPECT_NEAR(g.Area(), c.area, 0.01);
        EXPECT_EQ(g.ToString(0), c.printed);
    }
}

TEST(NotationParse, SymbolCodePoints) {
    const struct {
        unsigned char byte;
        int grade;
    } symbols[] = {{0x82, 1}, {0x83, 2}, {0x8B, 3}};
    for (const auto& s : symbols) {
        CGangJin g;
        const std::string text = std::string("4").append(winport::SymbolText(s.byte)).append("25");
        ASSERT_EQ(g.FromString(text), 1);
        EXPECT_EQ(g.m_nGrade, s.grade);
        EXPECT_EQ(g.ToString(1), text);
        EXPECT_EQ(g.n1, 4);
        EXPECT_EQ(g.d1, 25);
    }
}

TEST(NotationParse, RejectsAndLeavesTheObject) {
    CGangJin g;
    ASSERT_EQ(g.FromString("2D16"), 1);
    const CGangJin before = g;
    // The texts break different rules: an unknown letter, a missing diameter or count, mixed
    // forms, legs beside a second group, two grades, zero spacing or legs, a fractional or too
    // large count, a dangling '+', and bytes that are not UTF-8.
    for (const char* bad : {"4X", "@@", "4D", "D20", "4D20+D14@100", "D14@100(2)+D12@100", "4D20+2E18",
                            "d8@0", "d8@200(0)", "1.5D20", "99999999D20", "4D20+", "\xff\xfe"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(g.FromString(bad), -1);
        EXPECT_EQ(g, before);
    }
    EXPECT_EQ(g.FromString(std::string("4D20\0junk", 9)), 1);  // the C string ends at the zero
}

TEST(NotationParse, EmptyTextHasNoBars) {
    CGangJin g;
    ASSERT_EQ(g.FromString("4D20"), 1);
    // A null pointer counts as empty text, not as an error.
    for (const char* blank : {"", "   ", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(g.FromString(blank), 1);
        EXPECT_EQ(g.Area(), 0.0);
        EXPECT_EQ(g.ToString(0), "");
    }
}

TEST(NotationParse, PresetKindAndGradeStay) {
    CGangJin stirrup;
    // The kind is set before parsing because "10@150" alone would otherwise become GJ_SPACED.
    stirrup.m_nType = GJ_STIRRUP;
    stirrup.m_nGrade = 1;
    ASSERT_EQ(stirrup.FromString("10@150"), 1);  // no grade, no legs
    EXPECT_EQ(stirrup.m_nType, GJ_STIRRUP);
    EXPECT_EQ(stirrup.m_nGrade, 1);
    EXPECT_EQ(stirrup.ToString(0), "d10@150");

    CGangJin slab;  // slab bars counted per metre
    slab.m_bPerMetre = true;
    slab.n1 = 8;
    slab.d1 = 12;
    EXPECT_EQ(slab.ToString(0), "D12@125");
    EXPECT_NEAR(slab.Area(), 904.78, 0.01);
    ASSERT_EQ(slab.FromString("D12@200"), 1);
    EXPECT_EQ(slab.m_nType, GJ_COUNTED);
    // 1000 / 200 = 5 bars; the flag keeps the kind counted though the text has a spacing.
    EXPECT_EQ(slab.n1, 5);
}

TEST(NotationParse, RemoveSecond) {
    CGangJin g;
    ASSERT_EQ(g.FromString("4D20+2D18"), 1);
    g.RemoveSecond();
    EXPECT_EQ(g.ToString(0), "4D20");
}

// Random texts from the notation's characters and arbitrary bytes: a clean
// status, and a refused text leaves the object as it was.
TEST(NotationFuzz, EveryTextGivesACleanStatus) {
    winport::WinRandom rnd(11);
    // Mixes valid characters with an X, stray bytes and the bytes of a symbol, which are drawn one
    // at a time, so malformed UTF-8 is common.
    const std::string alphabet = "0123456789.@()+ dDEFGHKACTX\xff\x80" + winport::SymbolText(0x83);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const int n = rnd.Next() % 14;
        for (int k = 0; k < n; ++k) text += alphabet[static_cast<std::size_t>(rnd.Next()) % alphabet.size()];
        CGangJin g;
        // Values unlike the defaults, so a refused text that reset a field would show up in the
        // comparison.
        g.m_nGrade = 5;
        g.n1 = 3;
        g.d1 = 16;
        const CGangJin before = g;
        const int rc = g.FromString(text);
        ASSERT_TRUE(rc == 1 || rc == -1) << text;
        if (rc == -1) {
            EXPECT_EQ(g, before) << text;
        } else {
            EXPECT_GE(g.Area(), 0.0) << text;
        }
    }
}

// Generated bars print and parse back to the same object, in letters and
// in symbols.
TEST(NotationProperty, PrintThenParseRoundTrips) {
    winport::WinRandom rnd(7);
    const double diameters[] = {6, 8, 12.7, 14, 20, 25, 32};
    for (int i = 0; i < 2000; ++i) {
        CGangJin x;
        x.m_nType = static_cast<GANGJIN_TYPE>(rnd.Next() % 3);
        x.m_nGrade = rnd.Next() % 8;
        // Stirrups get no second group, since the parser refuses legs beside one.
        const bool two = x.m_nType != GJ_STIRRUP && rnd.Next() % 2;
        x.d1 = diameters[rnd.Next() % 7];
        if (x.m_nType == GJ_COUNTED) {
            // Counts start at 1 because ToString leaves out a group with a count of 0.
            x.n1 = 1 + rnd.Next() % 12;
            if (two) {
                x.n2 = 1 + rnd.Next() % 12;
                x.d2 = diameters[rnd.Next() % 7];
            }
        } else {
            // Whole spacings from 50 to 340, as "%.0f" would lose a fraction.
            x.s1 = 50 + 10 * (rnd.Next() % 30);
            // At least one leg: without "(n)" the text would parse as plain spaced bars.
            if (x.m_nType == GJ_STIRRUP) x.n1 = 1 + rnd.Next() % 6;
            if (two) {
                x.d2 = diameters[rnd.Next() % 7];
                x.s2 = 50 + 10 * (rnd.Next() % 30);
            }
        }
        for (int m : {0, 1}) {
            // A fresh object, so kind and grade must come from the text alone.
            CGangJin y;
            const std::string text = x.ToString(m);
            ASSERT_EQ(y.FromString(text), 1) << text;
            EXPECT_EQ(y, x) << text;
        }
    }
}

}  // namespace
