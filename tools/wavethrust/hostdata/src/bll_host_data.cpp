// The host-mode data object: its file, descriptor, figure tabs and the
// construction-period cut; the host-mode result file.

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/text_file.h>

#include "wavethrust/bll_host_data.h"
#include "wavethrust/bll_tool.h"

namespace wavethrust {

namespace {

constexpr int kHeadLineBytes = 300;
constexpr int kBllHostVersion = 2;
constexpr int kRecordLineBytes = 290;
constexpr double kNear = 1e-5;

// The integer of the next line; 0 when nothing is read.
int ReadInt(calcframe::TextFile* f, int bytes) {
    std::string line;
    int value = 0;
    if (fgets_skip_comment(line, bytes, f)) calcframe::vsscanf(line, "%d", &value);
    return value;
}

}  // namespace

// The order of the reads is the file format. A missing line leaves its fields at their current
// values and the result is still 1. The caisson top is not part of this record and stays as it
// was.
int CBLSectionData::ReadV1(calcframe::TextFile* f) {
    if (!f) return 0;
    for (auto& level : m_levels) level.Load_Data(f);
    std::string line;
    if (fgets_skip_comment(line, kRecordLineBytes, f))
        calcframe::vsscanf(line, "%d,%g,%g,%g,%g,%d", &m_nBedType, &m_dWharfTop, &m_dMudline, &m_dCaissonBottom,
                           &m_dBedDepth, &m_nBaseInt);
    if (fgets_skip_comment(line, kRecordLineBytes, f))
        calcframe::vsscanf(line, "%d,%d,%g,%g,%g,%d", &m_nStructureType, &m_nCarriedInt, &m_dCarriedFactor,
                           &m_dBaseWidth, &m_dDensity, &m_nOverride);
    m_ext.LoadData(f);
    return 1;
}

int CBLSectionData::ReadV2(calcframe::TextFile* f) {
    if (!f) return 0;
    // A sub-version of 0 or less, or a missing line, counts as success and leaves the four fields
    // at their current values.
    if (ReadInt(f, kRecordLineBytes) <= 0) return 1;
    std::string line;
    if (fgets_skip_comment(line, kRecordLineBytes, f))
        calcframe::vsscanf(line, "%d,%g,%g,%d", &m_ext.HasShoulderBlock, &m_ext.BedSlope, &m_ext.ShoulderBlockHeight,
                           &m_nOverride);
    return 1;
}

int CBLSectionData::WriteBody(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The sub-version must stay above 0, or ReadV2 would skip the line that follows. That line's
    // field order has to match the scan there.
    f->Printf("%d\n", 1);
    f->Printf("%d,%f,%f,%d\n", m_ext.HasShoulderBlock, m_ext.BedSlope, m_ext.ShoulderBlockHeight, m_nOverride);
    return 1;
}

// The file is written as version 2 even if it was read as version 1, so the levels, elevations and
// density of an old record are not carried over into the saved file.
int CBoLangLiHostData::WriteFile(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", kBllHostVersion);
    f->Printf("%d\n", m_nConstruction);
    return m_section.WriteBody(f);
}

int CBoLangLiHostData::ReadFile(calcframe::TextFile* f) {
    if (!f) return 0;
    const int version = ReadVersionLine(f, kBllHostVersion);
    if (version == 0) return 0;
    // The construction flag follows the version line in both formats, so it is read before the
    // branch.
    m_nConstruction = ReadInt(f, kHeadLineBytes);
    if (version < 2)
        m_section.ReadV1(f);
    else
        m_section.ReadV2(f);
    return 1;
}

// Gives six, four, three or two tabs: with the override the calculated and the adopted figures get
// separate tabs, and the construction flag adds one tab to each group. The names do not follow
// later changes of either flag; this has to be called again.
void CBoLangLiHostData::SetHostFigureNames() {
    static const char* const kOverrideConstruction[] = {"施工期(计算值)", "使用期(计算值-非工作)",
                                                         "使用期(计算值-工作)", "施工期结果(采用值)",
                                                         "使用期(采用值-非工作)", "使用期(采用值-工作)"};
    static const char* const kOverride[] = {"使用期(计算值-非工作)", "使用期(计算值-工作)",
                                             "使用期(采用值-非工作)", "使用期(采用值-工作)"};
    static const char* const kConstruction[] = {"施工期波浪力结果图", "使用期(非工作)波浪力结果图",
                                                 "使用期(工作)波浪力结果图"};
    static const char* const kService[] = {"使用期(非工作)波浪力结果图", "使用期(工作)波浪力结果图"};
    // The old titles are cleared first, so that repeated calls replace the tabs.
    m_nNumJt = 0;
    m_strJtTitle.fill(std::string());
    auto add = [this](const auto& titles) {
        for (const char* title : titles) AddJtTitle(title);
    };
    if (m_section.m_nOverride == 1)
        m_nConstruction == 1 ? add(kOverrideConstruction) : add(kOverride);
    else
        m_nConstruction == 1 ? add(kConstruction) : add(kService);
}

void CutProfileAbove(gravitymodel::CBLOneResData& profile, double top) {
    profile.InsertPos(top);
    // The count is taken after the insertion, which may have added a point.
    const int n = profile.PointCount();
    std::vector<double> z, p;
    for (int k = 0; k < n; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        // The tolerance keeps the point at the cut itself. With a cut at 3.0, a point at 4.0 goes,
        // while those at 3.0 and 2.0 stay in their order.
        if (profile.Elevations[i] > top + kNear) continue;
        z.push_back(profile.Elevations[i]);
        p.push_back(profile.Pressures[i]);
    }
    profile.Elevations = std::move(z);
    profile.Pressures = std::move(p);
    // The stored count has to follow the shortened arrays.
    profile.n = static_cast<int>(profile.Elevations.size());
}

void CBoLangLiHostData::CutConstructionProfiles() {
    if (!m_pDuanMian || m_nConstruction != 1) return;
    // This changes the host's stored loads in place through links the tool does not own. Index 0
    // is the construction condition, so the service profiles and the tool's own results in m_loads
    // stay uncut.
    for (gravitymodel::CMTBoLangLi* stored : m_section.m_links) {
        if (!stored) continue;
        CutProfileAbove(stored[0].Crest, m_section.m_dCaissonTop);
        CutProfileAbove(stored[0].Trough, m_section.m_dCaissonTop);
    }
}

void BoLangLiHostDescriptor(CBoLangLiHostData& data, int construction) {
    DescribeBoLangLi(data, "BoLangLi", "波浪力计算");
    // The flag has to be stored before the figure names are built from it.
    data.m_nConstruction = construction;
    data.SetHostFigureNames();
    data.AddJssTitle("计算书");
    data.AddJssTitle("汇总计算书1");
    data.AddJssTitle("汇总计算书2");
}

int CBoLangLiHostRes::LoadData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "rt");
    if (!file) return 0;
    return CheckBiaoShi(file.get(), kTag) ? 1 : 0;
}

int CBoLangLiHostRes::SaveData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "wt");
    if (!file) return 0;
    SetBiaoShi(file.get(), kTag);
    // The result of closing decides success, so a file that fails to close counts as not saved.
    return file->Close() ? 1 : 0;
}

}  // namespace wavethrust
