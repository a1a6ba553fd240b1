// The stability data file, versions 1 to 4.
//
// Version 1 has no ground-line block and an older fill-domain block (lines
// to skip, node and layer counts, then the records); versions 1 and 2 know
// one process route and its loads; version 4 adds route 2's slip target.

#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>

#include "stabilityarc/zhengti_data.h"

namespace {

constexpr int kLineBytes = 300;
constexpr int kTargetLineBytes = 290;
constexpr int kOldDomainLineBytes = 500;
// The shortest load record: a name line and a value line, each at least its
// line end.
constexpr std::size_t kMinLoadRecordBytes = 2;

bool LoadCountOk(int n) { return 0 <= n && n <= CZhengTiWenDingData::kMaxLoads; }

}  // namespace

int CZTWDHuaDongMian::LoadData(calcframe::TextFile* f) {
    if (f == nullptr) return 0;
    std::string line;
    if (fgets_skip_comment(line, kTargetLineBytes, f) == 0) return 1;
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
    for (int i = 0; i < fenBu; ++i) {
        if (f->BytesLeft() == 0) return false;
        fenBuLoads[i].Load_Data(f);
    }
    for (int i = 0; i < jiZhong; ++i) {
        if (f->BytesLeft() == 0) return false;
        jiZhongLoads[i].Load_Data(f);
    }
    return true;
}

int CZhengTiWenDingData::LoadData(calcframe::TextFile* f) {
    if (f == nullptr) return 0;
    std::string line;
    if (fgets_skip_comment(line, kLineBytes, f) == 0) return 1;
    int version = 0;
    calcframe::vsscanf(line, "%d\n", &version);
    if (version <= 0) return 1;
    if (fgets_skip_comment(line, kLineBytes, f) == 0) return 1;
    calcframe::vsscanf(line, "%g,%g,%g,%d,%d,%d,%d,%g,%g,%g,%g,%d,%g,%d,%d,%d,%d,%d,%g,%d,%d\n", &m_dGama0, &m_dGamaR,
                       &m_dGamaZH, &m_nYingLiFa, &m_nJiSuanFa, &m_nReserved, &m_bDiZhen, &m_dKH, &m_dKesi, &m_dHeZaiT,
                       &m_dJiSuanT, &m_bBoLang, &m_dQiTaM[0], &m_nShuiWei, &m_nMenJiGK[0], &m_bDiCengPaiShui,
                       &m_nMenJiGK[1], &m_bMenJi, &m_dQiTaM[1], &m_nGongYi, &m_bKuaiSu);
    // The route indexes the per-route arrays.
    if (m_nGongYi < 0 || m_nGongYi >= kRoutes) m_nGongYi = 0;
    m_HuaDongMian[0].LoadData(f);
    if (version >= 4) m_HuaDongMian[1].LoadData(f);
    m_DiZhi.Load_Data(f);
    m_KaiWaXian.Load_Data(f);
    m_ShuiWeiXian.Load_Data(f);

    gravitymodel::CSoilLayerDomain scratch;
    gravitymodel::CSoilLayerDomain& domain = m_pDomain != nullptr ? *m_pDomain : scratch;
    if (version >= 2) {
        m_DiMianXian.Load_Data(f);
        domain.LoadData(f);
    } else {
        if (fgets_skip_comment(line, kOldDomainLineBytes, f) == 0) return 1;
        int skip = 0, nodes = 0, layers = 0;
        calcframe::vsscanf(line, "%d,%d,%d", &skip, &nodes, &layers);
        for (int i = 0; i < skip; ++i)
            if (fgets_skip_comment(line, kOldDomainLineBytes, f) == 0) return 1;
        domain.LoadNodesAndRegions(f, nodes, layers);
    }

    if (fgets_skip_comment(line, kLineBytes, f) == 0) return 1;
    if (version >= 3) {
        int fenBu[kRoutes] = {m_nFenBuNum[0], m_nFenBuNum[1]};
        int jiZhong[kRoutes] = {m_nJiZhongNum[0], m_nJiZhongNum[1]};
        calcframe::vsscanf(line, "%d,%d,%d,%d\n", &fenBu[0], &fenBu[1], &jiZhong[0], &jiZhong[1]);
        std::size_t records = 0;
        for (std::size_t r = 0; r < kRoutes; ++r) {
            if (!LoadCountOk(fenBu[r]) || !LoadCountOk(jiZhong[r])) return 1;
            records += static_cast<std::size_t>(fenBu[r] + jiZhong[r]);
        }
        if (records * kMinLoadRecordBytes > f->BytesLeft()) return 1;
        for (std::size_t r = 0; r < kRoutes; ++r) {
            m_nFenBuNum[r] = fenBu[r];
            m_nJiZhongNum[r] = jiZhong[r];
            if (!ReadLoadBlock(f, fenBu[r], m_FenBu[r].data(), jiZhong[r], m_JiZhong[r].data())) return 1;
        }
        if (fgets_skip_comment(line, kLineBytes, f) == 0) return 1;
        int fenBuT = m_nFenBuNumT, jiZhongT = m_nJiZhongNumT;
        calcframe::vsscanf(line, "%d,%d\n", &fenBuT, &jiZhongT);
        if (!LoadCountOk(fenBuT) || !LoadCountOk(jiZhongT)) return 1;
        if (static_cast<std::size_t>(fenBuT + jiZhongT) * kMinLoadRecordBytes > f->BytesLeft()) return 1;
        m_nFenBuNumT = fenBuT;
        m_nJiZhongNumT = jiZhongT;
        if (!ReadLoadBlock(f, fenBuT, m_FenBuT.data(), jiZhongT, m_JiZhongT.data())) return 1;
    } else {
        int fenBu = m_nFenBuNum[0], fenBuT = m_nFenBuNumT, jiZhong = m_nJiZhongNum[0], jiZhongT = m_nJiZhongNumT;
        calcframe::vsscanf(line, "%d,%d,%d,%d", &fenBu, &fenBuT, &jiZhong, &jiZhongT);
        for (int n : {fenBu, fenBuT, jiZhong, jiZhongT})
            if (!LoadCountOk(n)) return 1;
        if (static_cast<std::size_t>(fenBu + fenBuT + jiZhong + jiZhongT) * kMinLoadRecordBytes > f->BytesLeft())
            return 1;
        m_nFenBuNum[0] = fenBu;
        m_nJiZhongNum[0] = jiZhong;
        m_nFenBuNumT = fenBuT;
        m_nJiZhongNumT = jiZhongT;
        if (!ReadLoadBlock(f, fenBu, m_FenBu[0].data(), jiZhong, m_JiZhong[0].data())) return 1;
        if (!ReadLoadBlock(f, fenBuT, m_FenBuT.data(), jiZhongT, m_JiZhongT.data())) return 1;
    }

    if (fgets_skip_comment(line, kLineBytes, f) == 0) return 1;
    calcframe::vsscanf(line, "%d\n", &m_bJiaCeng);
    m_JiaCeng.Load_Data(f);
    m_JiaCengXian.Load_Data(f);
    return 1;
}
