// The stand-alone wave-force tool's data file, descriptor and result file.

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/text_file.h>

#include "wavethrust/bll_tool.h"

namespace wavethrust {

namespace {
constexpr int kLineBytes = 180;
constexpr int kBllVersion = 1;
}  // namespace

// The field order must match ReadFile. %f keeps six decimals, so 1/3 is stored as 0.333333 and
// 0.0000004 comes back as 0.
int CBoLangLiToolData::WriteFile(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", kBllVersion);
    f->Printf("%f,%f,%f,%f,%f\n", m_dH, m_dT, m_dL, m_dD, m_dD1);
    f->Printf("%d,%f,%f,%f,%f\n", m_nShoulderBlock, m_dD2, m_dI, m_dReserved, m_dGamma);
    return 1;
}

// Values go straight into the members, so a failure on the second value line leaves the first five
// already replaced. After a 0 the object should not be taken as unchanged.
int CBoLangLiToolData::ReadFile(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (ReadVersionLine(f, kBllVersion) == 0) return 0;
    // Both value lines whole: a file cut short is not taken for the input.
    if (!fgets_skip_comment(line, kLineBytes, f) ||
        calcframe::vsscanf(line, "%g,%g,%g,%g,%g\n", &m_dH, &m_dT, &m_dL, &m_dD, &m_dD1) != 5)
        return 0;
    if (!fgets_skip_comment(line, kLineBytes, f) ||
        calcframe::vsscanf(line, "%d,%g,%g,%g,%g\n", &m_nShoulderBlock, &m_dD2, &m_dI, &m_dReserved, &m_dGamma) != 5)
        return 0;
    return 1;
}

// Sets only what both modes share; figure and report titles are left to the caller, as
// BoLangLiDescriptor shows.
void DescribeBoLangLi(CJsDataBase& data, const char* fileStem, const char* fullName) {
    data.m_strCode = "BLL";
    data.m_strCaption = "波浪力计算";
    data.m_strFileStem = fileStem;
    data.m_strFullName = fullName;
    data.m_nFlag[0] = 1;
    data.m_nFlag[1] = 0;
    data.m_nFlag[4] = 0;
    data.m_nFlag[7] = 1;
}

void BoLangLiDescriptor(CBoLangLiToolData& data) {
    DescribeBoLangLi(data, "ZadeZuz_BoLangLi", "波浪力计算工具");
    data.AddJtTitle("波浪力计算结果简图");
    data.AddJssTitle("计算书");
}

// The tag is checked before m_load is touched, so a foreign file leaves the earlier result in
// place.
int CBoLangLiToolRes::LoadData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "rt");
    if (!file || !CheckBiaoShi(file.get(), kTag)) return 0;
    m_load.Load_Data(file.get());
    return 1;
}

int CBoLangLiToolRes::SaveData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "wt");
    if (!file) return 0;
    SetBiaoShi(file.get(), kTag);
    m_load.Save_Data(file.get());
    // Buffered text may reach the disk only on closing, so a failed close counts as a failed save.
    return file->Close() ? 1 : 0;
}

}  // namespace wavethrust
