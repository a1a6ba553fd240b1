// Reading and writing the harness's slab and wave files.

#include "deck_files.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/text_file.h>

namespace deckharness {

namespace {

// Keeps a slab or a set of wave numbers as text and reads it back. WriteNumbers puts one row on a
// line, and ReadNumbers takes a line back only with the exact count of finite values. A slab file
// is read in the order it is written: tag and version, three head values, the slab's own record.
// The readers return 0 or a line number, and 1 also when the file cannot be opened.
constexpr char kHead[] = "DeckHarness";

// The next data line as exactly n finite numbers.
bool ReadNumbers(calcframe::TextFile& f, std::span<double> out) {
    std::string line;
    if (fgets_skip_comment(line, 300, &f) == 0) return false;
    const auto fields = calcframe::SplitFields(line);
    // A row of seven or nine fields for eight numbers is refused, not padded or cut.
    if (fields.size() != out.size()) return false;
    for (std::size_t i = 0; i < out.size(); ++i)
        if (!calcframe::ScanField(fields[i], &out[i]) || !std::isfinite(out[i])) return false;
    return true;
}

void WriteNumbers(calcframe::TextFile& f, std::span<const double> values) {
    // A comma follows each value but the last, which ends the line. "%g" keeps six significant
    // digits, so 1234.567 comes back as 1234.57.
    for (std::size_t i = 0; i < values.size(); ++i) f.Printf(i + 1 < values.size() ? "%g," : "%g\n", values[i]);
}

}  // namespace

bool WriteSlabFile(const std::string& path, CJuXingBanJSFem& slab) {
    auto f = calcframe::TextFile::Open(path, "wt");
    if (!f) return false;
    f->Printf("%s,%d\n", kHead, 1);
    f->Printf("%d,%d,%d\n", slab.m_nGKNum, slab.m_bThin, slab.m_nCurGK);
    slab.SaveData(f.get());
    return f->Close();
}

int ReadSlabFile(const std::string& path, CJuXingBanJSFem& slab) {
    auto f = calcframe::TextFile::Open(path, "rt");
    if (!f) return 1;
    // A failed read names the last line it took.
    auto damaged = [&f] { return std::max(static_cast<int>(f->LinesRead()), 1); };
    std::string line, tag;
    int version = 0;
    if (fgets_skip_comment(line, 300, f.get()) == 0 || calcframe::vsscanf(line, "%s,%d", &tag, &version) != 2 ||
        tag != kHead || version != 1)
        return damaged();
    double head[3] = {};
    if (!ReadNumbers(*f, head)) return damaged();
    // The casts cut off a fraction: 2.9 becomes 2.
    slab.m_nGKNum = static_cast<int>(head[0]);
    slab.m_bThin = static_cast<int>(head[1]);
    slab.m_nCurGK = static_cast<int>(head[2]);
    if (slab.LoadData(f.get()) != 1) return damaged();
    return 0;
}

bool WriteWaveFile(const std::string& path, const WaveInput& input) {
    auto f = calcframe::TextFile::Open(path, "wt");
    if (!f) return false;
    WriteNumbers(*f, input.member);
    WriteNumbers(*f, input.wave);
    WriteNumbers(*f, input.current);
    WriteNumbers(*f, input.uplift);
    return f->Close();
}

int ReadWaveFile(const std::string& path, WaveInput& input) {
    auto f = calcframe::TextFile::Open(path, "rt");
    if (!f) return 1;
    // The spans view the arrays of input itself, so when row 3 fails, member and wave already hold
    // the new values.
    const std::span<double> lines[] = {input.member, input.wave, input.current, input.uplift};
    for (std::size_t i = 0; i < 4; ++i)
        if (!ReadNumbers(*f, lines[i])) return static_cast<int>(i + 1);
    return 0;
}

}  // namespace deckharness
