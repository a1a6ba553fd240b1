// The earth-pressure result file: its tag line only.

#include <calcframe/text_file.h>

#include "earththrust/tuyali_ji_suan.h"

// Stores and checks nothing but the tag kTag. Both methods return 0 when the file cannot be
// opened; saving also returns 0 when closing fails.
int CTuYaLiToolRes::SaveData(const std::string& path) {
    auto f = calcframe::TextFile::Open(path, "wt");
    if (!f) return 0;
    SetBiaoShi(f.get(), kTag);
    return f->Close() ? 1 : 0;
}

int CTuYaLiToolRes::LoadData(const std::string& path) {
    auto f = calcframe::TextFile::Open(path, "rt");
    if (!f) return 0;
    return CheckBiaoShi(f.get(), kTag) ? 1 : 0;
}
