// The ship-load result object and its file.

#include <calcframe/text_file.h>

#include "vesselloads/cbhz_run.h"

namespace vesselloads {

int CChuanBoHeZaiResult::SaveData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "wt");
    if (!file) return 0;
    // The tag must come first, because LoadData checks it before it reads anything into m_ShipLoad
    // and returns 0 when it does not match.
    SetBiaoShi(file.get(), kTag);
    m_ShipLoad.Save_Data(file.get());
    // Success depends on Close as well, so a save that fails on closing returns 0.
    return file->Close() ? 1 : 0;
}

int CChuanBoHeZaiResult::LoadData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "rt");
    if (!file || !CheckBiaoShi(file.get(), kTag)) return 0;
    m_ShipLoad.Load_Data(file.get());
    return 1;
}

}  // namespace vesselloads
