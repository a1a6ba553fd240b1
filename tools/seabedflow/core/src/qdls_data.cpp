// The bottom-flow tool's data file, descriptor and result file.

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/text_file.h>

#include "seabedflow/qdls_tool.h"

namespace seabedflow {

namespace {
// Stores the six input values as a version line and one comma-separated line, describes the tool
// to the shell, and keeps a result file that holds a tag alone. WriteTo and ReadFrom must agree on
// field order, and a new layout needs a higher version number.
constexpr int kQdlsLineBytes = 180;
constexpr int kQdlsVersion = 1;
}  // namespace

int CQianDiLiuSuData::WriteTo(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", kQdlsVersion);
    // %f keeps six decimals, so 0.0000004 is written as 0.000000.
    f->Printf("%d,%d,%f,%f,%f,%f\n", m_nType, m_nWaveType, m_dD, m_dH, m_dL, m_dG);
    return 1;
}

int CQianDiLiuSuData::ReadFrom(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (ReadVersionLine(f, kQdlsVersion) == 0) return 0;
    if (!fgets_skip_comment(line, kQdlsLineBytes, f)) return 0;
    // All six conversions must succeed. Here %g fills doubles, unlike the standard sscanf, where
    // it expects a float.
    return calcframe::vsscanf(line, "%d,%d,%g,%g,%g,%g\n", &m_nType, &m_nWaveType, &m_dD, &m_dH, &m_dL, &m_dG) == 6
               ? 1
               : 0;
}

void DescribeQianDiLiuSu(CQianDiLiuSuData& data) {
    data.m_strCode = "QDLS";
    data.m_strCaption = "码头前底流速计算";
    data.m_strFileStem = "ZadeZuz_QianDiLiuSu";
    data.m_strFullName = "码头前底流速计算工具";
    data.m_nFlag[0] = 1;
    data.m_nFlag[1] = 0;
    data.m_nFlag[4] = 0;
    data.m_nFlag[7] = 1;
    data.AddJssTitle("计算书");
}

// Leaves m_dV as it was, so a loaded result has no velocity until JiSuan runs.
int CQianDiLiuSuResult::LoadData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "rt");
    if (!file || !CheckBiaoShi(file.get(), kTag)) return 0;
    return 1;
}

int CQianDiLiuSuResult::SaveData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "wt");
    if (!file) return 0;
    SetBiaoShi(file.get(), kTag);
    return file->Close() ? 1 : 0;
}

}  // namespace seabedflow
