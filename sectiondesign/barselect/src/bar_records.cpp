/*
 * Derives bar counts, areas and edge texts from rebar notation and moves the records to and from
 * comma-separated lines. CGangJin parses and writes the notation, and the code here reaches its
 * parser through ParseCleared. An edge first brings its row texts and group texts into step, then
 * sums the groups and merges the rows into one edge text. Loading fills a scratch copy that
 * replaces the record only when the lines were complete, so a failed load leaves the record as it
 * was. Derived values that are not in the file need a Reset after loading.
 */
#include "sectiondesign/bar_records.h"

#include <algorithm>
#include <charconv>
#include <numbers>

#include <calcframe/text_file.h>
#include <drawpens/gang_jin.h>
#include <winport/encoding.h>

#include "sectiondesign/detail/record_reader.h"

namespace {

using sectiondesign::FitBarText;
using sectiondesign::ParseCleared;
using sectiondesign::detail::AsField;
using sectiondesign::detail::kLineBuffer;
using sectiondesign::detail::RecordReader;


// Loads one record from a single line into a scratch copy, which replaces
// the record only when the line was there.
template <class Record, class ScanLine>
int LoadOneLine(Record& record, calcframe::TextFile* f, ScanLine scan) {
    if (!f) return 0;
    RecordReader r(f, kLineBuffer);
    // Starting from the current values lets members that the line does not carry keep what they
    // had.
    Record scratch = record;
    scan(r, scratch);
    if (!r.Complete()) return 0;
    record = scratch;
    return 1;
}

}  // namespace

namespace sectiondesign {

// Callers reuse one gj for text after text; clearing first keeps the bars of one text from being
// taken for those of the next. The type and grade set by the caller are not cleared here.
int ParseCleared(CGangJin& gj, const std::string& text) {
    gj.n1 = gj.n2 = 0;
    gj.d1 = gj.d2 = 0.0;
    gj.s1 = gj.s2 = 0.0;
    return gj.FromString(text);
}

// "12D15.2" with mark 'D' gives count 12 and d 15.2. Whatever follows the diameter is ignored. The
// outputs are written as they are read, so "12X15" returns false with count already set to 12.
bool ParseCountedTendons(std::string_view text, char mark, double& count, double& d) {
    // Reads a number at the front of text and drops the characters it used, so the mark is then
    // the first one left. On failure neither value nor text changes.
    auto takeNumber = [&text](double& value) {
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc()) return false;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        return true;
    };
    if (!takeNumber(count) || text.empty() || text.front() != mark) return false;
    text.remove_prefix(1);
    return takeNumber(d);
}

std::string FitBarText(std::string_view text) { return winport::CutToGbkBytes(text, kBarTextBytes); }

// Rows "4D25" and "2D25+2D20" fill the table with 6 bars of 25 and 2 bars of 20, in that order.
std::string MergeEdgeRows(int grade, std::string_view row1, std::string_view row2, std::string_view row3) {
    struct Entry {
        double d;
        int n;
    };
    constexpr std::size_t kMaxDiameters = 6;
    std::vector<Entry> table;
    CGangJin gj;
    gj.m_nType = GJ_COUNTED;
    gj.m_nGrade = grade;
    auto add = [&table](int n, double d) {
        // An unused group has diameter 0 after ParseCleared and must not take up an entry.
        if (d <= 0.0) return;
        for (Entry& e : table)
            if (e.d == d) {
                e.n += n;
                return;
            }
        // The search runs first, so a full table still adds bars to the diameters it already
        // holds.
        if (table.size() < kMaxDiameters) table.push_back({d, n});
    };
    for (std::string_view row : {row1, row2, row3}) {
        ParseCleared(gj, std::string(row));
        add(gj.n1, gj.d1);
        add(gj.n2, gj.d2);
    }
    std::string out;
    for (const Entry& e : table) {
        // CGangJin has room for two groups only, while the table may hold six, so each entry is
        // written alone as the first group with the second one emptied.
        gj.n1 = e.n;
        gj.d1 = e.d;
        gj.n2 = 0;
        gj.d2 = 0.0;
        const std::string group = gj.ToString(0);
        // Skipping an empty group before the separator is added avoids a stray "+".
        if (group.empty()) continue;
        if (!out.empty()) out += '+';
        out += group;
    }
    return FitBarText(out);
}

}  // namespace sectiondesign

// --- CDianGanJin ---

int CDianGanJin::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%f\n", m_nD, m_fX);
    return 1;
}

int CDianGanJin::LoadData(calcframe::TextFile* f) {
    return LoadOneLine(*this, f, [](RecordReader& r, CDianGanJin& s) { r.Scan("%d,%f", &s.m_nD, &s.m_fX); });
}

// --- CZongJinPai ---

int CZongJinPai::operator=(const CZongJinPai& other) {
    // The operator returns 1 and not a reference, here and in the other records, so assignments
    // cannot be chained.
    m_nNum = other.m_nNum;
    m_fValue = other.m_fValue;
    m_Bars = other.m_Bars;
    m_szPJ1 = other.m_szPJ1;
    m_szPJ2 = other.m_szPJ2;
    m_nMark1 = other.m_nMark1;
    m_nMark2 = other.m_nMark2;
    m_nFlag3 = other.m_nFlag3;
    m_nFlag4 = other.m_nFlag4;
    return 1;
}

int CZongJinPai::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The marks come before the texts, unlike in the class. LoadData scans in this same order, so
    // both must change together.
    f->Printf("%d,%f,%d,%d,%s,%s,%d,%d\n", m_nNum, m_fValue, m_nMark1, m_nMark2, AsField(m_szPJ1),
              AsField(m_szPJ2), m_nFlag3, m_nFlag4);
    return 1;
}

int CZongJinPai::LoadData(calcframe::TextFile* f) {
    return LoadOneLine(*this, f, [](RecordReader& r, CZongJinPai& s) {
        r.Scan("%d,%f,%d,%d,%s,%s,%d,%d", &s.m_nNum, &s.m_fValue, &s.m_nMark1, &s.m_nMark2, &s.m_szPJ1, &s.m_szPJ2,
               &s.m_nFlag3, &s.m_nFlag4);
        s.m_szPJ1 = FitBarText(s.m_szPJ1);
        s.m_szPJ2 = FitBarText(s.m_szPJ2);
    });
}

// --- CZongJinOneEdge ---

int CZongJinOneEdge::operator=(const CZongJinOneEdge& other) {
    for (int i = 0; i < kRows; ++i) {
        m_szPJ[i] = other.m_szPJ[i];
        m_Pai[i] = other.m_Pai[i];
    }
    m_fas = other.m_fas;
    m_fRatio = other.m_fRatio;
    m_dArea = other.m_dArea;
    m_szOneEdgePJ = other.m_szOneEdgePJ;
    m_nPaiNum = other.m_nPaiNum;
    m_fCover = other.m_fCover;
    m_nActive = other.m_nActive;
    return 1;
}

int CZongJinOneEdge::operator!=(const CZongJinOneEdge& other) const {
    for (int i = 0; i < kRows; ++i) {
        const CZongJinPai& a = m_Pai[i];
        const CZongJinPai& b = other.m_Pai[i];
        if (a.m_szPJ1 != b.m_szPJ1 || a.m_szPJ2 != b.m_szPJ2 || a.m_nMark1 != b.m_nMark1 || a.m_nMark2 != b.m_nMark2)
            return 1;
    }
    return 0;
}

// Each group text is parsed on its own, so its bars land in the first group of gj both times.
// "4D25" and "2D20" become n1 = 4, d1 = 25 and n2 = 2, d2 = 20 before the row is written.
int CZongJinOneEdge::CombineszPJ() {
    CGangJin gj;
    gj.m_nType = GJ_COUNTED;
    for (int i = 0; i < kRows; ++i) {
        m_szPJ[i].clear();
        ParseCleared(gj, m_Pai[i].m_szPJ1);
        // Saved now because parsing the second text clears these fields.
        const int n1 = gj.n1;
        const double d1 = gj.d1;
        ParseCleared(gj, m_Pai[i].m_szPJ2);
        const int n2 = gj.n1;
        const double d2 = gj.d1;
        gj.n1 = n1, gj.d1 = d1;
        gj.n2 = n2, gj.d2 = d2;
        m_szPJ[i] = sectiondesign::FitBarText(gj.ToString(0));
    }
    return 1;
}

// The reverse of CombineszPJ. The first row's text alone decides whether the edge is empty; the
// row texts themselves are not changed.
int CZongJinOneEdge::SplitszPJ() {
    if (m_szPJ[0].empty()) {
        for (CZongJinPai& row : m_Pai) {
            row.m_szPJ1.clear();
            row.m_szPJ2.clear();
            row.m_nMark1 = row.m_nMark2 = 0;
        }
        return 0;
    }
    CGangJin gj;
    gj.m_nType = GJ_COUNTED;
    for (int i = 0; i < kRows; ++i) {
        CZongJinPai& row = m_Pai[i];
        // An empty later row loses its group texts but keeps its marks, unlike the empty edge
        // above.
        if (m_szPJ[i].empty()) {
            row.m_szPJ1.clear();
            row.m_szPJ2.clear();
            continue;
        }
        ParseCleared(gj, m_szPJ[i]);
        // The second group is set aside so that ToString writes the first one alone; then it moves
        // into the first slot and is written the same way.
        const int n2 = gj.n2;
        const double d2 = gj.d2;
        gj.n2 = 0, gj.d2 = 0.0;
        row.m_szPJ1 = sectiondesign::FitBarText(gj.ToString(0));
        gj.n1 = n2, gj.d1 = d2;
        row.m_szPJ2 = sectiondesign::FitBarText(gj.ToString(0));
    }
    return 1;
}

// The texts must be brought into step first: counts and area come from the group texts, while the
// edge text comes from the row texts. A row "4D25+2D20" that is split gives m_nNum 6 and counts as
// one row.
int CZongJinOneEdge::Reset(int combine) {
    if (combine)
        CombineszPJ();
    else
        SplitszPJ();
    m_dArea = 0.0;
    m_nPaiNum = 0;
    CGangJin gj;
    gj.m_nType = GJ_COUNTED;
    for (CZongJinPai& row : m_Pai) {
        row.m_nNum = 0;
        if (!row.m_szPJ1.empty()) {
            ParseCleared(gj, row.m_szPJ1);
            m_dArea += gj.Area();
            // Only a first group counts as a row; the second group below adds area and bars but no
            // row.
            ++m_nPaiNum;
            row.m_nNum += gj.n1;
        }
        if (!row.m_szPJ2.empty()) {
            ParseCleared(gj, row.m_szPJ2);
            m_dArea += gj.Area();
            row.m_nNum += gj.n1;
        }
    }
    // The preset grade is the one gj holds after the last group text was parsed.
    m_szOneEdgePJ = sectiondesign::MergeEdgeRows(gj.m_nGrade, m_szPJ[0], m_szPJ[1], m_szPJ[2]);
    return 1;
}

// Exactly 100 bars still pass, and so does an empty edge text, which parses as no bars.
int CZongJinOneEdge::bSelectOk() const {
    CGangJin gj;
    ParseCleared(gj, m_szOneEdgePJ);
    return gj.n1 > 100 ? 0 : 1;
}

int CZongJinOneEdge::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The clamp keeps the loop inside m_Pai and makes the number on the head line equal to the row
    // lines that follow, which LoadData counts on.
    const int rows = std::clamp(m_nPaiNum, 0, kRows);
    f->Printf("%s,%s,%s,%d\n", AsField(m_szPJ[0]), AsField(m_szPJ[1]), AsField(m_szPJ[2]), rows);
    for (int i = 0; i < rows; ++i) m_Pai[i].SaveData(f);
    return 1;
}

int CZongJinOneEdge::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    // The head line and all rows go into the copy, so a missing row line leaves this edge
    // unchanged, although the file has already moved on.
    CZongJinOneEdge scratch = *this;
    int rows = scratch.m_nPaiNum;
    RecordReader r(f, kLineBuffer);
    r.Scan("%s,%s,%s,%d", &scratch.m_szPJ[0], &scratch.m_szPJ[1], &scratch.m_szPJ[2], &rows);
    if (!r.Complete()) return 0;
    for (std::string& text : scratch.m_szPJ) text = sectiondesign::FitBarText(text);
    // A negative count is taken as no rows.
    rows = std::max(rows, 0);
    // Rows beyond the third are read past, so the next record stays in step.
    for (int i = 0; i < rows; ++i) {
        if (i < kRows) {
            if (!scratch.m_Pai[i].LoadData(f)) return 0;
        } else if (!r.Next()) {
            return 0;
        }
    }
    // A stored count of 5 reads five lines, keeps three and ends as 3.
    scratch.m_nPaiNum = std::min(rows, kRows);
    *this = scratch;
    return 1;
}

// --- CYaoJin ---

int CYaoJin::operator=(const CYaoJin& other) {
    m_szPJ = other.m_szPJ;
    m_nValue1 = other.m_nValue1;
    m_nValue2 = other.m_nValue2;
    m_nNum = other.m_nNum;
    m_nValue3 = other.m_nValue3;
    m_dArea = other.m_dArea;
    m_fRatio = other.m_fRatio;
    m_nValue4 = other.m_nValue4;
    m_nValue5 = other.m_nValue5;
    return 1;
}

int CYaoJin::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // Area and ratio are not written; after a load they still hold their earlier values. The order
    // is that of the scan in LoadData, not of the class.
    f->Printf("%s,%d,%d,%d,%d,%d,%d\n", AsField(m_szPJ), m_nValue3, m_nNum, m_nValue2, m_nValue1, m_nValue4,
              m_nValue5);
    return 1;
}

int CYaoJin::LoadData(calcframe::TextFile* f) {
    return LoadOneLine(*this, f, [](RecordReader& r, CYaoJin& s) {
        r.Scan("%s,%d,%d,%d,%d,%d,%d", &s.m_szPJ, &s.m_nValue3, &s.m_nNum, &s.m_nValue2, &s.m_nValue1, &s.m_nValue4,
               &s.m_nValue5);
        s.m_szPJ = FitBarText(s.m_szPJ);
    });
}

// --- CGuJin ---

int CGuJin::operator=(const CGuJin& other) {
    m_nLegs = other.m_nLegs;
    m_szPJ = other.m_szPJ;
    m_fRatio = other.m_fRatio;
    m_dArea = other.m_dArea;
    m_nD = other.m_nD;
    m_nS = other.m_nS;
    std::copy(std::begin(other.m_nValue), std::end(other.m_nValue), m_nValue);
    m_nMark = other.m_nMark;
    return 1;
}

// Two legs of 8 mm at 150 mm give 2 × 50.27 × 1000 / 150, about 670 mm² per metre.
int CGuJin::Reset() {
    CGangJin gj;
    gj.m_nType = GJ_STIRRUP;
    ParseCleared(gj, m_szPJ);
    // The casts drop fractions before the test below, so a diameter or spacing under 1 counts as
    // none.
    m_nD = static_cast<int>(gj.d1);
    m_nS = static_cast<int>(gj.s1);
    // An empty or unreadable notation has no spacing to divide by.
    if (m_nD <= 0 || m_nS <= 0) {
        m_dArea = 0.0;
        return 1;
    }
    m_dArea = m_nLegs * std::numbers::pi * static_cast<double>(m_nD) * static_cast<double>(m_nD) / 4.0 * 1000.0 /
              static_cast<double>(m_nS);
    return 1;
}

int CGuJin::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // Diameter, spacing and area are left out because Reset can derive them again from the text
    // and the legs.
    f->Printf("%d,%s,%d\n", m_nLegs, AsField(m_szPJ), m_nMark);
    return 1;
}

int CGuJin::LoadData(calcframe::TextFile* f) {
    return LoadOneLine(*this, f, [](RecordReader& r, CGuJin& s) {
        r.Scan("%d,%s,%d", &s.m_nLegs, &s.m_szPJ, &s.m_nMark);
        s.m_szPJ = FitBarText(s.m_szPJ);
    });
}

// --- CYiYuanJin ---

int CYiYuanJin::operator=(const CYiYuanJin& other) {
    m_nValue1 = other.m_nValue1;
    m_szPJ1 = other.m_szPJ1;
    m_szPJ2 = other.m_szPJ2;
    m_nTieD = other.m_nTieD;
    m_nTieS = other.m_nTieS;
    m_nValue3 = other.m_nValue3;
    m_fArea = other.m_fArea;
    m_nValue5 = other.m_nValue5;
    m_Bars = other.m_Bars;
    m_nMark1 = other.m_nMark1;
    m_nMark2 = other.m_nMark2;
    return 1;
}

int CYiYuanJin::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The second text goes before the first. LoadData scans them in the same order; changing one
    // side alone would swap the two without any error, as both are plain texts.
    f->Printf("%d,%s,%s,%d,%d\n", m_nValue1, AsField(m_szPJ2), AsField(m_szPJ1), m_nMark1, m_nMark2);
    return 1;
}

int CYiYuanJin::LoadData(calcframe::TextFile* f) {
    return LoadOneLine(*this, f, [](RecordReader& r, CYiYuanJin& s) {
        r.Scan("%d,%s,%s,%d,%d", &s.m_nValue1, &s.m_szPJ2, &s.m_szPJ1, &s.m_nMark1, &s.m_nMark2);
        s.m_szPJ1 = FitBarText(s.m_szPJ1);
        s.m_szPJ2 = FitBarText(s.m_szPJ2);
    });
}
