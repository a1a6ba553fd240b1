// The stability data file, versions 1 to 4.
//
// Version 1 has no ground-line block and an older fill-domain block (lines
// to skip, node and layer counts, then the records); versions 1 and 2 know
// one process route and its loads; version 4 adds route 2's slip target.
// Every line of the version's layout is required: a file cut short, a
// version it does not know, a load count beyond the arrays or a switch or
// index outside its values (line and field named) is refused.

#include <initializer_list>
#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/load_fault.h>
#include <calcframe/whole_record.h>
#include <gravitymodel/option_lists.h>

#include "stabilityarc/zhengti_data.h"

namespace {

constexpr int kLineBytes = 300;
constexpr int kTargetLineBytes = 290;
constexpr int kOldDomainLineBytes = 500;
// The shortest load record: a name line and a value line, each at least its
// line end.
constexpr std::size_t kMinLoadRecordBytes = 2;

bool LoadCountOk(int n) { return 0 <= n && n <= CZhengTiWenDingData::kMaxLoads; }

// A switch or index of a line and the values the format gives it.
struct FlagField {
    int field;  // from 1
    const char* what;
    int value;
    int high;  // the values are 0…high
};

// Why the line a reader over `f` has just taken is refused: its first flag
// outside its values, the line and field named; empty when all are within.
std::string FlagFault(const calcframe::TextFile& f, std::initializer_list<FlagField> flags) {
    for (const FlagField& flag : flags)
        if (flag.value < 0 || flag.value > flag.high)
            return "第" + std::to_string(f.LinesRead()) + "行第" + std::to_string(flag.field) + "项的" + flag.what +
                   std::to_string(flag.value) + "不在0…" + std::to_string(flag.high) + "之内";
    return {};
}

// Reads one stored record; false when the file has ended before it or ends
// inside it.
template <class Record>
bool WholeRecord(calcframe::TextFile* f, Record& record) {
    return calcframe::ReadWholeRecord(
        *f, [&record](calcframe::TextFile* file) { return record.Load_Data(file); },
        [&record](calcframe::TextFile* file) { record.Save_Data(file); });
}

}  // namespace

int CZTWDHuaDongMian::LoadData(calcframe::TextFile* f) {
    if (f == nullptr) return 0;
    std::string line;
    if (fgets_skip_comment(line, kTargetLineBytes, f) == 0) return 0;
    calcframe::vsscanf(line, "%d,%g,%g,%g,%g,%g,%g,%d,%g,%g,%g,%g\n", &nMuBiao, &dXc, &dYc, &dR, &dTuTiaoB, &dXcStep,
                       &dRStep, &bFanWei, &dX1, &dY1, &dX2, &dY2);
    return 1;
}

int CZTWDHuaDongMian::SaveData(calcframe::TextFile* f) const {
    if (f == nullptr) return 0;
    f->Printf("%d,%f,%f,%f,%f,%f,%f,%d,%f,%f,%f,%f\n", nMuBiao, dXc, dYc, dR, dTuTiaoB, dXcStep, dRStep, bFanWei, dX1,
              dY1, dX2, dY2);
    return 1;
}

int CZhengTiWenDingData::SaveData(calcframe::TextFile* f) const {
    if (f == nullptr) return 0;
    f->Printf("%d\n", kVersion);
    f->Printf("%f,%f,%f,%d,%d,%d,%d,%f,%f,%f,%f,%d,%f,%d,%d,%d,%d,%d,%f,%d,%d\n", m_dGama0, m_dGamaR, m_dGamaZH,
              m_nYingLiFa, m_nJiSuanFa, m_nReserved, m_bDiZhen, m_dKH, m_dKesi, m_dHeZaiT, m_dJiSuanT, m_bBoLang,
              m_dQiTaM[0], m_nShuiWei, m_nMenJiGK[0], m_bDiCengPaiShui, m_nMenJiGK[1], m_bMenJi, m_dQiTaM[1], m_nGongYi,
              m_bKuaiSu);
    m_HuaDongMian[0].SaveData(f);
    m_HuaDongMian[1].SaveData(f);
    m_DiZhi.Save_Data(f);
    m_KaiWaXian.Save_Data(f);
    m_ShuiWeiXian.Save_Data(f);
    m_DiMianXian.Save_Data(f);
    if (m_pDomain != nullptr) {
        m_pDomain->SaveData(f);
    } else {
        gravitymodel::CSoilLayerDomain().SaveData(f);
    }
    f->Printf("%d,%d,%d,%d\n", m_nFenBuNum[0], m_nFenBuNum[1], m_nJiZhongNum[0], m_nJiZhongNum[1]);
    for (std::size_t r = 0; r < kRoutes; ++r) {
        for (int i = 0; i < m_nFenBuNum[r]; ++i) m_FenBu[r][static_cast<std::size_t>(i)].Save_Data(f);
        for (int i = 0; i < m_nJiZhongNum[r]; ++i) m_JiZhong[r][static_cast<std::size_t>(i)].Save_Data(f);
    }
    f->Printf("%d,%d\n", m_nFenBuNumT, m_nJiZhongNumT);
    for (int i = 0; i < m_nFenBuNumT; ++i) m_FenBuT[static_cast<std::size_t>(i)].Save_Data(f);
    for (int i = 0; i < m_nJiZhongNumT; ++i) m_JiZhongT[static_cast<std::size_t>(i)].Save_Data(f);
    f->Printf("%d\n", m_bJiaCeng);
    m_JiaCeng.Save_Data(f);
    m_JiaCengXian.Save_Data(f);
    return 1;
}

bool CZhengTiWenDingData::ReadLoadBlock(calcframe::TextFile* f, int fenBu,
                                        gravitymodel::CMTLoadFenBuShuXiang* fenBuLoads, int jiZhong,
                                        gravitymodel::CMTLoadJiZhong* jiZhongLoads) {
    for (int i = 0; i < fenBu; ++i)
        if (!WholeRecord(f, fenBuLoads[i])) return false;
    for (int i = 0; i < jiZhong; ++i)
        if (!WholeRecord(f, jiZhongLoads[i])) return false;
    return true;
}

bool CZhengTiWenDingData::LoadCountsOk(const calcframe::TextFile& f, std::initializer_list<int> counts) {
    for (int n : counts) {
        if (LoadCountOk(n)) continue;
        m_bLoadNewer = false;
        m_strLoadFault = calcframe::CountOutOfRangeText(f, n, 0, kMaxLoads);
        return false;
    }
    return true;
}

int CZhengTiWenDingData::LoadData(calcframe::TextFile* f) {
    if (f == nullptr) return 0;
    m_strLoadFault.clear();
    m_bLoadNewer = false;
    if (ReadFile(f)) return 1;
    if (m_strLoadFault.empty()) NoteReadStop(*f);
    return 0;
}

bool CZhengTiWenDingData::ReadFile(calcframe::TextFile* f) {
    std::string line;
    const int version = ReadVersionLine(f, kVersion);
    if (version == 0) return false;
    if (fgets_skip_comment(line, kLineBytes, f) == 0) return false;
    // The route is taken only within its values: it indexes the per-route
    // arrays even of a refused read.
    int route = m_nGongYi;
    calcframe::vsscanf(line, "%g,%g,%g,%d,%d,%d,%d,%g,%g,%g,%g,%d,%g,%d,%d,%d,%d,%d,%g,%d,%d\n", &m_dGama0, &m_dGamaR,
                       &m_dGamaZH, &m_nYingLiFa, &m_nJiSuanFa, &m_nReserved, &m_bDiZhen, &m_dKH, &m_dKesi, &m_dHeZaiT,
                       &m_dJiSuanT, &m_bBoLang, &m_dQiTaM[0], &m_nShuiWei, &m_nMenJiGK[0], &m_bDiCengPaiShui,
                       &m_nMenJiGK[1], &m_bMenJi, &m_dQiTaM[1], &route, &m_bKuaiSu);
    const auto flagsOk = [this, f](std::initializer_list<FlagField> flags) {
        m_strLoadFault = FlagFault(*f, flags);
        return m_strLoadFault.empty();
    };
    // The water level indexes the five design levels; the other switches
    // are choices of two.
    if (!flagsOk({{4, "应力方法", m_nYingLiFa, 1},
                  {5, "计算方法", m_nJiSuanFa, 1},
                  {7, "考虑地震", m_bDiZhen, 1},
                  {12, "考虑波浪力", m_bBoLang, 1},
                  {14, "计算水位", m_nShuiWei, gravitymodel::SW_ZiDingYi},
                  {16, "底层是否排水", m_bDiCengPaiShui, 1},
                  {18, "考虑门机", m_bMenJi, 1},
                  {20, "工艺条件", route, kRoutes - 1},
                  {21, "快速计算", m_bKuaiSu, 1}}))
        return false;
    m_nGongYi = route;
    for (std::size_t r = 0; r < (version >= 4 ? kRoutes : 1u); ++r) {
        CZTWDHuaDongMian& target = m_HuaDongMian[r];
        if (!target.LoadData(f)) return false;
        if (!flagsOk({{1, "滑动面目标", target.nMuBiao, 1}, {8, "指定搜索范围", target.bFanWei, 1}}))
            return false;
    }
    if (!WholeRecord(f, m_DiZhi) || !WholeRecord(f, m_KaiWaXian) || !WholeRecord(f, m_ShuiWeiXian)) return false;

    gravitymodel::CSoilLayerDomain scratch;
    gravitymodel::CSoilLayerDomain& domain = m_pDomain != nullptr ? *m_pDomain : scratch;
    if (version >= 2) {
        if (!WholeRecord(f, m_DiMianXian)) return false;
        const bool read = calcframe::ReadWholeRecord(
            *f, [&domain](calcframe::TextFile* file) { return domain.LoadData(file); },
            [&domain](calcframe::TextFile* file) { domain.SaveData(file); });
        if (!read) return false;
    } else {
        if (fgets_skip_comment(line, kOldDomainLineBytes, f) == 0) return false;
        int skip = 0, nodes = 0, layers = 0;
        calcframe::vsscanf(line, "%d,%d,%d", &skip, &nodes, &layers);
        for (int i = 0; i < skip; ++i)
            if (fgets_skip_comment(line, kOldDomainLineBytes, f) == 0) return false;
        domain.LoadNodesAndRegions(f, nodes, layers);
    }

    if (fgets_skip_comment(line, kLineBytes, f) == 0) return false;
    if (version >= 3) {
        int fenBu[kRoutes] = {m_nFenBuNum[0], m_nFenBuNum[1]};
        int jiZhong[kRoutes] = {m_nJiZhongNum[0], m_nJiZhongNum[1]};
        calcframe::vsscanf(line, "%d,%d,%d,%d\n", &fenBu[0], &fenBu[1], &jiZhong[0], &jiZhong[1]);
        if (!LoadCountsOk(*f, {fenBu[0], fenBu[1], jiZhong[0], jiZhong[1]})) return false;
        const auto records = static_cast<std::size_t>(fenBu[0] + fenBu[1] + jiZhong[0] + jiZhong[1]);
        if (records * kMinLoadRecordBytes > f->BytesLeft()) return false;
        for (std::size_t r = 0; r < kRoutes; ++r) {
            m_nFenBuNum[r] = fenBu[r];
            m_nJiZhongNum[r] = jiZhong[r];
            if (!ReadLoadBlock(f, fenBu[r], m_FenBu[r].data(), jiZhong[r], m_JiZhong[r].data())) return false;
        }
        if (fgets_skip_comment(line, kLineBytes, f) == 0) return false;
        int fenBuT = m_nFenBuNumT, jiZhongT = m_nJiZhongNumT;
        calcframe::vsscanf(line, "%d,%d\n", &fenBuT, &jiZhongT);
        if (!LoadCountsOk(*f, {fenBuT, jiZhongT})) return false;
        if (static_cast<std::size_t>(fenBuT + jiZhongT) * kMinLoadRecordBytes > f->BytesLeft()) return false;
        m_nFenBuNumT = fenBuT;
        m_nJiZhongNumT = jiZhongT;
        if (!ReadLoadBlock(f, fenBuT, m_FenBuT.data(), jiZhongT, m_JiZhongT.data())) return false;
    } else {
        int fenBu = m_nFenBuNum[0], fenBuT = m_nFenBuNumT, jiZhong = m_nJiZhongNum[0], jiZhongT = m_nJiZhongNumT;
        calcframe::vsscanf(line, "%d,%d,%d,%d", &fenBu, &fenBuT, &jiZhong, &jiZhongT);
        if (!LoadCountsOk(*f, {fenBu, fenBuT, jiZhong, jiZhongT})) return false;
        if (static_cast<std::size_t>(fenBu + fenBuT + jiZhong + jiZhongT) * kMinLoadRecordBytes > f->BytesLeft())
            return false;
        m_nFenBuNum[0] = fenBu;
        m_nJiZhongNum[0] = jiZhong;
        m_nFenBuNumT = fenBuT;
        m_nJiZhongNumT = jiZhongT;
        if (!ReadLoadBlock(f, fenBu, m_FenBu[0].data(), jiZhong, m_JiZhong[0].data())) return false;
        if (!ReadLoadBlock(f, fenBuT, m_FenBuT.data(), jiZhongT, m_JiZhongT.data())) return false;
    }

    if (fgets_skip_comment(line, kLineBytes, f) == 0) return false;
    calcframe::vsscanf(line, "%d\n", &m_bJiaCeng);
    if (!flagsOk({{1, "是否有软弱夹层或倾斜岩面", m_bJiaCeng, 1}})) return false;
    return WholeRecord(f, m_JiaCeng) && WholeRecord(f, m_JiaCengXian);
}
