// The exchange list of a segment's piles: the support file "<stem>.zcs" and
// the force file "<stem>.znl".

#include <algorithm>
#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/typed_format.h>
#include <piermodel/read_check.h>

#include "piercalc/js_base_zhuang.h"
#include "piercalc/pile_exchange.h"
#include "pile_record_lines.h"

using namespace pile_records;

namespace {

constexpr const char* kSupportFile = "桩支撑文件";
constexpr const char* kForceFile = "桩内力文件";
constexpr int kSupportHeadLines = 1;  // the shortest support record

using PileList = std::vector<std::unique_ptr<CJsBase_Zhuang>>;

// Clears the flag explicitly, so a pile that only fills a gap is not taken as calculated.
std::unique_ptr<CJsBase_Zhuang> UncalculatedPile() {
    auto pile = std::make_unique<CJsBase_Zhuang>();
    pile->m_bCalculated = 0;
    return pile;
}

void PadTo(PileList& piles, int count) {
    while (static_cast<int>(piles.size()) < count) piles.push_back(UncalculatedPile());
}

// The stored count, within 0 and what the lines left can hold.
bool StoredCount(calcframe::TextFile* f, int stored, int linesPerPile, const char* what) {
    // Each pile needs at least linesPerPile lines, which bounds the count before any loop relies
    // on it: with 10 lines left and one per pile, 0 to 10 pass and 11 is refused.
    return pier::CheckCount(calcframe::FormatTyped("%s桩数", what), stored, 0, LinesLeft(f) / linesPerPile);
}

}  // namespace

CGzJs_Liang_To_Pile::CGzJs_Liang_To_Pile() = default;

CGzJs_Liang_To_Pile::~CGzJs_Liang_To_Pile() { Clear_GJ(); }

int CGzJs_Liang_To_Pile::Clear_GJ() {
    for (auto& pile : m_aZhuang) pile.reset();
    m_aZhuang.clear();
    return 1;
}

int CGzJs_Liang_To_Pile::SaveData_ZCS() {
    if (m_strFileStem.empty()) return 1;
    auto f = calcframe::TextFile::Open(calcframe::FormatTyped("%s.zcs", m_strFileStem), "wt");
    if (!f) return 0;
    f->Printf("%d\n", static_cast<int>(m_aZhuang.size()));
    // The file holds every pile as not calculated; the piles follow only
    // once the file is committed.
    for (auto& pile : m_aZhuang) {
        const int calculated = pile->m_bCalculated;
        pile->m_bCalculated = 0;
        pile->SaveData_in_Liang(f.get());
        // Restored at once, so that a failed Close leaves the piles with the flags they had.
        pile->m_bCalculated = calculated;
    }
    if (!f->Close()) return 0;
    for (auto& pile : m_aZhuang) pile->m_bCalculated = 0;
    return 1;
}

int CGzJs_Liang_To_Pile::LoadData_ZCS() {
    if (!m_pJieGouDuan) return 0;
    if (m_strFileStem.empty()) return 1;
    // Reading goes into a local list, so every refusal below can return without touching
    // m_aZhuang.
    PileList piles;
    if (auto f = calcframe::TextFile::Open(calcframe::FormatTyped("%s.zcs", m_strFileStem), "rt")) {
        calcframe::NonFiniteWatch nonFinite;
        std::string line;
        if (ReadLine(f.get(), line, kSupportFile)) {
            int stored = 0;
            calcframe::vsscanf(line, "%d", &stored);
            if (!StoredCount(f.get(), stored, kSupportHeadLines, kSupportFile)) return 0;
            // With 5 piles stored and 3 expected, 3 are read; with 2 stored, both are read and
            // PadTo adds the third.
            const int n = std::min(stored, m_nZhuangNum);
            for (int k = 0; k < n; ++k) {
                auto pile = UncalculatedPile();
                // Only a refused record stops the load. An unselected pile, whose record ends
                // after its head, still takes its place in the list, which keeps the later piles
                // at their positions.
                if (ReadSupport(*pile, f.get()) == SupportRead::kRefused) return 0;
                pile->m_bCalculated = 0;
                piles.push_back(std::move(pile));
            }
        }
    }
    // Also reached when the file could not be opened or has no first line; the whole list is then
    // made of default piles.
    PadTo(piles, m_nZhuangNum);
    Clear_GJ();
    m_aZhuang = std::move(piles);
    return 1;
}

int CGzJs_Liang_To_Pile::SaveData_ZNL() {
    auto f = calcframe::TextFile::Open(calcframe::FormatTyped("%s.znl", m_strFileStem), "wt");
    if (!f) return 0;
    // The 1 after the count tells LoadData_ZNL that each combination holds three records instead
    // of one.
    f->Printf("%d,1\n", static_cast<int>(m_aZhuang.size()));
    for (const auto& pile : m_aZhuang) {
        f->Printf("%d,%d\n", pile->m_nZHNum, pile->m_bCalculated);
        // An uncalculated pile has just its head line, and the loader skips its records by the
        // same flag.
        if (!pile->m_bCalculated) continue;
        // The records are interleaved by combination: m_NL1, m_NL2 and m_NL3 of the first, then of
        // the second. LoadData_ZNL reads in this order, so the two must change together.
        for (int j = 0; j < pile->m_nZHNum; ++j) {
            WriteRecordAt(f.get(), pile->m_NL1, j);
            WriteRecordAt(f.get(), pile->m_NL2, j);
            WriteRecordAt(f.get(), pile->m_NL3, j);
        }
    }
    return f->Close() ? 1 : 0;
}

// Builds the new list aside and swaps it in at the end; a damaged file returns 0 with the old
// piles kept.
int CGzJs_Liang_To_Pile::LoadData_ZNL() {
    if (!m_pJieGouDuan) return 0;
    PileList piles;
    if (auto f = calcframe::TextFile::Open(calcframe::FormatTyped("%s.znl", m_strFileStem), "rt")) {
        calcframe::NonFiniteWatch nonFinite;
        std::string line;
        if (ReadLine(f.get(), line, kForceFile)) {
            int stored = 0, triple = 0;
            calcframe::vsscanf(line, "%d,%d", &stored, &triple);
            if (!StoredCount(f.get(), stored, 1, kForceFile)) return 0;
            const int n = std::min(stored, m_nZhuangNum);
            for (int k = 0; k < n; ++k) {
                auto pile = std::make_unique<CJsBase_Zhuang>();
                if (!ReadLine(f.get(), line, kForceFile)) return 0;
                calcframe::vsscanf(line, "%d,%d", &pile->m_nZHNum, &pile->m_bCalculated);
                // Records per combination: 3 in the triple form, 1 in the single form, 0 for an
                // uncalculated pile. Two combinations in the triple form thus mean 6 records of
                // four lines, 24 lines.
                const int perCombination = pile->m_bCalculated ? (triple > 0 ? 3 : 1) : 0;
                if (perCombination > 0 && !CheckCombinations(f.get(), pile->m_nZHNum, perCombination, kForceFile))
                    return 0;
                // Uncalculated piles skip the check above, yet their lists are resized as well, so
                // the count must be bounded here before Resize.
                if (!pier::CheckCount(kForceFile, pile->m_nZHNum, 0, kMaxCombinations)) return 0;
                Resize(pile->m_NL1, pile->m_nZHNum);
                if (triple > 0) {
                    Resize(pile->m_NL2, pile->m_nZHNum);
                    Resize(pile->m_NL3, pile->m_nZHNum);
                }
                for (int j = 0; pile->m_bCalculated && j < pile->m_nZHNum; ++j) {
                    const auto at = static_cast<std::size_t>(j);
                    if (!pile->m_NL1[at].LoadData(f.get())) return Refused(f.get(), kForceFile);
                    if (triple > 0 && (!pile->m_NL2[at].LoadData(f.get()) || !pile->m_NL3[at].LoadData(f.get())))
                        return Refused(f.get(), kForceFile);
                }
                piles.push_back(std::move(pile));
            }
            // One number that is not finite, noted anywhere in the reads, refuses the whole file
            // before the list is replaced.
            if (!nonFinite.First().empty()) return Refused(f.get(), kForceFile);
        }
    }
    PadTo(piles, m_nZhuangNum);
    Clear_GJ();
    m_aZhuang = std::move(piles);
    return 1;
}
