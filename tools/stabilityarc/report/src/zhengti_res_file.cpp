// The stability result file: its tag line only.

#include <string>

#include <calcframe/text_file.h>

#include "stabilityarc/zhengti_ji_suan.h"

// Closing the file decides the return value, so a failed close gives 0 as well.
int CZhengTiWenDingRes::SaveData(const std::string& path) {
    auto f = calcframe::TextFile::Open(path, "wt");
    if (!f) return 0;
    SetBiaoShi(f.get(), kTag);
    return f->Close() ? 1 : 0;
}

// Only the tag is checked; no moments or slices are read.
int CZhengTiWenDingRes::LoadData(const std::string& path) {
    auto f = calcframe::TextFile::Open(path, "rt");
    if (!f) return 0;
    return CheckBiaoShi(f.get(), kTag) ? 1 : 0;
}
