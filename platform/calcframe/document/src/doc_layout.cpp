// Fitting tables, pictures and page breaks to the A4 text width.
#include "calcframe/doc_layout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include <winport/encoding.h>
#include "calcframe/numerics/clamp_to_int.h"
#include "number_runs.h"

namespace calcframe::doc {
namespace {

// Space between a cell's border and its text on each side (\trgaph).
constexpr int kCellGapTwips = 57;
// Room for the borders themselves.
constexpr int kCellBorderTwips = 20;
// At most this many leading rows of a table are its title.
constexpr std::size_t kMaxHeaderRows = 3;
// A table with a picture beside it keeps this many times the width that
// shows its cells on one line: room for a reader's substitute font with
// wider digits.
constexpr double kBesideRoom = 1.2;
// A line of text is this many ems tall (single spacing).
constexpr double kLineEms = 1.2;
// What cannot break (a number with its sign and unit, a word) is measured
// with the widest narrow glyphs a reader may substitute for the document
// font (DejaVu's digits are 0.64 em against SimSun's 0.5): a cell narrower
// than that would split the number across lines.
constexpr double kUnbreakableNarrowEms = 0.64;

bool IsWide(char16_t unit) { return unit >= 0x2E80; }

// Widths of a paragraph measured in the document font.
struct ParagraphWidths {
    int line = 0;      // the whole paragraph on one line
    int longest = 0;   // its longest piece that cannot break, at substitute widths
};

ParagraphWidths Measure(const Paragraph& p) {
    ParagraphWidths widths;
    int word = 0;
    auto endWord = [&] {
        widths.longest = std::max(widths.longest, word);
        word = 0;
    };
    for (const Run& run : p.runs) {
        if (run.IsPicture()) {
            endWord();
            word = run.picture->widthTwips;
            widths.line += word;
            endWord();
            continue;
        }
        const int em = run.halfPoints * 10;
        const int narrowUnbreakable = static_cast<int>(std::ceil(em * kUnbreakableNarrowEms));
        const std::u16string units = winport::Utf8ToUtf16(run.text).text;
        for (std::size_t i = 0; i < units.size(); ++i) {
            const char16_t unit = units[i];
            const int width = IsWide(unit) ? em : em / 2;
            widths.line += width;
            // The writer keeps a unit's blank with its number.
            if ((unit == u' ' && !detail::IsUnitBlank(units, i)) || unit == u'\t') {
                endWord();
            } else if (IsWide(unit)) {
                endWord();
                word = width;
                endWord();
            } else {
                word += narrowUnbreakable;
            }
        }
    }
    endWord();
    widths.line += p.leftTwips;
    widths.longest += p.leftTwips;
    return widths;
}

bool HasPicture(const Paragraph& p) {
    return std::any_of(p.runs.begin(), p.runs.end(), [](const Run& r) { return r.IsPicture(); });
}

bool IsBlank(const Paragraph& p) {
    return !HasPicture(p) && PlainText(p).find_first_not_of(" \t") == std::string::npos;
}

bool IsNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
    bool digit = false, point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') digit = true;
        else if (c == '.' && !point) point = true;
        else return false;
    }
    return digit;
}

bool CellHoldsNumber(const Cell& cell) {
    return std::any_of(cell.paragraphs.begin(), cell.paragraphs.end(),
                       [](const Paragraph& p) { return IsNumber(PlainText(p)); });
}

int CellNeed(const Cell& cell) {
    int need = 0;
    for (const Paragraph& p : cell.paragraphs) need = std::max(need, Measure(p).longest);
    return need + 2 * kCellGapTwips + kCellBorderTwips;
}

// The width that shows each of the cell's paragraphs on one line.
int CellLineNeed(const Cell& cell) {
    int need = 0;
    for (const Paragraph& p : cell.paragraphs) need = std::max(need, Measure(p).line);
    return need + 2 * kCellGapTwips + kCellBorderTwips;
}

// The next smaller of the usual document sizes (half points).
int SmallerSize(int halfPoints) {
    static constexpr int kSizes[] = {84, 72, 52, 48, 44, 36, 32, 30, 28, 24, 21, 18, 15, 13, 11, 10};
    for (int size : kSizes)
        if (size < halfPoints) return size;
    return halfPoints;
}

void ShrinkFont(Table& table) {
    for (Row& row : table.rows)
        for (Cell& cell : row.cells)
            for (Paragraph& p : cell.paragraphs)
                for (Run& run : p.runs)
                    if (!run.IsPicture()) run.halfPoints = SmallerSize(run.halfPoints);
}

void ScalePicture(Picture& picture, int widthTwips) {
    if (picture.widthTwips <= widthTwips || picture.widthTwips <= 0) return;
    const double factor = static_cast<double>(std::max(widthTwips, 1)) / picture.widthTwips;
    picture.widthTwips = std::max(widthTwips, 1);
    picture.heightTwips = calcframe::RoundToInt(picture.heightTwips * factor);
    picture.baselineTwips = calcframe::RoundToInt(picture.baselineTwips * factor);
}

void FitPictures(Paragraph& p, int widthTwips) {
    for (Run& run : p.runs)
        if (run.IsPicture()) ScalePicture(*run.picture, widthTwips - p.leftTwips);
}

// A table's columns as the intervals between the distinct cell edges of
// all its rows, so that merged and split cells stay aligned.
class ColumnGrid {
public:
    explicit ColumnGrid(const Table& table) {
        std::map<long long, std::size_t> index;
        for (const Row& row : table.rows) {
            long long x = row.leftTwips;
            index[x];
            for (const Cell& cell : row.cells) index[x += cell.widthTwips];
        }
        for (auto& [x, i] : index) {
            i = edges_.size();
            edges_.push_back(x);
        }
        for (const Row& row : table.rows) {
            long long x = row.leftTwips;
            std::vector<Span>& spans = spans_.emplace_back();
            for (const Cell& cell : row.cells) {
                const std::size_t from = index[x];
                spans.push_back({from, index[x += cell.widthTwips]});
            }
        }
        for (std::size_t i = 0; i + 1 < edges_.size(); ++i)
            widths_.push_back(static_cast<double>(edges_[i + 1] - edges_[i]));
    }

    long long Left() const { return edges_.empty() ? 0 : edges_.front(); }
    double Total() const {
        double total = 0;
        for (double w : widths_) total += w;
        return total;
    }

    // Widens the intervals under every cell narrower than its need.
    bool Grow(const Table& table) {
        bool grown = false;
        ForEachCellBySpan(table, [&](const Cell& cell, const Span& span) {
            const double have = Sum(span);
            const double need = CellNeed(cell);
            if (have >= need) return;
            grown = true;
            for (std::size_t i = span.from; i < span.to; ++i)
                widths_[i] += have > 0 ? widths_[i] * (need - have) / have : (need - have) / (span.to - span.from);
        });
        return grown;
    }

    // Narrows the table to `available`, taking first from the room above
    // each interval's minimum; false when the minimums alone do not fit.
    bool Fit(const Table& table, double available) {
        const double total = Total();
        if (total <= available) return true;
        const std::vector<double> minimum = Minimums(table, CellNeed);
        double floor = 0;
        for (double m : minimum) floor += m;
        if (floor > available) return false;
        const double keep = total > floor ? (available - floor) / (total - floor) : 0.0;
        for (std::size_t i = 0; i < widths_.size(); ++i) widths_[i] = minimum[i] + (widths_[i] - minimum[i]) * keep;
        return true;
    }

    // Narrows every interval to `room` times the least width that keeps
    // its cells' paragraphs on one line, when it is wider.
    // Never below what keeps its numbers whole.
    void Tighten(const Table& table, double room) {
        const std::vector<double> line = Minimums(table, CellLineNeed);
        const std::vector<double> whole = Minimums(table, CellNeed);
        for (std::size_t i = 0; i < widths_.size(); ++i)
            widths_[i] = std::min(widths_[i], std::max(line[i] * room, whole[i]));
    }

    void Scale(double available) {
        const double total = Total();
        if (total <= available || total <= 0) return;
        for (double& w : widths_) w *= available / total;
    }

    // Writes the intervals back as cell widths.
    void Apply(Table& table) const {
        std::vector<long long> edges{Left()};
        double x = static_cast<double>(Left());
        for (double w : widths_) edges.push_back(static_cast<long long>(std::floor((x += w) + 1e-6)));
        for (std::size_t r = 0; r < table.rows.size(); ++r)
            for (std::size_t c = 0; c < table.rows[r].cells.size(); ++c) {
                const Span& span = spans_[r][c];
                table.rows[r].cells[c].widthTwips = static_cast<int>(edges[span.to] - edges[span.from]);
            }
    }

private:
    struct Span {
        std::size_t from, to;
    };

    // The least width of each interval that gives every cell its need (a
    // merged cell's need spread over its intervals).
    std::vector<double> Minimums(const Table& table, int (*needOf)(const Cell&)) const {
        std::vector<double> minimum(widths_.size(), 0.0);
        ForEachCellBySpan(table, [&](const Cell& cell, const Span& span) {
            double have = 0;
            for (std::size_t i = span.from; i < span.to; ++i) have += minimum[i];
            const double need = std::min<double>(needOf(cell), Sum(span));
            if (have >= need) return;
            for (std::size_t i = span.from; i < span.to; ++i)
                minimum[i] += (need - have) * widths_[i] / std::max(Sum(span), 1.0);
        });
        return minimum;
    }

    double Sum(const Span& span) const {
        double sum = 0;
        for (std::size_t i = span.from; i < span.to; ++i) sum += widths_[i];
        return sum;
    }

    // Narrow cells first, so that a merged cell only takes what its
    // columns still lack.
    template <class F>
    void ForEachCellBySpan(const Table& table, F&& f) const {
        std::size_t widest = 0;
        for (const auto& spans : spans_)
            for (const Span& s : spans) widest = std::max(widest, s.to - s.from);
        for (std::size_t n = 1; n <= widest; ++n)
            for (std::size_t r = 0; r < table.rows.size(); ++r)
                for (std::size_t c = 0; c < table.rows[r].cells.size(); ++c)
                    if (spans_[r][c].to - spans_[r][c].from == n) f(table.rows[r].cells[c], spans_[r][c]);
    }

    std::vector<long long> edges_;
    std::vector<std::vector<Span>> spans_;
    std::vector<double> widths_;
};

void FitTable(Table& table) {
    if (table.rows.empty()) return;
    ColumnGrid grid(table);
    const double available = kTextWidthTwips - static_cast<double>(std::max(grid.Left(), 0LL));
    const bool grown = grid.Grow(table);
    if (!grown && grid.Total() <= available) return;
    if (!grid.Fit(table, available)) {
        Table smaller = table;
        ShrinkFont(smaller);
        ColumnGrid retry(smaller);
        retry.Grow(smaller);
        if (retry.Fit(smaller, available)) {
            table = std::move(smaller);
            retry.Apply(table);
            return;
        }
        grid.Scale(available);
    }
    grid.Apply(table);
}

void FitCellPictures(Table& table) {
    for (Row& row : table.rows)
        for (Cell& cell : row.cells)
            for (Paragraph& p : cell.paragraphs) FitPictures(p, cell.widthTwips - 2 * kCellGapTwips - kCellBorderTwips);
}

// One line of the row's largest text; 0 for a row without text.
int OneLineTwips(const Row& row) {
    int halfPoints = 0;
    for (const Cell& cell : row.cells)
        for (const Paragraph& p : cell.paragraphs)
            for (const Run& run : p.runs)
                if (!run.IsPicture() && !run.text.empty()) halfPoints = std::max(halfPoints, run.halfPoints);
    return static_cast<int>(std::ceil(halfPoints * 10 * kLineEms));
}

// Rows on paper are as tall as their text: a writer's row height (often a
// grid's screen height in pixels) above one line of its text only spaces
// the table out over more pages. Taller content still makes a row grow.
void FitRowHeights(Table& table) {
    for (Row& row : table.rows)
        if (const int line = OneLineTwips(row); line > 0) row.minHeightTwips = std::min(row.minHeightTwips, line);
}

// Leading rows without a number, when a later row has one.
void MarkHeaderRows(Table& table) {
    std::size_t titles = 0;
    while (titles < table.rows.size() &&
           std::none_of(table.rows[titles].cells.begin(), table.rows[titles].cells.end(), CellHoldsNumber))
        ++titles;
    if (titles == 0 || titles > kMaxHeaderRows || titles == table.rows.size()) return;
    // A title row stays on the page of the row below it.
    for (std::size_t r = 0; r < titles; ++r) {
        table.rows[r].header = true;
        for (Cell& cell : table.rows[r].cells)
            for (Paragraph& p : cell.paragraphs) p.keepWithNext = true;
    }
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// "一、…", "2.1 …", "3 原始土层", "(3) …", "（3）…" or a label ending in a
// colon.
bool LooksLikeHeading(const std::string& utf8) {
    const std::u16string text = winport::Utf8ToUtf16(utf8).text;
    const std::size_t first = text.find_first_not_of(u" \t");
    if (first == std::u16string::npos) return false;
    const std::u16string_view t = std::u16string_view(text).substr(first);
    const std::u16string_view trimmed = t.substr(0, t.find_last_not_of(u" \t") + 1);
    if (trimmed.back() == u'：' || trimmed.back() == u':') return true;
    static constexpr std::u16string_view kNumerals = u"一二三四五六七八九十";
    std::size_t i = 0;
    while (i < t.size() && kNumerals.find(t[i]) != std::u16string_view::npos) ++i;
    if (i > 0 && i < t.size() && (t[i] == u'、' || t[i] == u'．')) return true;
    if (t[0] == u'(' || t[0] == u'（') return t.size() > 2 && t[1] >= u'0' && t[1] <= u'9';
    auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    if (!isDigit(t[0])) return false;
    i = 0;
    while (i < t.size() && (isDigit(t[i]) || t[i] == u'.')) ++i;
    const char16_t after = i < t.size() ? t[i] : u' ';
    const bool dotted = t.substr(0, i).find(u'.') != std::u16string_view::npos;
    // A section number alone: one or two digits, a space, the title's words.
    const bool numbered = !dotted && i <= 2 && after == u' ' && i + 1 < t.size() && IsWide(t[i + 1]);
    return after == u'、' || numbered || (dotted && (after == u' ' || IsWide(after)));
}

bool IsOneLine(const Paragraph& p) { return Measure(p).line <= kTextWidthTwips; }

// A rule under a title ("=====…") or closing a document ("END=====…"): one
// character repeated, after a short word or none.
constexpr std::size_t kMinRuleLength = 10;
constexpr std::size_t kMaxRuleWord = 8;

bool IsRule(const Paragraph& p) {
    if (p.runs.size() != 1 || p.runs[0].IsPicture()) return false;
    const std::string& text = p.runs[0].text;
    const std::size_t start = text.find_first_of("=-*_~");
    return start != std::string::npos && start <= kMaxRuleWord && text.size() - start >= kMinRuleLength &&
           text.find_first_not_of(text[start], start) == std::string::npos &&
           std::none_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(start),
                        [](char c) { return static_cast<unsigned char>(c) >= 0x80 || c == ' '; });
}

// A rule is cut to the width it has at the widest glyph a reader may draw
// it with, so that it stays one line.
constexpr double kRuleGlyphEms = 0.84;  // DejaVu's '=' and '-'

void FitRule(Paragraph& p, int widthTwips) {
    if (!IsRule(p)) return;
    Run& run = p.runs[0];
    const double glyph = run.halfPoints * 10 * kRuleGlyphEms;
    const auto fits = static_cast<std::size_t>(std::max(0.0, (widthTwips - p.leftTwips) / glyph));
    if (run.text.size() > fits) run.text.resize(std::max<std::size_t>(fits, 1));
}

// Blocks [first, end) of paragraphs become one borderless row as wide as
// the text, kept on one page.
void KeepOnOnePage(std::vector<Block>& blocks, std::size_t first, std::size_t end) {
    Cell cell;
    cell.widthTwips = kTextWidthTwips;
    for (int& border : cell.borders) border = 0;
    for (std::size_t k = first; k < end; ++k) {
        Paragraph p = std::move(std::get<Paragraph>(blocks[k]));
        p.keepWithNext = false;
        FitRule(p, kTextWidthTwips - 2 * kCellGapTwips);
        cell.paragraphs.push_back(std::move(p));
    }
    Row row;
    row.keepTogether = true;
    row.cells.push_back(std::move(cell));
    Table table;
    table.rows.push_back(std::move(row));
    FitCellPictures(table);
    blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(first + 1), blocks.begin() + static_cast<std::ptrdiff_t>(end));
    blocks[first] = std::move(table);
}

// The rule closing a document (its last paragraph) stays on the page of
// the paragraph before it. Readers that drop keep-with-next on a paragraph
// holding a picture (LibreOffice) do not split a kept row: a picture and
// the rule share one.
void KeepClosingLineWithItsText(Document& document) {
    auto& blocks = document.blocks;
    // The end of the blocks before `end` without the blank paragraphs there.
    auto skipBlanks = [&blocks](std::size_t end) {
        while (end > 0 && std::holds_alternative<Paragraph>(blocks[end - 1]) &&
               IsBlank(std::get<Paragraph>(blocks[end - 1])))
            --end;
        return end;
    };
    const std::size_t last = skipBlanks(blocks.size());
    if (last < 2) return;
    const auto* closing = std::get_if<Paragraph>(&blocks[last - 1]);
    if (!closing || !IsRule(*closing)) return;
    const std::size_t before = skipBlanks(last - 1);
    if (before == 0 || !std::holds_alternative<Paragraph>(blocks[before - 1])) return;
    if (HasPicture(std::get<Paragraph>(blocks[before - 1]))) {
        KeepOnOnePage(blocks, before - 1, last);
        return;
    }
    for (std::size_t k = before - 1; k + 1 < last; ++k) std::get<Paragraph>(blocks[k]).keepWithNext = true;
}

void KeepHeadingsWithNext(Document& document) {
    auto& blocks = document.blocks;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        auto* p = std::get_if<Paragraph>(&blocks[i]);
        if (!p || IsBlank(*p)) continue;
        std::size_t next = i + 1;
        while (next < blocks.size() && std::holds_alternative<Paragraph>(blocks[next]) &&
               IsBlank(std::get<Paragraph>(blocks[next])))
            ++next;
        if (next == blocks.size()) continue;
        const auto* following = std::get_if<Paragraph>(&blocks[next]);
        bool keep = false;
        if (HasPicture(*p)) {
            // A picture with the caption below it.
            keep = following && !HasPicture(*following) && IsOneLine(*following) &&
                   StartsWith(PlainText(*following), "图");
        } else if (IsOneLine(*p)) {
            keep = !following || HasPicture(*following) || LooksLikeHeading(PlainText(*p));
        }
        if (!keep) continue;
        for (std::size_t k = i; k < next; ++k) std::get<Paragraph>(blocks[k]).keepWithNext = true;
    }
}

}  // namespace

namespace {

// Room of a picture beside the table: the cell gaps of its column.
constexpr int kSideExtraTwips = 2 * kCellGapTwips + kCellBorderTwips;

// The table with its columns narrowed for a picture beside it, and its
// right edge.
Table NarrowedForBeside(const Table& table, int& rightTwips) {
    Table narrowed = table;
    ColumnGrid grid(narrowed);
    grid.Grow(narrowed);
    grid.Tighten(narrowed, kBesideRoom);
    grid.Apply(narrowed);
    rightTwips = static_cast<int>(grid.Left() + std::ceil(grid.Total()));
    return narrowed;
}

}  // namespace

int WidthBeside(const Table& table) {
    if (table.rows.empty()) return 0;
    int tableRight = 0;
    NarrowedForBeside(table, tableRight);
    return std::max(kTextWidthTwips - tableRight - kSideExtraTwips, 0);
}

bool PlaceBeside(Table& table, Picture picture, int minWidthTwips) {
    if (table.rows.empty() || picture.widthTwips <= 0 || picture.heightTwips <= 0) return false;
    int tableRight = 0;
    Table narrowed = NarrowedForBeside(table, tableRight);
    const int room = kTextWidthTwips - tableRight - kSideExtraTwips;
    if (room < std::min(minWidthTwips, picture.widthTwips)) return false;
    ScalePicture(picture, room);
    // A column without borders, merged over every row, on the table's right.
    const int width = picture.widthTwips + kSideExtraTwips;
    const bool merged = narrowed.rows.size() > 1;
    for (std::size_t r = 0; r < narrowed.rows.size(); ++r) {
        Row& row = narrowed.rows[r];
        // Rows that end short of the table's right edge reach it first.
        long long right = row.leftTwips;
        for (const Cell& cell : row.cells) right += cell.widthTwips;
        if (right < tableRight && !row.cells.empty()) row.cells.back().widthTwips += static_cast<int>(tableRight - right);
        // The table stays on one page with its picture.
        if (r + 1 < narrowed.rows.size())
            for (Cell& cell : row.cells)
                for (Paragraph& p : cell.paragraphs) p.keepWithNext = true;
        Cell side;
        side.widthTwips = width;
        side.vmerge = merged ? (r == 0 ? 1 : 2) : 0;
        for (int& border : side.borders) border = 0;
        side.paragraphs.emplace_back();
        if (r == 0) {
            Run run;
            run.picture = picture;
            side.paragraphs.back().runs.push_back(std::move(run));
        }
        row.cells.push_back(std::move(side));
    }
    table = std::move(narrowed);
    return true;
}

void LayOutForPaper(Document& document) {
    for (Block& block : document.blocks) {
        if (auto* p = std::get_if<Paragraph>(&block)) {
            FitRule(*p, kTextWidthTwips);
            FitPictures(*p, kTextWidthTwips);
        } else {
            Table& table = std::get<Table>(block);
            FitTable(table);
            FitCellPictures(table);
            FitRowHeights(table);
            MarkHeaderRows(table);
        }
    }
    KeepHeadingsWithNext(document);
    KeepClosingLineWithItsText(document);
}

}  // namespace calcframe::doc
