// The member selection record of the member dialog.

#include <algorithm>
#include <string>
#include <vector>

#include <calcframe/field_scan.h>
#include <calcframe/globals.h>
#include <calcframe/line_reader.h>

#include "piercalc/gz_js_base_gj.h"

namespace {

constexpr int kSelectionLineBytes = 490;
// LoadData divides the bytes left by this and adds 1 for a last line without its break: "0,0"
// leaves 3 bytes, 3 / 4 = 0, and one entry still passes. With 8 bytes left at most 3 are accepted.
constexpr std::size_t kShortestEntryBytes = 4;  // "0,0\n"

}  // namespace

// m_nFile and m_strName stay, so the record still belongs to the same file.
void CGzJs_GJ_Selected::IniData() {
    m_nCount = 0;
    m_nCurrent = 0;
    m_aStateA.clear();
    m_aStateB.clear();
}

std::string CGzJs_GJ_Selected::FileName() const {
    return G_strWorkPath + "GJ_Sel" + std::to_string(m_nFile) + ".dat";
}

int CGzJs_GJ_Selected::SaveData() const {
    auto f = calcframe::TextFile::Open(FileName(), "w");
    if (!f) return 0;
    // The count comes from the shorter list, not from m_nCount, so it matches the lines that
    // follow.
    const std::size_t n = std::min(m_aStateA.size(), m_aStateB.size());
    f->Printf("%d,%d\n", static_cast<int>(n), m_nCurrent);
    for (std::size_t i = 0; i < n; ++i) f->Printf("%d,%d\n", m_aStateA[i], m_aStateB[i]);
    // Buffered output may fail only on closing, so the result depends on it.
    return f->Close() ? 1 : 0;
}

int CGzJs_GJ_Selected::LoadData() {
    auto f = calcframe::TextFile::Open(FileName(), "r");
    if (!f) return 0;
    std::string line;
    if (!fgets_skip_comment(line, kSelectionLineBytes, f.get())) return 0;
    int count = 0, current = m_nCurrent;
    calcframe::vsscanf(line, "%d,%d", &count, &current);
    // The count is bounded by the lines the file can still hold.
    if (count < 0 || static_cast<std::size_t>(count) > f->BytesLeft() / kShortestEntryBytes + 1) return 0;
    // Sized only after the count was checked; a field missing from an entry stays 0.
    std::vector<int> stateA(count, 0), stateB(count, 0);
    for (int i = 0; i < count; ++i) {
        if (!fgets_skip_comment(line, kSelectionLineBytes, f.get())) return 0;
        calcframe::vsscanf(line, "%d,%d", &stateA[i], &stateB[i]);
    }
    m_nCount = count;
    m_nCurrent = current;
    m_aStateA = std::move(stateA);
    m_aStateB = std::move(stateB);
    return 1;
}
