// The result object and its tag-only file.

#include "elasticbedbeam/djl_result.h"

#include <calcframe/text_file.h>

// Writes and checks a file that holds only the tag: a LoadData that returns 1 has confirmed the
// tag but filled no result field, while Clear empties the lists and zeroes the maxima.
int CDJLResult::LoadData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "rt");
    if (!file) return 0;
    return CheckBiaoShi(file.get(), kTag) ? 1 : 0;
}

int CDJLResult::SaveData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "wt");
    if (!file) return 0;
    SetBiaoShi(file.get(), kTag);
    return file->Close() ? 1 : 0;
}

int CDJLResult::Clear() {
    m_nNumMenJi = 0;
    m_vPosRes.clear();
    m_vEnv.clear();
    m_vKuaRes.clear();
    m_fMaxW = m_fMaxP = m_fMaxM = m_fMaxQ = 0.0f;
    return 1;
}
