// The ship-load record as the text of the side file.

#include <string>
#include <vector>

#include <calcframe/field_scan.h>

#include "piermodel/model_functions.h"
#include "piermodel/option_arrays.h"
#include "piermodel/pdqw_cbhz.h"
#include "piermodel/read_check.h"
#include "piermodel/record_line.h"

namespace pier {

namespace {

// Writes and reads one ship-load record as comma-separated text lines. Nothing in the text names
// its fields, so SaveData and LoadData must keep the same line order and change together. Two ship
// records come first, then the lines of single values, then the result lists and tables, one list
// or table row per line. Reading fills a copy, checks it along the way and replaces the object
// only after the last line has passed.
constexpr const char* kRecord = "船舶荷载";
// The six-value lists in the order they are stored.
constexpr int kSixListOrder[CPDQW_CBHZ::kSixLists] = {0, 1, 3, 2, 4, 5};

// The next line scanned into every target; false (noted) when it is
// missing or short.
template <class... T>
bool ScanLine(calcframe::TextFile* f, const char* format, T*... targets) {
    std::string line;
    if (!ReadRecordLine(f, line, kRecord)) return false;
    // Each target answers to one conversion in the format, so the pack size is the count to
    // expect: with six targets a result of 5 means a short line.
    if (calcframe::vsscanf(line, format, targets...) != static_cast<int>(sizeof...(T)))
        return IncompleteRecord(f, kRecord);
    return true;
}

}  // namespace

// Puts the whole list on one line, the unit LoadArray reads back; values must hold at least count
// numbers.
int CPDQW_CBHZ::SaveArray(calcframe::TextFile* f, int count, const double* values) {
    if (!f) return 0;
    std::string text;
    DoubleAryToCString(count, values, text);
    f->Printf("%s\n", text);
    return 1;
}

// Parses into a temporary vector and copies out only when the line holds exactly count finite
// numbers, so a failure leaves values untouched. For a count of 6, both five and seven numbers are
// refused.
int CPDQW_CBHZ::LoadArray(calcframe::TextFile* f, int count, double* values) {
    if (!f) return 0;
    std::string line;
    if (!ReadRecordLine(f, line, kRecord)) return 0;
    DelEnter(line);
    std::vector<double> read;
    DoubleAryFromCString(line, read);
    if (static_cast<int>(read.size()) != count) return IncompleteRecord(f, kRecord);
    for (double v : read)
        if (!CheckFinite(kRecord, {v})) return 0;
    std::copy(read.begin(), read.end(), values);
    return 1;
}

int CPDQW_CBHZ::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    Ship1.SaveData(f);
    Ship2.SaveData(f);
    f->Printf("%f,%f,%f,%f,%f,%d\n", Feng.Vx, Feng.Vy, Feng.Zetax, Feng.Zetay, Feng.Xi, Feng.XiComputed);
    f->Printf("%d,%lf,%d,%d\n", SLL.HaiHe, SLL.Theta, SLL.Kept1, SLL.Kept2);
    for (std::size_t k = 0; k < 4; ++k)
        f->Printf("%lf,%lf,%lf,%lf,%lf\n", SLL.Cxsc[k], SLL.Cxmc[k], SLL.Values3[k], SLL.Values4[k], SLL.Values5[k]);
    f->Printf("%d,%d,%lf,%lf,%lf,%lf,%d,%lf,%d\n", XLL.Kept1, XLL.n, XLL.Alfa, XLL.Beta, XLL.Kept2, XLL.Kept3,
              XLL.LSType, XLL.LSD, XLL.Kept4);
    f->Printf("%d,%lf,%d,%lf,%lf,%d\n", JKL.BuZhi, JKL.Ln, JKL.n, JKL.ContinuousK, JKL.SeparateK, JKL.Kept1);
    f->Printf("%lf,%lf\n", ZJL_KA.Rho, ZJL_KA.V);
    f->Printf("%d,%lf,%lf,%lf,%lf,%lf,%d,%lf\n", ZJL_XB.Kind, ZJL_XB.Rho, ZJL_XB.Cm, ZJL_XB.V, ZJL_XB.l,
              ZJL_XB.SeveralK, ZJL_XB.n, ZJL_XB.OneK);
    for (const auto& list : StateResults) SaveArray(f, 4, list.data());
    // The third stored line is list 3 and the fourth is list 2; the other lists stand at their own
    // index.
    for (int i : kSixListOrder) SaveArray(f, 6, SixResults[static_cast<std::size_t>(i)].data());
    // Rows form the outer loop, so the text holds row 0 of each table in turn, then row 1 of each,
    // up to row 5.
    for (std::size_t row = 0; row < 6; ++row)
        for (const auto& table : TableResults) SaveArray(f, 4, table[row].data());
    return 1;
}

// Returns 0 at the first damaged line; the record is then unchanged, but the file stays where
// reading stopped.
int CPDQW_CBHZ::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    CPDQW_CBHZ read(*this);
    if (!read.Ship1.LoadData(f) || !read.Ship2.LoadData(f)) return 0;
    CPDQW_CBHZ_Feng& w = read.Feng;
    if (!ScanLine(f, "%g,%g,%g,%g,%g,%d\n", &w.Vx, &w.Vy, &w.Zetax, &w.Zetay, &w.Xi, &w.XiComputed)) return 0;
    CPDQW_CBHZ_SLL& s = read.SLL;
    if (!ScanLine(f, "%d,%g,%d,%d\n", &s.HaiHe, &s.Theta, &s.Kept1, &s.Kept2)) return 0;
    for (std::size_t k = 0; k < 4; ++k)
        if (!ScanLine(f, "%g,%g,%g,%g,%g\n", &s.Cxsc[k], &s.Cxmc[k], &s.Values3[k], &s.Values4[k], &s.Values5[k]))
            return 0;
    CPDQW_CBHZ_XLL& m = read.XLL;
    if (!ScanLine(f, "%d,%d,%g,%g,%g,%g,%d,%g,%d\n", &m.Kept1, &m.n, &m.Alfa, &m.Beta, &m.Kept2, &m.Kept3, &m.LSType,
                  &m.LSD, &m.Kept4))
        return 0;
    // LSType is an index into G_strLSType, hence the upper bound of size minus one.
    if (!CheckCount("缆绳材料", m.LSType, 0, static_cast<int>(G_strLSType.size()) - 1)) return 0;
    CPDQW_CBHZ_JKL& j = read.JKL;
    if (!ScanLine(f, "%d,%g,%d,%g,%g,%d\n", &j.BuZhi, &j.Ln, &j.n, &j.ContinuousK, &j.SeparateK, &j.Kept1)) return 0;
    if (!ScanLine(f, "%g,%g\n", &read.ZJL_KA.Rho, &read.ZJL_KA.V)) return 0;
    CPDQW_CBHZ_ZJL_XB& b = read.ZJL_XB;
    if (!ScanLine(f, "%d,%g,%g,%g,%g,%g,%d,%g\n", &b.Kind, &b.Rho, &b.Cm, &b.V, &b.l, &b.SeveralK, &b.n, &b.OneK))
        return 0;
    // Must stay ahead of the finite check, which then tests the block as this call leaves it.
    b.DealTypeXS();
    if (!CheckFinite(kRecord, {w.Vx, w.Vy, w.Zetax, w.Zetay, w.Xi, s.Theta, m.Alfa, m.Beta, m.Kept2, m.Kept3, m.LSD,
                               j.Ln, j.ContinuousK, j.SeparateK, read.ZJL_KA.Rho, read.ZJL_KA.V, b.Rho, b.Cm, b.V, b.l,
                               b.SeveralK, b.OneK}))
        return 0;
    for (std::size_t k = 0; k < 4; ++k)
        if (!CheckFinite(kRecord, {s.Cxsc[k], s.Cxmc[k], s.Values3[k], s.Values4[k], s.Values5[k]})) return 0;
    for (auto& list : read.StateResults)
        if (!LoadArray(f, 4, list.data())) return 0;
    // Uses the writer's permutation; counting straight from 0 to 5 would swap lists 2 and 3.
    for (int i : kSixListOrder)
        if (!LoadArray(f, 6, read.SixResults[static_cast<std::size_t>(i)].data())) return 0;
    for (std::size_t row = 0; row < 6; ++row)
        for (auto& table : read.TableResults)
            if (!LoadArray(f, 4, table[row].data())) return 0;
    *this = read;
    return 1;
}

}  // namespace pier
