// The frame of the calculation document every member kind shares: text
// styles, title, design conditions with the input tables, the crack-width
// section and the sketches with the closing line.

#include <cmath>

#include <calcframe/globals.h>
#include <calcframe/rtf.h>
#include <sectiondesign/beam_tables.h>
#include <sectiondesign/prestress_tables.h>
#include <winport/format.h>

#include "sectiondesign/beam_doc_lines.h"
#include "sectiondesign/beam_keys.h"
#include "sectiondesign/beam_result_access.h"
#include "sectiondesign/liang_jm_ji_suan.h"

// Switches the writer between three fixed styles: 1 for titles, 2 for numbered headings, 3 for
// body text. Another value leaves the current style in force, and the result is 1 either way.
int CLiangJMJiSuan::Get_TextStyle(int style, CRTF& rtf) {
    switch (style) {
        case 1: rtf.SetCurTextStyle(0, 32, 1, 1, 0, 0); break;
        case 2: rtf.SetCurTextStyle(0, 24, 1, 1, 0, 0); break;
        case 3: rtf.SetCurTextStyle(0, 21, 1, 0, 0, 0); break;
        default: break;
    }
    return 1;
}

// Hands the writer to the one routine that fits the member. A null writer is accepted and nothing
// is written. The return value is 1 even then, and also for an unprestressed member of a kind
// outside 0 to 4, so it does not tell the caller whether a document was produced.
int CLiangJMJiSuan::CreateJss(int tab, CRTF* writer) {
    if (!writer) return 1;
    const CLiangJMData& d = *Data();
    writer->SetProcessTab(1);
    // Form the stage check before the dispatch, because the prestressed routine prints from
    // m_StageCheck. Stage 1 sets the C flag and stage 0 the S flag; each is 1 when that stage's
    // tension is not at the bottom.
    if (d.m_bYYL || d.IsComposite()) {
        m_StageCheck.m_bTopTensionC = IsBotTen(1) ? 0 : 1;
        m_StageCheck.m_bTopTensionS = IsBotTen(0) ? 0 : 1;
        m_StageCheck.FormStageCheck(Result(), m_GuJinCalc);
    }
    // The order of these tests matters: prestress wins over the kind, and the deep beam (kind 0,
    // beam type 1) must come before the plain kind 0 test, which would match it too.
    if (d.m_bYYL)
        CreatJSS_Prestressed(*writer);
    else if (d.m_nKind == 1)
        CreatJSS_DieHeBeam(tab, *writer);
    else if (d.m_nKind == 3)
        CreatJSS_DieHeBoard(tab, *writer);
    else if (d.m_nKind == 0 && d.m_nBeamType == 1)
        CreatJSS_ShenBeam(tab, *writer);
    else if (d.m_nKind == 2)
        CreatJSS_Board(tab, *writer);
    else if (d.m_nKind == 4)
        CreatJSS_ZhuangMao(tab, *writer);
    else if (d.m_nKind == 0)
        CreatJSS_Beam(tab, *writer);
    return 1;
}

int CLiangJMJiSuan::CreatJSS_Prestressed(CRTF& rtf) {
    CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    // The result keeps a raw pointer to the input data after this method returns, so the data must
    // stay alive for as long as the selection may use it.
    r.m_XuanJin.m_pJMData = &d;
    r.m_XuanJin.Get_A_as_Beam(beamres::TendonPlacement(r));
    Get_TextStyle(1, rtf);
    JSS_BiaoTi(rtf);
    Get_TextStyle(1, rtf);
    rtf.InsertText("纯弯构件配筋验算\n");
    Get_TextStyle(3, rtf);
    rtf.InsertText(beamdoc::kDoubleRule);
    Get_TextStyle(2, rtf);
    rtf.InsertText("\n%d 已知条件及计算要求：\n", 1);
    Get_TextStyle(3, rtf);
    rtf.InsertText("  %s", beamdoc::kPrestressCheckOnly);
    JSS_TiaoJian(rtf);
    m_StageCheck.CreatJSS_Stage(rtf);
    JSS_InsertJT(rtf);
    return 1;
}

int CLiangJMJiSuan::JSS_BiaoTi(CRTF& rtf) {
    const CLiangJMData& d = *Data();
    const char* name = "";
    // The beam type counts only for kind 0. An unknown kind leaves the name empty, and the title
    // line is still written.
    switch (d.m_nKind) {
        case 0: name = d.m_nBeamType == 1 ? "深梁" : "普通梁"; break;
        case 1: name = "叠合梁"; break;
        case 2: name = "板"; break;
        case 3: name = "叠合板"; break;
        case 4: name = "桩帽"; break;
        default: break;
    }
    // A prestressed member's document is a check of the given steel.
    rtf.InsertText("\n        %s截面%s:  ", name, d.m_bYYL ? "验算" : "设计");
    return 1;
}

// The first three groups are fixed and the later ones take the next free number from n. Without
// prestress the crack table is (4), or (5) when bent-up bars come before it.
int CLiangJMJiSuan::JSS_TiaoJian(CRTF& rtf) {
    CLiangJMData* d = Data();
    int n = 0;
    // Binds a table to the input data and inserts it with the layout these input tables share. The
    // pointer must be set first, since the table has no data of its own yet.
    auto insert = [&](auto& table) {
        table.m_pData = d;
        rtf.InsertTable(&table, 4, 70, 0, 0, 1);
    };
    rtf.InsertText("\n  (%d)基本参数：", ++n);
    rtf.InsertText("\n");
    CTabLeiXingLiang kind;
    insert(kind);
    rtf.InsertText("\n");
    CTabJiHeLiang geometry;
    insert(geometry);
    rtf.InsertText("\n  (%d)荷载信息：", ++n);
    rtf.InsertText("\n");
    CTabHeZaiLiang loads;
    insert(loads);
    rtf.InsertText("\n  (%d)计算及配筋参数：", ++n);
    rtf.InsertText("\n");
    CTabGJQiTaLiang settings;
    insert(settings);
    rtf.InsertText("\n");
    CTabGJFanWeiLiang ranges;
    insert(ranges);
    rtf.InsertText("\n");
    CTabDengJiLiang grades;
    insert(grades);
    if (d->m_bAsb) {
        rtf.InsertText("\n  (%d)弯起钢筋参数：\n", ++n);
        CTabBeamAsb bentUp;
        bentUp.m_pAsb = &d->m_Asb;
        bentUp.m_bComposite = d->IsComposite() ? 1 : 0;
        rtf.InsertTable(&bentUp, 4, 70, 0, 0, 1);
    }
    // A prestressed member without tendon data gets neither this table nor the crack table below.
    if (d->m_bYYL && d->m_pYYLData) {
        rtf.InsertText("\n  (%d)预应力参数：", ++n);
        rtf.InsertText("\n");
        CTabYYL tendons;
        // Two-layer is tested first, so it gives 2 whether or not the member also counts as
        // composite.
        tendons.m_nMemberKind = IsTwoLayer() ? 2 : d->IsComposite() ? 1 : 0;
        tendons.m_pYYLData = d->m_pYYLData;
        tendons.m_nDocMode = 1;
        rtf.InsertTable(&tendons, 4, 100, 0, 0, 1);
    }
    if (!d->m_bYYL) {
        rtf.InsertText("\n  (%d)裂缝信息：", ++n);
        rtf.InsertText("\n");
        CTabNeiRongLiang content;
        content.m_pLiangData = d;
        rtf.InsertTable(&content, 4, 70, 0, 0, 1);
    }
    rtf.InsertText("\n");
    // Starts one character into the rule text, so its first character is not written.
    rtf.InsertText(beamdoc::kRule + 1);
    return 1;
}

// Takes the next heading number from the caller's counter and leaves it advanced. The stage
// results are multiplied, so a single 0 makes the whole result 0.
int CLiangJMJiSuan::JSS_LeiFeng(int& counter, CRTF& rtf) {
    const CLiangJMData& d = *Data();
    Get_TextStyle(2, rtf);
    rtf.InsertText("%d 裂缝计算：\n", ++counter);
    Get_TextStyle(3, rtf);
    int result = 1;
    if (!d.m_bYYL && d.IsComposite()) {
        rtf.InsertText("\n  施工阶段%s：", IsTwoLayer() ? "1" : "");
        result *= JSS_LeiFeng(rtf, 1);
        if (IsTwoLayer()) {
            rtf.InsertText("\n  施工阶段2：");
            result *= JSS_LeiFeng(rtf, 2);
        }
        rtf.InsertText("\n  使用阶段：");
    }
    // A prestressed member gets the service-stage part only if it is composite and its service
    // tension is not at the bottom. Otherwise the result is 0, with the heading and closing rule
    // still written.
    if (!d.m_bYYL || (d.IsComposite() && !IsBotTen(0)))
        result *= JSS_LeiFeng(rtf, 0);
    else
        result = 0;
    rtf.InsertText(beamdoc::kRule);
    return result;
}

// Stage 0 is the service stage, 1 and 2 are the construction stages. A member that is not
// composite has one record, and the stage is then ignored.
int CLiangJMJiSuan::JSS_LeiFeng(CRTF& rtf, int stage) {
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    CBeamSectionResult& rec = d.IsComposite() ? beamres::Stage(r, stage) : beamres::Section(r);
    auto nil = [](double x) { return std::fabs(x) < 0.0001; };
    rtf.InsertText("\n  (%d)计算参数：", 1);
    if (d.IsComposite()) {
        if (IsBotTen(stage)) {
            const bool two = IsTwoLayer();
            const char* s = two ? "1" : "";
            rtf.InsertText("M`1Gk%s~=%.2fkN.m，", s, d.m_dM1Gk[0]);
            rtf.InsertText("M`2Gk~=%.2fkN.m，M`1Qk%s~=%.2fkN.m，M`2Qq~=%.2fkN.m，", d.m_dM2Gk, s, d.m_dM1Qk[0],
                           d.m_dM2Qq);
            if (two) rtf.InsertText("M`1Gk2~=%.2fkN.m，M`1Qk2~=%.2fkN.m", d.m_dM1Gk[1], d.m_dM1Qk[1]);
            // Moments below 0.0001 count as zero. Some are tested as a sum: at stage 1, 20 and -20
            // cancel and count as no moment.
            bool zero = false;
            if (stage == 0)
                zero = nil(d.m_dM1Gk[0]) && nil(d.m_dM2Gk + d.m_dM2Qq) && (!two || nil(d.m_dM1Qk[0]));
            else if (stage == 1)
                zero = nil(d.m_dM1Gk[0] + d.m_dM1Qk[0]);
            else
                zero = nil(d.m_dM1Gk[0]) && nil(d.m_dM1Gk[1] + d.m_dM1Qk[1]);
            // rec refers into the result itself, so the zero remains there after the document is
            // written. It must be set before the stress is compared with the limit below.
            if (zero) beamres::SigmaS(rec) = 0;
        }
    } else {
        rtf.InsertText("M`k~=%.2fkN.m，", d.m_fMq);
        if (d.m_fMq < 0.0001f) beamres::SigmaS(rec) = 0;
    }
    rtf.InsertText("最大裂缝宽度限值%.3fmm。\n", d.m_fWlim);
    const CVarStore& wan = beamres::Bending(rec);
    rtf.InsertText("\n  (%d)受拉钢筋应力：", 2);
    rtf.InsertText("%s\n", wan[beamkeys::kStressText]);
    if (beamres::SigmaS(rec) > m_fTenLimit) rtf.InsertText("\n  (%d)裂缝宽度：%s\n", 3, wan[beamkeys::kLieFengText]);
    return 1;
}

// Ends the document with the closing line, so it has to be the last section written.
int CLiangJMJiSuan::JSS_InsertJT(CRTF& rtf) {
    CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    const bool slab = d.m_nKind == 2 || d.m_nKind == 3;
    Get_TextStyle(3, rtf);
    rtf.InsertText("\n\n");
    // The path is a plain concatenation; no separator is added here.
    rtf.InsertDXF(G_strWorkPath + d.GetJtFileName(1), 80, slab ? 100 : 160);
    rtf.InsertText("\n\n\n");
    auto inadequate = [](CBeamSectionResult& rec) {
        return winport::Atoi(beamres::Bending(rec)[beamkeys::kChaoJM]) == 1;
    };
    bool sectionInadequate = false;
    // One inadequate stage is enough to mark the whole composite member.
    if (d.IsComposite()) {
        for (int stage = 0; stage < StageCount(); ++stage)
            sectionInadequate = sectionInadequate || inadequate(beamres::Stage(r, stage));
    } else {
        sectionInadequate = inadequate(beamres::Section(r));
    }
    const std::string sketch = G_strWorkPath + d.GetJtFileName(0);
    // The 80 by 100 size needs both a failed bar selection and an inadequate section. If bars were
    // selected, the normal size is used even when the section is flagged.
    if (beamres::SelectStatus(r) != 1 && sectionInadequate)
        rtf.InsertDXF(sketch, 80, 100);
    else
        rtf.InsertDXF(sketch, 50, slab ? 110 : 200);
    rtf.InsertText(beamdoc::kEndLine);
    rtf.InsertText("\n");
    return 1;
}
