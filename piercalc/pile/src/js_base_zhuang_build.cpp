// The pile calculation data built from the model, and for the pile
// calculation proper from what the bent calculation stored in the exchange
// files.

#include <piermodel/pdqw_fangan.h>
#include <piermodel/pdqw_gongcheng.h>
#include <piermodel/pdqw_jiegouduan.h>
#include <piermodel/pdqw_zhuangmao.h>
#include <piermodel/pdqw_zhuangtai.h>
#include <sectiondesign/custom_jm_data.h>

#include "piercalc/js_base_zhuang.h"

namespace {

// Fills the calculation data of one pile from the model. The pile is located by platform, segment
// and index, and the segment's levels are recalculated. Results stored by the bent calculation are
// then merged in, and model records are copied over them. Top level, length and distance come
// next, because the soil layers at the end are cut where the pile line meets the virtual mud line.
CPDQWJieGouDuan* SegmentOf(CPDQWFangAn* scheme, int platform, int segment) {
    if (!scheme || !scheme->Data) return nullptr;
    auto& platforms = scheme->Data->ZT;
    if (platform < 0 || platform >= static_cast<int>(platforms.size())) return nullptr;
    auto& segments = platforms[static_cast<std::size_t>(platform)]->JGD;
    if (segment < 0 || segment >= static_cast<int>(segments.size())) return nullptr;
    return segments[static_cast<std::size_t>(segment)].get();
}

// The wall of a steel pipe pile at depth d (mm).
float WallAt(const CPDQWZhuang& pile, double d) {
    CPDQWSection_Z at;
    pile.GetSect(d, at);
    // Half the difference of the two widths: B 1200 and H 1160 give a wall of 20.
    return static_cast<float>((at.B - at.H) / 2);
}

// Keeps the number of records and sets each back to its defaults.
void ResetRecords(std::vector<CPaiJiaNeiLiData>& set) {
    for (CPaiJiaNeiLiData& record : set) record = CPaiJiaNeiLiData();
}

}  // namespace

// Returns 0 when the segment or pile does not exist; the flag and the project and scheme pointers
// have been replaced by then. Past that check, scheme and its data are known to be non-null, which
// the later dereference relies on.
int CJsBase_Zhuang::Pdqw_to_JsData(CPDQWGongCheng* project, CPDQWFangAn* scheme, int platform, int segment,
                                   int pile) {
    m_PJ.m_nFlagP = G_bCustomRC;
    m_pGongCheng = project;
    m_pFangAn = scheme;
    CPDQWJieGouDuan* jgd = SegmentOf(scheme, platform, segment);
    if (!jgd || jgd->Z.empty() || pile < 0 || pile >= static_cast<int>(jgd->Z.size())) return 0;
    CPDQWZhuang& model = *jgd->Z[static_cast<std::size_t>(pile)];
    const CPDQWZhuangMao* cap = jgd->GetZMOfZhuang(&model);
    // These run before the cap level is read and before SetInfo copies the pile, so both see the
    // recalculated segment.
    jgd->CalLiangDiBG();
    jgd->CalZhuangDingZB();
    if (project) m_fImportance = static_cast<float>(project->ZhongYaoXingXiShu);

    // The bent calculation's view of this pile, when it stored one.
    bool rebuildLayers = true;
    if (m_bPaiJiaZhuang) {
        // For a bent pile the exchange files are not read, and the caller's flag decides whether
        // the layers are cut anew.
        rebuildLayers = m_bRebuildLayers != 0;
    } else {
        CGzJs_Liang_To_Pile exchange;
        exchange.m_strFileStem = m_strFileStem_GJ;
        exchange.m_pJieGouDuan = jgd;
        exchange.m_nZhuangNum = static_cast<int>(jgd->Z.size());
        exchange.LoadData_ZCS();
        const auto at = static_cast<std::size_t>(pile);
        if (at < exchange.m_aZhuang.size() && exchange.m_aZhuang[at]->m_bSelected) {
            // Passing the stored pile through its support record in memory carries over just the
            // fields of that record. Plain assignment would also replace the others, such as the
            // project and scheme pointers set above.
            auto copy = calcframe::TextFile::ToMemory();
            exchange.m_aZhuang[at]->SaveData_in_Liang(copy.get());
            auto back = calcframe::TextFile::FromBytes(copy->Bytes());
            LoadData_in_Liang(back.get());
            rebuildLayers = false;
        }
        exchange.LoadData_ZNL();
        if (at < exchange.m_aZhuang.size() && exchange.m_aZhuang[at]->m_bCalculated) {
            const CJsBase_Zhuang& stored = *exchange.m_aZhuang[at];
            m_nZHNum = stored.m_nZHNum;
            m_nZHCur = stored.m_nZHCur;
            m_NL1 = stored.m_NL1;
            m_NL2 = stored.m_NL2;
            m_NL3 = stored.m_NL3;
        } else {
            // Clears the forces so that none from an earlier pile remain under this one.
            ResetRecords(m_NL1);
            ResetRecords(m_NL2);
            ResetRecords(m_NL3);
        }
    }

    if (project) {
        m_ShuiWei = project->ShuiWei;
        m_Water = project->Water;
        m_Wind = project->Wind;
        m_DiZhen = project->DiZhen;
    }
    // Comes after the exchange data on purpose: the model's material and pile replace those read
    // from the support record.
    m_Mat = jgd->ZMAT;
    m_Zhuang.SetInfo(&model);
    m_Zhuang.SetBH(model.GetBH());

    if (GetZhuangType() == PDQW_ZHUANG_GANGGUAN) {
        if (m_Zhuang.BJM) {
            // With a varying section the wall is taken at both ends, at full length for m_fBiHouJS
            // and at depth 0 for m_fBiHouSGQ.
            m_fBiHouJS = WallAt(m_Zhuang, m_Zhuang.GetLength());
            m_fBiHouSGQ = WallAt(m_Zhuang, 0.0);
        } else {
            m_fBiHouJS = GetBiHou();
        }
    } else {
        m_Zhuang.BJM = 0;
    }
    m_fCd = IsYuanZhuang() ? 0.73f : 1.5f;

    // The cap's level takes precedence over the pile's own Z, which serves only when the pile has
    // no cap.
    m_fModelDingBG = cap ? static_cast<float>(cap->LEVEL) : static_cast<float>(model.Z);
    SetZhuangDingBG();
    // Needs the working top set on the line before. The working and model lengths start equal.
    m_fL = m_fModelL = (m_fDingBG - GetZhuangDiBG()) / CosTheta();
    SetZhuangE();
    SetZhuangPoBi();
    SetDXS_BG();
    SetDXS_BG_Ave();

    // The scheme's own distance and the pile line's two points.
    float topDistance = 0, topLevel = 0, tipDistance = 0, tipLevel = 0;
    CPDQWFAData& data = *scheme->Data;
    m_fDisToMTQYX = static_cast<float>(
        data.GetDisToMTQYX(platform, segment, pile, &topDistance, &topLevel, &tipDistance, &tipLevel));

    CPDQWDMX virtualProfile;
    Form_NiMianXian_JiaXiang(virtualProfile, data.HTPM, static_cast<float>(data.BottomLevel),
                             static_cast<float>(data.JXM));
    // Also writes the top of m_ZK, even when its layers are kept from the bent calculation.
    const float virtualLevel = JsNiMianBG_JiaXiang(virtualProfile, topDistance, topLevel, tipDistance, tipLevel);
    data.GetDiCeng(topDistance, topLevel, tipDistance, tipLevel, m_ZK_HuiTian);
    JsTuCengDiBG_HuiTian();
    // Must precede the cut below, which copies these parameters along with the layers.
    GetDiCengPara_From_Modal(data.TRPM.HTTDC, data.TRPM.BZDC.data(), static_cast<int>(data.TRPM.BZDC.size()),
                             m_ZK_HuiTian, &m_DCCS[kMaxLayers]);
    // The layers read from the support record are kept as they are; otherwise they are cut from
    // the backfill borehole and their bottoms recalculated.
    if (rebuildLayers) {
        GetDiCengPara(virtualLevel, m_ZK_HuiTian, &m_DCCS[kMaxLayers], m_ZK, &m_DCCS[0]);
        JsTuCengDiBG();
    }
    m_bGX_SGQ = jgd->SGQGZ;
    return 1;
}
