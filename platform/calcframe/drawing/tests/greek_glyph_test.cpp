// Every Greek letter draws the glyph it names: the stroke source records the
// Hershey glyph each letter was converted from (capitals 527-550, small
// letters 627-650, both in alphabet order), and greek(x) of a formula
// reaches the letter of its Symbol-font key.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <winport/encoding.h>

#include "calcframe/formula.h"
#include "calcframe/shape_font.h"

namespace {

struct GreekLetter {
    const char* utf8;
    char32_t capital;  // its capital's code point; the small letter is + 0x20
    int hershey;       // Hershey number of the capital; the small letter is + 100
};

constexpr GreekLetter kAlphabet[] = {
    {"Αα", 0x391, 527}, {"Ββ", 0x392, 528}, {"Γγ", 0x393, 529}, {"Δδ", 0x394, 530},
    {"Εε", 0x395, 531}, {"Ζζ", 0x396, 532}, {"Ηη", 0x397, 533}, {"Θθ", 0x398, 534},
    {"Ιι", 0x399, 535}, {"Κκ", 0x39A, 536}, {"Λλ", 0x39B, 537}, {"Μμ", 0x39C, 538},
    {"Νν", 0x39D, 539}, {"Ξξ", 0x39E, 540}, {"Οο", 0x39F, 541}, {"Ππ", 0x3A0, 542},
    {"Ρρ", 0x3A1, 543}, {"Σσ", 0x3A3, 544}, {"Ττ", 0x3A4, 545}, {"Υυ", 0x3A5, 546},
    {"Φφ", 0x3A6, 547}, {"Χχ", 0x3A7, 548}, {"Ψψ", 0x3A8, 549}, {"Ωω", 0x3A9, 550},
};

// The source line of a code point: its Hershey number (0 when the line has
// none) and its number of strokes (-1 when there is no line).
struct SourceGlyph {
    int hershey = 0;
    int strokes = -1;
};

SourceGlyph FindSource(char32_t cp) {
    char key[8];
    std::snprintf(key, sizeof key, "U%04X ", static_cast<unsigned>(cp));
    std::istringstream in{std::string(calcframe::BuiltinStrokeSource())};
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(key, 0) != 0) continue;
        SourceGlyph glyph;
        const auto h = line.find(" H");
        if (h != std::string::npos) glyph.hershey = std::atoi(line.c_str() + h + 2);
        glyph.strokes = 0;
        for (char c : line) glyph.strokes += c == '|';
        return glyph;
    }
    return {};
}

std::string Utf8Of(char32_t cp) {
    std::string s;
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
    return s;
}

int HersheyOfLetter(const std::string& utf8) {
    for (const GreekLetter& l : kAlphabet)
        for (int small = 0; small < 2; ++small)
            if (Utf8Of(l.capital + 0x20 * small) == utf8) return l.hershey + 100 * small;
    return 0;
}

TEST(GreekGlyph, EveryLetterIsConvertedFromItsOwnHersheyGlyph) {
    for (const GreekLetter& l : kAlphabet)
        for (int small = 0; small < 2; ++small) {
            const char32_t cp = l.capital + 0x20 * small;
            const SourceGlyph glyph = FindSource(cp);
            EXPECT_EQ(glyph.hershey, l.hershey + 100 * small) << Utf8Of(cp);
            EXPECT_GT(glyph.strokes, 0) << Utf8Of(cp) << " has no strokes";
        }
}

TEST(GreekGlyph, EveryLetterHasStrokesInTheBigFont) {
    CShx font;
    font.m_fHzHeight = 96.0f;
    calcframe::CompileStrokeFont(calcframe::BuiltinStrokeSource(), font, true);
    for (const GreekLetter& l : kAlphabet)
        for (int small = 0; small < 2; ++small) {
            const std::string letter = Utf8Of(l.capital + 0x20 * small);
            const std::string gbk = winport::Utf8ToGbk(letter).text;
            ASSERT_EQ(gbk.size(), 2u) << letter;
            const int offset = font.HzOffset(static_cast<unsigned char>(gbk[0]), static_cast<unsigned char>(gbk[1]));
            ASSERT_GE(offset, 0) << letter;
            int drawn = 0;
            calcframe::WalkShape(font.m_cHzShapes, offset, [&](float, float, bool down) { drawn += down; });
            EXPECT_GT(drawn, 0) << letter;
        }
}

TEST(GreekGlyph, FormulaKeysReachTheirLetters) {
    const std::pair<char, const char*> keys[] = {
        {'a', "α"}, {'b', "β"}, {'c', "χ"}, {'d', "δ"}, {'e', "ε"}, {'f', "φ"}, {'g', "γ"},
        {'h', "η"}, {'i', "ι"}, {'k', "κ"}, {'l', "λ"}, {'m', "μ"}, {'n', "ν"}, {'o', "ο"},
        {'p', "π"}, {'q', "θ"}, {'r', "ρ"}, {'s', "σ"}, {'t', "τ"}, {'u', "υ"}, {'w', "ω"},
        {'x', "ξ"}, {'y', "ψ"}, {'z', "ζ"}, {'F', "Φ"}, {'C', "Χ"}, {'Q', "Θ"}, {'W', "Ω"},
    };
    for (const auto& [key, letter] : keys) {
        const std::string got = calcframe::FormulaGreekLetter(key);
        EXPECT_EQ(got, letter) << key;
        // The glyph the formula draws is the letter's own.
        EXPECT_EQ(FindSource(static_cast<char32_t>(((static_cast<unsigned char>(got[0]) & 0x1F) << 6) |
                                                   (static_cast<unsigned char>(got[1]) & 0x3F)))
                      .hershey,
                  HersheyOfLetter(letter))
            << key;
    }
    EXPECT_EQ(calcframe::FormulaGreekLetter('1'), "1");
}

}  // namespace
