/*
 * Turns rebar notation into CGangJin fields and back, and works out steel area from them.
 * FromString strips blanks, lets Scanner read one or two Groups, then checks that the groups fit
 * together before choosing a kind. The kind depends on the text and on the m_nType and m_bPerMetre
 * already in the object. ToString and Area read the same fields and skip groups whose numbers are
 * zero.
 */
#include "drawpens/gang_jin.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include <winport/encoding.h>
#include <winport/format.h>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Indexed by grade. GradeOf must read each of these letters back as the same grade, or printed
// text would not parse to the same object.
constexpr char kLetters[] = "AdDEFGHK";  // printed letter of grades 0..7
// Largest count, diameter and spacing a notation may carry.
constexpr double kMaxNumber = 1e6;

// The grade a letter or symbol code point stands for; -1 for none.
int GradeOf(char32_t c) {
    switch (c) {
        case U'A': return 0;
        case U'd': return 1;
        case U'D': return 2;
        case U'E': case U'T': case U'C': return 3;
        case U'F': return 4;
        case U'G': return 5;
        case U'H': return 6;
        case U'K': return 7;
        default: break;
    }
    if (c == winport::SymbolCodePoint(0x82)) return 1;
    if (c == winport::SymbolCodePoint(0x83)) return 2;
    if (c == winport::SymbolCodePoint(0x8B)) return 3;
    return -1;
}

// The text's characters without blanks; nullopt for malformed UTF-8.
std::optional<std::u16string> Characters(std::string_view s) {
    const winport::ConvertedUtf16 wide = winport::Utf8ToUtf16(s);
    if (!wide.lossless) return std::nullopt;
    std::u16string out;
    // Blanks go before scanning, even inside a number, so "1 2D20" reads as 12D20. 0x3000 is the
    // ideographic space.
    for (const char16_t c : wide.text)
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n' && c != 0x3000) out.push_back(c);
    return out;
}

// One scanned group. A spacing or leg count that is present is above zero, so "> 0" tests for it;
// a count may be 0, so it is tested against -1.
struct Group {
    int count = -1;  // absent
    int grade = -1;
    double d = 0;
    double s = -1;   // absent
    int legs = -1;   // absent
};

class Scanner {
public:
    explicit Scanner(const std::u16string& t) : t_(t) {}
    bool AtEnd() const { return pos_ >= t_.size(); }
    // The 0 at the end matches no digit, grade or punctuation, so callers can look ahead without
    // checking AtEnd first.
    char16_t Peek() const { return AtEnd() ? 0 : t_[pos_]; }
    bool Eat(char16_t c) {
        if (Peek() != c) return false;
        ++pos_;
        return true;
    }
    // A decimal number; integerOnly refuses a fraction.
    std::optional<double> Number(bool integerOnly) {
        const std::size_t start = pos_;
        double v = 0;
        while (!AtEnd() && Peek() >= U'0' && Peek() <= U'9') {
            v = v * 10 + (Peek() - U'0');
            // Checked at each digit, so a long run of digits stops early and counts and legs fit
            // an int.
            if (v > kMaxNumber) return std::nullopt;
            ++pos_;
        }
        if (pos_ == start) return std::nullopt;
        if (Peek() == U'.') {
            if (integerOnly) return std::nullopt;
            ++pos_;
            double scale = 0.1;
            const std::size_t fracStart = pos_;
            while (!AtEnd() && Peek() >= U'0' && Peek() <= U'9') {
                v += (Peek() - U'0') * scale;
                scale /= 10;
                ++pos_;
            }
            // A point needs at least one digit after it: "12." is refused.
            if (pos_ == fracStart) return std::nullopt;
        }
        return v;
    }
    // count? grade? diameter (@spacing)? ((legs))?
    std::optional<Group> ParseGroup() {
        Group g;
        if (GradeOf(Peek()) >= 0) {
            g.grade = GradeOf(t_[pos_++]);
            const auto d = Number(false);
            if (!d) return std::nullopt;
            g.d = *d;
        } else {
            // A leading number may be a count or a diameter; only the next character tells. In
            // "4D20" the 4 is followed by a grade, so it is read again as a whole count; in
            // "10@150" the 10 is the diameter.
            const std::size_t start = pos_;
            const auto first = Number(false);
            if (!first) return std::nullopt;
            if (GradeOf(Peek()) >= 0) {
                pos_ = start;  // the first number was a count
                const auto n = Number(true);
                if (!n) return std::nullopt;
                g.count = static_cast<int>(*n);
                g.grade = GradeOf(t_[pos_++]);
                const auto d = Number(false);
                if (!d) return std::nullopt;
                g.d = *d;
            } else {
                g.d = *first;
            }
        }
        // Legs are read only after a spacing. In "4D20(2)" the parenthesis stays unread and
        // FromString refuses the text at its AtEnd check.
        if (Eat(U'@')) {
            const auto s = Number(false);
            if (!s || *s <= 0) return std::nullopt;
            g.s = *s;
            if (Eat(U'(')) {
                const auto n = Number(true);
                if (!n || *n < 1 || !Eat(U')')) return std::nullopt;
                g.legs = static_cast<int>(*n);
            }
        }
        if (g.d <= 0) return std::nullopt;
        return g;
    }

private:
    // Held by reference: the text must outlive the scanner.
    const std::u16string& t_;
    std::size_t pos_ = 0;
};

std::string Diameter(double d) { return winport::Format("%.6g", d); }

std::string GradeText(int grade, int symbols) {
    // Only grades 1 to 3 have a symbol; the others print their letter even when symbols are asked
    // for.
    if (symbols == 1 && grade >= 1 && grade <= 3) {
        static constexpr unsigned char kSymbol[] = {0x82, 0x83, 0x8B};
        return winport::SymbolText(kSymbol[grade - 1]);
    }
    return std::string(1, GangJinGradeLetter(grade));
}

double BarArea(double d) { return kPi * d * d / 4; }

}  // namespace

char GangJinGradeLetter(int grade) { return grade >= 0 && grade <= 7 ? kLetters[grade] : '?'; }

int CGangJin::FromString(const std::string& text) { return FromString(text.c_str()); }

int CGangJin::FromString(const char* text) {
    const auto points = Characters(text ? std::string_view(text) : std::string_view());
    if (!points) return -1;
    // Work happens on a copy that is assigned only on success, so each -1 leaves the object
    // untouched. The copy also carries over the kind, grade and flags that the text may not state.
    CGangJin parsed = *this;
    parsed.n1 = parsed.n2 = 0;
    parsed.d1 = parsed.d2 = parsed.s1 = parsed.s2 = 0;
    if (points->empty()) {
        *this = parsed;
        return 1;
    }
    Scanner scan(*points);
    std::vector<Group> groups;
    // After two groups the loop ends without eating another '+', so a third group fails the AtEnd
    // check. A trailing '+' fails in ParseGroup.
    do {
        const auto g = scan.ParseGroup();
        if (!g) return -1;
        groups.push_back(*g);
    } while (groups.size() < 2 && scan.Eat(U'+'));
    if (!scan.AtEnd()) return -1;

    const Group& a = groups[0];
    const Group* b = groups.size() > 1 ? &groups[1] : nullptr;
    const bool spaced = a.s > 0;
    if (b && (b->s > 0) != spaced) return -1;  // mixed forms
    if (b && (a.legs > 0 || b->legs > 0)) return -1;
    // Either group may name the grade for both: "12@150+D10@150" gives grade 2. With none named,
    // the preset grade stays.
    int grade = a.grade;
    if (b && b->grade >= 0) {
        if (grade >= 0 && grade != b->grade) return -1;  // one grade per notation
        grade = b->grade;
    }
    if (grade >= 0) parsed.m_nGrade = grade;

    if (!spaced) {
        // Without a spacing each group needs a count, so "D20" is refused.
        if (a.count < 0 || (b && b->count < 0)) return -1;
        parsed.m_nType = GJ_COUNTED;
        parsed.n1 = a.count;
        parsed.d1 = a.d;
        if (b) {
            parsed.n2 = b->count;
            parsed.d2 = b->d;
        }
    } else {
        // A count and a spacing exclude each other: "4D20@100" is refused.
        if (a.count >= 0 || (b && b->count >= 0)) return -1;
        if (a.legs > 0 || m_nType == GJ_STIRRUP) {
            parsed.m_nType = GJ_STIRRUP;
            // With no legs given n1 is 0, so ToString leaves out the parentheses and Area gives 0.
            parsed.n1 = a.legs > 0 ? a.legs : 0;
            parsed.d1 = a.d;
            parsed.s1 = a.s;
        } else if (m_nType == GJ_COUNTED && m_bPerMetre) {
            // Slab bars kept as a count per metre.
            parsed.n1 = static_cast<int>(std::lround(1000.0 / a.s));
            parsed.d1 = a.d;
            if (b) {
                // Rounded to whole bars: @200 gives 5, while @150 gives 6.67, is kept as 7 and
                // prints as @143.
                parsed.n2 = static_cast<int>(std::lround(1000.0 / b->s));
                parsed.d2 = b->d;
            }
        } else {
            parsed.m_nType = GJ_SPACED;
            parsed.d1 = a.d;
            parsed.s1 = a.s;
            if (b) {
                parsed.d2 = b->d;
                parsed.s2 = b->s;
            }
        }
    }
    *this = parsed;
    return 1;
}

std::string CGangJin::ToString(int symbols) const {
    const std::string g = GradeText(m_nGrade, symbols);
    std::vector<std::string> parts;
    switch (m_nType) {
        case GJ_COUNTED:
            if (m_bPerMetre) {
                // The count is turned back into a spacing, 8 bars giving @125; the n1 > 0 test
                // also guards the division.
                if (n1 > 0 && d1 > 0) parts.push_back(g + Diameter(d1) + winport::Format("@%.0f", 1000.0 / n1));
                if (n2 > 0 && d2 > 0) parts.push_back(g + Diameter(d2) + winport::Format("@%.0f", 1000.0 / n2));
            } else {
                if (n1 > 0 && d1 > 0) parts.push_back(std::to_string(n1) + g + Diameter(d1));
                if (n2 > 0 && d2 > 0) parts.push_back(std::to_string(n2) + g + Diameter(d2));
            }
            break;
        case GJ_SPACED:
            if (d1 > 0 && s1 > 0) parts.push_back(g + Diameter(d1) + winport::Format("@%.0f", s1));
            if (d2 > 0 && s2 > 0) parts.push_back(g + Diameter(d2) + winport::Format("@%.0f", s2));
            break;
        case GJ_STIRRUP:
            if (d1 > 0 && s1 > 0) {
                std::string t = g + Diameter(d1) + winport::Format("@%.0f", s1);
                if (n1 > 0) t += winport::Format("(%d)", n1);
                parts.push_back(std::move(t));
            }
            break;
    }
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty()) out += '+';
        out += p;
    }
    return out;
}

// Zeros are enough, since ToString and Area then pass over the second group; kind and grade stay.
void CGangJin::RemoveSecond() {
    n2 = 0;
    d2 = 0;
    s2 = 0;
}

double CGangJin::Area() const {
    switch (m_nType) {
        case GJ_COUNTED:
            // The fields are public, so negative counts are clamped to 0. 4D20+2D18 gives 4 *
            // 314.16 + 2 * 254.47 = 1765.58.
            return std::max(n1, 0) * BarArea(d1) + std::max(n2, 0) * BarArea(d2);
        case GJ_SPACED:
            return (s1 > 0 ? BarArea(d1) * 1000 / s1 : 0) + (s2 > 0 ? BarArea(d2) * 1000 / s2 : 0);
        case GJ_STIRRUP:
            // Each leg counts as one bar: d8@200(2) gives 2 * 50.27 * 1000 / 200 = 502.65.
            return s1 > 0 ? std::max(n1, 0) * BarArea(d1) * 1000 / s1 : 0;
    }
    return 0;
}
