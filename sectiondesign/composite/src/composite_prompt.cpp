// "Prompt.txt" of a composite member: the check of the precast and of the
// composite section, the final reinforcement against the member totals and
// the crack widths of the stages. Item numbers run on through the first
// three sections.

#include <string>

#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>
#include <winport/format.h>

#include "sectiondesign/beam_keys.h"
#include "sectiondesign/beam_prompt_lines.h"
#include "sectiondesign/beam_result_access.h"
#include "sectiondesign/liang_jm_ji_suan.h"
#include "composite_stages.h"

using calcframe::FormatTyped;

namespace {

// Every item line begins with this indent.
constexpr const char* kIndent = "   ";

}  // namespace

// The beam and slab entry points share one writer and differ in the board flag alone. That flag
// sets the per-metre unit, fixes the number of cast layers and drops the side bar line and some of
// the stirrup lines.
int CLiangJMJiSuan::CreatePrompt_DieHeBeam() {
    return beamdoc::WritePromptFile([this](CRTF& rtf) { WriteCompositePrompt(rtf, false); });
}

int CLiangJMJiSuan::CreatePrompt_DieHeBoard() {
    return beamdoc::WritePromptFile([this](CRTF& rtf) { WriteCompositePrompt(rtf, true); });
}

// Runs the precast check, the composite check, the final list and then the crack part, in that
// order. The final list reuses the status and section text left by the last check, so the
// composite check must come second.
int CLiangJMJiSuan::WriteCompositePrompt(CRTF& rtf, bool board) {
    using namespace beamkeys;
    using beamdoc::kPromptShort;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    const CLiangXuanJinRes& sel = r.m_XuanJin;
    // Decides the form of the whole text: with a successful selection the chosen bars are compared
    // with the required areas, otherwise the computed areas are printed with a failure notice.
    const bool selected = beamres::SelectStatus(r) == 1;
    const char* unit = d.m_nKind == 3 || board ? "/m" : "";
    const float asv = beamres::TotalStirrups(r);
    beamdoc::PromptHeading(rtf, m_Clock());
    // N numbers the headings and n the items. n is not reset between the first three sections, so
    // their items form one sequence.
    int N = 0, n = 0;
    beamdoc::PromptSideStatus status;
    std::string section;

    // One section check: the precast (stage 1) or the composite (stage 0)
    // section; it leaves the statuses of its stage for the final list.
    auto stageCheck = [&](int stage, const char* heading, const char* name) {
        CBeamSectionResult& rec = beamres::Stage(r, stage);
        const CVarStore& wan = beamres::Bending(rec);
        const CVarStore& jn = beamres::Shear(rec);
        rtf.InsertText(heading, ++N, jn[kJNJieMian]);
        const float sum = static_cast<float>(composite::StageMomentSum(d, stage));
        // Overwritten on each call. After both checks it describes the composite section, and the
        // final list applies that to the precast top bars as well.
        status = beamdoc::PromptStatus(wan, sum > m_fTenLimit, true);
        if (selected) {
            // With bars selected, a stage prints an item only when its over-reinforcement flag is
            // set, and names the face in tension. A sum exactly equal to the threshold matches
            // neither comparison and prints nothing.
            const bool chaoJM = winport::Atoi(wan[kChaoJM]) == 1;
            // The literal is split after \x01 because a hex escape takes in every hex digit that
            // follows. Written in one piece, the 06 would become part of the escape instead of two
            // characters of text.
            if (chaoJM && sum < m_fTenLimit) rtf.InsertText("\n%s(%d)%s上部纵筋:\x01" "06超筋!", kIndent, ++n, name);
            if (chaoJM && sum > m_fTenLimit) rtf.InsertText("\n%s(%d)%s下部纵筋:\x01" "06超筋!", kIndent, ++n, name);
            section = winport::Atoi(jn[kJNChaoJM]) == 1 ? "\x01" "06截面不足~" : "截面满足";
            return;
        }
        // These two keys are the ones ResetPeiJinMsg_DH fills, so for a composite member the
        // mapping has to run before the prompt is written.
        rtf.InsertText("\n%s(%d)%s上部纵筋:计算%s", kIndent, ++n, name, wan[kAsShangText]);
        rtf.InsertText("\n%s(%d)%s下部纵筋:计算%s", kIndent, ++n, name, wan[kAsXiaText]);
        // The composite slab's own prompt lists no stirrups of its composite
        // section.
        if (!(board && stage == 0)) rtf.InsertText("\n%s(%d)%s箍筋:计算Av=%.0fmm^2~/m", kIndent, ++n, name, asv);
        if (stage == 0) rtf.InsertText("\n    \x01" "06选筋失败!~");
    };
    stageCheck(1, "\n%d、预制截面验算:%s", "预制截面");
    stageCheck(0, board ? "\n%d、叠合后截面验算:%s" : "\n%d、叠合截面验算:%s", "叠合后截面");

    rtf.InsertText("\n%d、最终配筋结果:", ++N);
    if (selected) {
        // One longitudinal line: satisfied only when the provided area is
        // strictly greater.
        auto line = [&](const char* label, const std::string& bars, const char* symbol, double required,
                        double provided, const std::string& sideStatus) {
            // The short line leaves out sideStatus and prints kPromptShort instead. Equal areas
            // count as short: 804 provided against 804 required prints the "<" form.
            if (provided > required)
                rtf.InsertText("\n%s(%d)%s:%s > %s=%.0fmm^2~%s %s", kIndent, ++n, label, bars, symbol, required, unit,
                               sideStatus);
            else
                rtf.InsertText("\n%s(%d)%s:\x01" "06%s < %s=%.0fmm^2~%s \x01" "06%s~", kIndent, ++n, label, bars, symbol,
                               required, unit, kPromptShort);
        };
        // Cast layers are listed from the outermost inwards: a beam with three stages prints side
        // 3, then side 2. A slab has side 2 only. Side 1 is the precast top and side 0 the bottom,
        // in m_OneEdge too.
        const int lastLayer = board ? 2 : StageCount();
        for (int side = lastLayer; side >= 2; --side)
            line("现浇层纵筋", sel.m_ZJVars[FormatTyped("XuanJin.RTF.TopZJ%d", side)], "As",
                 beamres::SideTotal(r, side), sel.m_OneEdge[side].m_dArea, status.top);
        line("预制截面上部纵筋", sel.m_ZJVars["XuanJin.RTF.TopZJ1"], "A`s~", beamres::SideTotal(r, 1),
             sel.m_OneEdge[1].m_dArea, status.top);
        line("截面下部纵筋", sel.m_ZJVars[kXJXiaZJ], "A`s~", beamres::BottomTotal(r), sel.m_OneEdge[0].m_dArea,
             status.bottom);
        GreatePrompt_YYL(rtf, n, status.bottom, status.top, kIndent);
        const std::string& stirrups = sel.m_GJVars[kXJGuJin];
        // Strict as for the longitudinal bars, so equal areas are reported as short. The satisfied
        // line ends with the section verdict of the composite check.
        if (asv < sel.m_GuJin.m_dArea)
            rtf.InsertText("\n%s(%d)箍筋:%s > Asv=%.0fmm^2~/m %s", kIndent, ++n, stirrups, asv, section);
        else
            rtf.InsertText("\n%s(%d)箍筋:\x01" "06%s < Asv=%.0fmm^2~/m \x01" "06%s~", kIndent, ++n, stirrups, asv,
                           kPromptShort);
        if (!board && sel.m_YaoJin.m_nNum != 0) {
            const double asn = beamres::SideBars(r);
            const std::string& bars = sel.m_GJVars[kXJYaoJin];
            // The requirement is held against twice m_dArea. With m_dArea = 200, a required 400 is
            // reported as insufficient and 399 as satisfied. Below 0.01 nothing is required by
            // calculation, and the line quotes the 0.2% minimum ratio instead.
            if (asn >= 2 * sel.m_YaoJin.m_dArea)
                rtf.InsertText("\n%s(%d)腰筋:\x01" "06%s < Asn=%.0fmm^2~ \x01" "06配筋不足~", kIndent, ++n, bars, asn);
            else if (asn >= 0.01)
                rtf.InsertText("\n%s(%d)腰筋:%s > Asn=%.0fmm^2~ 满足", kIndent, ++n, bars, asn);
            else
                rtf.InsertText("\n%s(%d)腰筋:%s ρ> ρ`min~=0.2%% 满足", kIndent, ++n, bars);
        }
    } else {
        // The areas come from different stages: the precast top from stage 1, the bottom and the
        // cast layer from stage 0.
        rtf.InsertText("\n%s(%d)预制截面上部纵筋:计算%s", kIndent, ++n,
                       beamres::Bending(beamres::Stage(r, 1))[kAsShangText]);
        rtf.InsertText("\n%s(%d)截面下部纵筋:计算%s", kIndent, ++n, beamres::Bending(beamres::Stage(r, 0))[kAsXiaText]);
        rtf.InsertText("\n%s(%d)%s:计算%s", kIndent, ++n, "现浇层纵筋",
                       beamres::Bending(beamres::Stage(r, 0))[kAsShangText]);
        if (!board) rtf.InsertText("\n%s(%d)箍筋:计算Av=%.0fmm^2~/m", kIndent, ++n, asv);
        rtf.InsertText("\n    \x01" "06选筋失败!~");
    }

    // A prestressed slab gets the crack resistance texts whether or not bars were selected. Crack
    // widths need both the crack switch and a successful selection.
    if (board && d.m_bYYL && d.m_pYYLData) {
        rtf.InsertText("\n%d、抗裂计算:", ++N);
        rtf.InsertText("\n%s(1)施工期:%s", kIndent, beamres::Bending(beamres::Stage(r, 1))["Wan.RTF.KangLie"]);
        rtf.InsertText("\n%s(2)使用期:%s", kIndent, beamres::Bending(beamres::Stage(r, 0))["Wan.RTF.KangLie"]);
    } else if (d.m_bCrack != 0 && selected) {
        rtf.InsertText("\n%d、裂缝宽度:", ++N);
        // Items start again at 1 here, unlike in the sections above.
        n = 0;
        // With two cast layers the construction period is split in two: stage 1 is labelled 1 and
        // stage 2 is labelled 2. A slab is never split.
        const bool twoLayer = !board && IsTwoLayer();
        rtf.InsertText("\n%s(%d)施工期%s:%s", kIndent, ++n, twoLayer ? "1" : "",
                       beamres::Bending(beamres::Stage(r, 1))[kLieFengText]);
        if (twoLayer)
            rtf.InsertText("\n%s(%d)施工期2:%s", kIndent, ++n, beamres::Bending(beamres::Stage(r, 2))[kLieFengText]);
        rtf.InsertText("\n%s(%d)使用期:%s", kIndent, ++n, beamres::Bending(beamres::Stage(r, 0))[kLieFengText]);
    }
    return 1;
}
