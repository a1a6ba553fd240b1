// The hoisting tool's data file, descriptor and result file.

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/text_file.h>

#include "memberhoist/diaoyun_tool.h"

namespace memberhoist {

namespace {
constexpr int kLineBytes = 290;
}  // namespace

int CDiaoYunData::WriteTo(calcframe::TextFile* f) const {
    if (!f) return 0;
    // %f prints six decimals, so the defaults come out as 4,800.000000,1.100000,1.000000. The
    // order and the commas must match the scans in ReadFrom.
    f->Printf("%d,%f,%f,%f\n", m_nRings, m_fF, m_fReserved1, m_fReserved2);
    f->Printf("%f,%f\n", m_fReserved3, m_fFy);
    return 1;
}

// Values are scanned straight into the members, so a fault in the second line leaves the first
// line's four already replaced; putting them back is the caller's job.
int CDiaoYunData::ReadFrom(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!fgets_skip_comment(line, kLineBytes, f)) return 0;
    if (calcframe::vsscanf(line, "%d,%f,%f,%f\n", &m_nRings, &m_fF, &m_fReserved1, &m_fReserved2) != 4) return 0;
    if (!fgets_skip_comment(line, kLineBytes, f)) return 0;
    return calcframe::vsscanf(line, "%f,%f\n", &m_fReserved3, &m_fFy) == 2 ? 1 : 0;
}

void DescribeDiaoYun(CDiaoYunData& data) {
    data.m_strFullName = "吊运";
    data.m_strCode = "DY";
    data.m_strCaption = "吊运计算";
    data.m_strFileStem = "ZadeZuz_DY";
    data.m_nFlag[0] = 1;
    for (int i = 1; i <= 7; ++i) data.m_nFlag[i] = 0;
    data.m_nFlag[8] = 1;  // the ninth flag keeps the base's value
    // Zeroed before the two Add calls, which bring each count to 1 and put the title at index 0.
    data.m_nNumJt = 0;
    data.m_nNumJss = 0;
    data.AddJtTitle("吊运计算示意图");
    data.AddJssTitle("计算结果");
}

int CDiaoYunResult::LoadData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "rt");
    if (!file || !CheckBiaoShi(file.get(), kTag)) return 0;
    return 1;
}

int CDiaoYunResult::SaveData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "wt");
    if (!file) return 0;
    SetBiaoShi(file.get(), kTag);
    // Close decides the result, so an error that shows up only on closing also returns 0.
    return file->Close() ? 1 : 0;
}

}  // namespace memberhoist
