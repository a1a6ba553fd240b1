// The force record of one load combination at one pile.

#include <string>
#include <utility>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <quaytables/trim.h>
#include <winport/encoding.h>

#include "piercalc/pile_exchange.h"

namespace {

constexpr int kForceLineBytes = 490;

constexpr const char* kForceValuesFormat =
    "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f";

template <std::size_t... I>
void ScanForceValues(const std::string& line, float* v, std::index_sequence<I...>) {
    calcframe::vsscanf(line, kForceValuesFormat, &v[I]...);
}

// The values as "%f" joined by commas; `wideAfterThird` adds the two blanks
// the second line carries after its third comma.
void WriteForceValues(calcframe::TextFile* f, const float* v, bool wideAfterThird) {
    for (int i = 0; i < CPaiJiaNeiLiData::kValues; ++i) {
        if (i > 0) f->Puts(wideAfterThird && i == 3 ? ",  " : ",");
        f->Printf("%f", v[i]);
    }
    f->Puts("\n");
}

}  // namespace

void CPaiJiaNeiLiData::SetName(const std::string& name) {
    m_strName = winport::CutToGbkBytes(name, kMaxNameBytes);
    // Carriage returns ending the name would be read back as a line's end.
    TrimRight(m_strName, '\r');
}

int CPaiJiaNeiLiData::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // A name that reads like a comment line still reads back as itself.
    f->Printf("%s\n", calcframe::EscapeLineStart(m_strName));
    f->Printf("%d,%d,%d\n", m_nKind, m_nValueK2, m_bActive);
    WriteForceValues(f, m_fGroup1, false);
    WriteForceValues(f, m_fGroup2, true);
    return 1;
}

int CPaiJiaNeiLiData::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    CPaiJiaNeiLiData r(*this);
    calcframe::NonFiniteWatch nonFinite;
    std::string line;
    if (!fgets_skip_comment(line, kForceLineBytes, f)) return 0;
    // A name field that holds nothing (a comma first) keeps the name.
    std::string name;
    calcframe::vsscanf(line, "%s", &name);
    const std::string kept = r.m_strName;
    r.SetName(name);
    if (r.m_strName.empty()) r.m_strName = kept;
    if (!fgets_skip_comment(line, kForceLineBytes, f)) return 0;
    calcframe::vsscanf(line, "%d,%d,%d", &r.m_nKind, &r.m_nValueK2, &r.m_bActive);
    if (!fgets_skip_comment(line, kForceLineBytes, f)) return 0;
    ScanForceValues(line, r.m_fGroup1, std::make_index_sequence<kValues>());
    if (!fgets_skip_comment(line, kForceLineBytes, f)) return 0;
    ScanForceValues(line, r.m_fGroup2, std::make_index_sequence<kValues>());
    if (!nonFinite.First().empty()) return 0;
    *this = r;
    return 1;
}
