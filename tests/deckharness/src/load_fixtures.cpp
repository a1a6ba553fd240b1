// The deck-load fixtures: a load set with both periods (a six-wheel
// machine, a fixed two-machine case with three action points, free cases,
// user and corner loads), one record of every item kind, and a list of
// combinations.

#include "deckharness/registry.h"
#include "load_files.h"
#include "piercalc/load_combinations.h"
#include "piercalc/load_set.h"

namespace {

// Six wheels in two rows of three on a 3.6 × 1.6 m outline.
CJiXie SixWheelMachine() {
    CJiXie m(6);
    m.m_strName = "六轮流机";
    m.m_fL = 3.6f;
    m.m_fW = 1.6f;
    m.m_fChongJi = 1.1f;
    const float xs[3] = {0.5f, 1.8f, 3.1f}, ys[2] = {0.3f, 1.3f};
    const char* names[6] = {"A", "B", "C", "D", "E", "F"};
    for (int i = 0; i < 6; ++i) {
        CLunZai& w = m.m_aLun[static_cast<std::size_t>(i)];
        w.m_fx = xs[i % 3];
        w.m_fy = ys[i / 3];
        w.m_strName = names[i];
        w.m_fLen = 0.4f;
        w.m_fWid = 0.3f;
        w.m_fP = 150.0f;
    }
    return m;
}

CBanHeZai LoadSet() {
    CBanHeZai s;
    s.m_bJX = s.m_bJX_SGQ = 1;
    for (auto& m : s.m_aJX) m.m_aLun[0].m_fP = m.m_aLun[1].m_fP = m.m_aLun[2].m_fP = m.m_aLun[3].m_fP = 200.0f;
    s.m_aJX_SGQ[1] = SixWheelMachine();
    s.m_fStep[2] = s.m_fStep[3] = 0.5f;
    s.m_fStep[4] = s.m_fStep[5] = 0.5f;
    s.m_bXJ = 1;
    s.m_XJ.m_nCeng = 2;
    s.m_XJ.m_fZheJian = 0.9f;
    s.m_bFC = 1;
    s.m_FC.m_fP = 25.0f;
    s.m_nZDYNum = 2;
    s.m_aZDY = {CHeZai_ZDY(0, 1), CHeZai_ZDY(1, 2)};
    s.m_aZDY[0].m_fx = 1.0f, s.m_aZDY[0].m_fy = 2.0f;
    s.m_aZDY[1].m_fx = 3.0f, s.m_aZDY[1].m_fy = 1.0f;

    // Use period: two machines at three fixed points, and one free machine
    // that turns.
    CLJGK fixed("定点双机", 2, 0, 1);
    fixed.m_bDingDian = 1;
    fixed.m_strJX1 = "Jx-1";
    fixed.m_strJX2 = "Jx-2";
    fixed.CopyPts({CLJPt(0, 0.2f, 0.2f, 1), CLJPt(1, 0.5f, 0.3f, 0), CLJPt(2, 0.4f, 2.2f, 1)});
    fixed.m_aPt2[0].SetValue(0, 0.2f, 2.2f, 1);
    fixed.m_aPt2[1].SetValue(1, 2.5f, 0.3f, 0);
    fixed.m_aPt2[2].SetValue(2, 0.4f, 0.2f, 1);
    fixed.m_aPt1[2].m_bSwapX = 1;  // not stored
    CLJGK free("单机搜索", 1, 0, -1);
    free.m_bDiaoTou = 1;  // not stored either
    s.m_aGK = {fixed, free};
    s.m_nGKNum = 2;
    // Construction period: the six-wheel machine alone.
    s.m_aGK_SGQ = {CLJGK("六轮单机", 1, 1, -1)};
    s.m_nGKNum_SGQ = 1;
    s.m_nSetA = 1;
    s.m_fXJStep_Use = 0.25f;
    s.m_XJ_Use.m_fDx = 0.15f;
    return s;
}

deckharness::DeckItems Items() {
    deckharness::DeckItems items;
    items.force.ParseStringtoMember("3-2-1");
    items.force.m_fBase = 120.0f;
    items.force.m_fRatio = 0.02f;
    items.force.Cal_WeiYi();
    items.force.m_fWeiYiAllow = 1.5f;
    items.force.Cal_DZL_FUJia_JS();
    items.force.Cal_DZL_FUJia();
    items.patch.m_fx = 2.0f;
    items.patch.m_fy = 1.5f;
    items.patch.m_fq = 35.5f;
    items.point = CHeZai_ZDY(0, 1);
    items.point.m_fx = 1.0f;
    items.area = CHeZai_ZDY(1, 2);
    items.area.m_fx = 3.0f;
    items.corners.m_nCeng = 3;
    items.actionPoint.SetValue(4, 1.25f, 2.5f, 0);
    items.wheel.m_strName = "W1";
    items.wheel.m_fx = 0.6f;
    items.machine = SixWheelMachine();
    return items;
}

CLoad_HZZH_All Combinations() {
    CLoad_HZZH_All all;
    all.m_aZH[0].m_strName = "基本组合,持久状况";
    all.m_aZH[0].m_aLoad[0].m_strName = "永久荷载";
    all.m_aZH[0].m_aLoad[1].m_strName = "流机荷载";
    all.m_aZH[0].m_aLoad[1].m_fK1 = 1.4f;
    all.m_aZH[1].m_nLoadNum = 3;
    all.m_aZH[1].ResetData_FromNumHeZai();
    all.m_aZH[1].m_nF = 0;
    all.ActiveHeZai_All_InHZZH(2, 0);
    return all;
}

bool WriteAll(const std::string& folder, std::ostream& err) {
    const bool ok = deckharness::WriteRecordFile(folder + "/loadset.txt", LoadSet()) &&
                    deckharness::WriteRecordFile(folder + "/items.txt", Items()) &&
                    deckharness::WriteRecordFile(folder + "/combinations.txt", Combinations());
    if (!ok) err << "cannot write the deck-load fixtures\n";
    return ok;
}

const deckharness::RegisterFixture kLoads("loads", WriteAll);

}  // namespace
