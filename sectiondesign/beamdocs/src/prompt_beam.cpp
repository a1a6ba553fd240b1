// "Prompt.txt": the short summary of one calculation of a beam, slab, deep
// beam or pile cap, written through the document writer into the work
// folder.

#include <cmath>

#include <calcframe/globals.h>
#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>
#include <winport/format.h>

#include "sectiondesign/beam_doc_lines.h"
#include "sectiondesign/beam_keys.h"
#include "sectiondesign/beam_prompt_lines.h"
#include "sectiondesign/beam_result_access.h"
#include "sectiondesign/liang_jm_ji_suan.h"

using calcframe::FormatTyped;

using beamdoc::kPromptOver;
using beamdoc::kPromptShort;
using beamdoc::PromptHeading;
using beamdoc::PromptSideStatus;
using beamdoc::PromptStatus;
using beamdoc::WritePromptFile;

// Picks the summary by member, with prestress tested first, then composite, deep beam and pile
// cap. Whatever is left goes to the beam summary, including a slab (kind 2) that is not composite;
// that summary adds "/m" to the slab's bar areas.
int CLiangJMJiSuan::CreatePrompt() {
    const CLiangJMData& d = *Data();
    if (d.m_bYYL) {
        return WritePromptFile([this](CRTF& rtf) {
            const std::tm now = m_Clock();
            rtf.SetCurTextStyle(0, 21, 1, 1, 0, 0);
            // The time is padded to two digits, so 9:05:03 is written as 09:05:03.
            rtf.InsertText("计算结果(%s):\n",
                           FormatTyped("%02d:%02d:%02d", now.tm_hour, now.tm_min, now.tm_sec));
            rtf.SetCurTextStyle(0, 21, 1, 0, 0, 0);
            rtf.InsertText("%s\n", beamdoc::kPrestressCheckOnly);
            // Prints from m_StageCheck as it stands. It is not formed here; CreateJss does that
            // when it writes the calculation document.
            m_StageCheck.CreatePrompt_Stage(rtf);
        });
    }
    if (d.IsComposite()) return CreatePrompt_DieHeBeam();
    if (d.m_nKind == 0 && d.m_nBeamType == 1) return CreatePrompt_ShenBeam();
    if (d.m_nKind == 4) return CreatePrompt_ZhuangMao();
    return CreatePrompt_Beam();
}

// Adds the tendon lines to a summary another method has begun. The counter is shared by reference,
// so the caller's numbering continues after the lines written here. The two unnamed strings are
// ignored, and a member without prestress or tendon data returns at once with the counter
// unchanged.
int CLiangJMJiSuan::GreatePrompt_YYL(CRTF& rtf, int& counter, const std::string&, const std::string&,
                                     std::string prefix) {
    const CLiangJMData& d = *Data();
    if (!d.m_bYYL || !d.m_pYYLData) return 1;
    CLiangJMResult& r = *Result();
    const CVarStore& zj = r.m_XuanJin.m_ZJVars;
    const int placement = beamres::TendonPlacement(r);
    // Placement 0 means tendons at the top, 1 at the bottom and 2 on both sides. TendonTotal uses
    // a different index: 1 for the top and 0 for the bottom.
    if (placement == 0 || placement == 2) {
        rtf.InsertText("\n%s(%d)上部预应力纵筋:%s", prefix, ++counter, zj[beamkeys::kXJYYLTopZJ]);
        rtf.InsertText("(%.0fmm^2~)", beamres::TendonTotal(r, 1));
    }
    if (placement == 1 || placement == 2) {
        rtf.InsertText("\n%s(%d)下部预应力纵筋:%s", prefix, ++counter, zj[beamkeys::kXJYYLBotZJ]);
        rtf.InsertText("(%.0fmm^2~)", beamres::TendonTotal(r, 0));
    }
    bool ksiOk = true, muOk = true;
    if (!d.IsComposite()) {
        ksiOk = beamres::KsiOk(beamres::Section(r)) != 0;
        muOk = beamres::MuOk(beamres::Section(r)) != 0;
    } else {
        // A composite member passes only if every stage passes. Once a check has failed it stays
        // failed, whatever the later stages give.
        for (int stage = 0; stage < StageCount(); ++stage) {
            ksiOk = ksiOk && beamres::KsiOk(beamres::Stage(r, stage)) != 0;
            muOk = muOk && beamres::MuOk(beamres::Stage(r, stage)) != 0;
        }
    }
    // The heading takes a number only when a check has failed, so a passing member leaves no gap
    // in the numbering.
    if (!ksiOk || !muOk) {
        rtf.InsertText("\n%s(%d)配筋结果验算:", prefix, ++counter);
        // The literal is split after \x01 on purpose. A hex escape takes in all the hex digits
        // that follow, so "\x0106" would be read as one oversized character instead of the control
        // character followed by the text 06. Keep the split wherever this marker is used.
        if (!ksiOk) rtf.InsertText("\n%s   \x01" "06相对受压区高度不满足要求！", prefix);
        if (!muOk) rtf.InsertText("\n%s   \x01" "06抗弯承载力不满足要求！", prefix);
    }
    return 1;
}

// Lets WritePromptFile supply the writer and runs the overload below on it. The overload's own
// return value is dropped; the caller gets the one from WritePromptFile.
int CLiangJMJiSuan::CreatePrompt_Beam() {
    return WritePromptFile([this](CRTF& rtf) { CreatePrompt_Beam(rtf); });
}

// Writes the section check, then top bars, bottom bars, stirrups, side bars and crack width. Each
// line takes its number from ++n as it is written, so a skipped line leaves no gap.
int CLiangJMJiSuan::CreatePrompt_Beam(CRTF& rtf) {
    using namespace beamkeys;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    const CVarStore& wan = beamres::Bending(beamres::Section(r));
    const CVarStore& jn = beamres::Shear(beamres::Section(r));
    const CLiangXuanJinRes& sel = r.m_XuanJin;
    PromptHeading(rtf, m_Clock());
    int n = 0;
    rtf.InsertText("\n(%d)截面验算:%s", ++n, jn[kJNJieMian]);
    const bool chaoJM = winport::Atoi(wan[kChaoJM]) == 1;
    const PromptSideStatus status = PromptStatus(wan, d.m_fM > m_fTenLimit, true);
    // Shapes 4 and 5 change both the label and the key of the top bar text. The two must be
    // switched together, or the label would stand beside the wrong bars.
    const bool ledger = d.m_nShape == 4 || d.m_nShape == 5;
    const char* topLabel = ledger ? "花篮顶部纵筋" : "上部纵筋";
    const std::string& topText = sel.m_ZJVars[ledger ? kXJHuaLanZJ : kXJShangZJ];
    const char* unit = d.m_nKind == 2 ? "/m" : "";
    if (beamres::SelectStatus(r) == 1) {
        const double topRequired = beamres::TopTotal(r);
        // The selected area must be strictly larger. With 804 selected, 760 required takes this
        // branch, while exactly 804 required takes the short one.
        if (sel.m_OneEdge[1].m_dArea > topRequired) {
            // The over-reinforced flag belongs to the whole section, so the sign of the moment
            // decides which side shows it. At M = -50 the top line carries the warning and the
            // bottom line stays normal; at M = 0 or more it is the other way round.
            if (chaoJM && d.m_fM < 0)
                rtf.InsertText("\n(%d)%s:\x01" "06超筋!", ++n, topLabel);
            else
                rtf.InsertText("\n(%d)%s:%s > %s=%.0fmm^2~%s %s", ++n, topLabel, topText, "A`s~", topRequired, unit,
                               status.top);
        } else {
            rtf.InsertText("\n(%d)%s:\x01" "06%s < %s=%.0fmm^2~%s \x01" "06%s~", ++n, topLabel, topText, "A`s~",
                           topRequired, unit, kPromptShort);
        }
        const double bottomRequired = beamres::BottomTotal(r);
        const std::string& bottomText = sel.m_ZJVars[kXJXiaZJ];
        if (sel.m_OneEdge[0].m_dArea > bottomRequired) {
            if (chaoJM && d.m_fM >= 0)
                rtf.InsertText("\n(%d)下部纵筋:\x01" "06超筋!", ++n);
            else
                rtf.InsertText("\n(%d)下部纵筋:%s > %s=%.0fmm^2~%s %s", ++n, bottomText, "A`s~", bottomRequired, unit,
                               status.bottom);
        } else {
            rtf.InsertText("\n(%d)下部纵筋:\x01" "06%s < %s=%.0fmm^2~%s \x01" "06%s~", ++n, bottomText, "A`s~",
                           bottomRequired, unit, kPromptShort);
        }
        // Without prestress this writes nothing and leaves n alone, so the stirrups take the
        // number right after the bottom bars.
        GreatePrompt_YYL(rtf, n, "", "", "");
        // The shear store has its own section flag, separate from the bending flag in chaoJM. The
        // text is shown only when the stirrups themselves suffice.
        const char* section = winport::Atoi(jn[kJNChaoJM]) == 1 ? "\x01" "06截面不足~" : "截面满足";
        const std::string& stirrups = sel.m_GJVars[kXJGuJin];
        const float asv = beamres::TotalStirrups(r);
        if (asv < sel.m_GuJin.m_dArea)
            rtf.InsertText("\n(%d)箍筋:%s > Asv=%.0fmm^2~/m %s", ++n, stirrups, asv, section);
        else
            rtf.InsertText("\n(%d)箍筋:\x01" "06%s < Asv=%.0fmm^2~/m \x01" "06%s~", ++n, stirrups, asv, kPromptShort);
        if (sel.m_YaoJin.m_nNum != 0) {
            const double asn = beamres::SideBars(r);
            const std::string& side = sel.m_GJVars[kXJYaoJin];
            // The required side bar area is compared with twice the selected area. With 157
            // selected, the limit is 314: a requirement of 300 passes and 314 is already reported
            // as short.
            if (asn >= 2 * sel.m_YaoJin.m_dArea)
                rtf.InsertText("\n(%d)腰筋:\x01" "06%s < Asn=%.0fmm^2~ \x01" "06配筋不足~", ++n, side, asn);
            else if (asn >= 0.01)
                rtf.InsertText("\n(%d)腰筋:%s > Asn=%.0fmm^2~ 满足", ++n, side, asn);
            else
                rtf.InsertText("\n(%d)腰筋:%s ρ> ρ`min~=0.2%% 满足", ++n, side);
        }
    } else {
        // No bars could be selected, so only calculated values are listed, followed by the failure
        // notice.
        rtf.InsertText("\n(%d)下部纵筋:计算%s", ++n, wan[kAsXiaText]);
        rtf.InsertText("\n(%d)箍筋:计算Av=%.0fmm^2~/m", ++n, beamres::TotalStirrups(r));
        rtf.InsertText("\n    \x01" "06选筋失败!~");
    }
    // The crack line needs a successful selection and a section that is not over-reinforced,
    // besides the crack option itself.
    if (d.m_bCrack == 1 && beamres::SelectStatus(r) == 1 && !chaoJM) {
        rtf.InsertText("\n(%d)裂缝宽度:", ++n);
        rtf.InsertText("%s", wan[kLieFengText]);
    }
    return 1;
}

int CLiangJMJiSuan::CreatePrompt_ShenBeam() {
    return WritePromptFile([this](CRTF& rtf) { CreatePrompt_ShenBeam(rtf); });
}

// A deep beam reports main bars on one side only, the one in tension, and has a line for
// horizontal distribution bars where the beam summary has stirrups and side bars.
int CLiangJMJiSuan::CreatePrompt_ShenBeam(CRTF& rtf) {
    using namespace beamkeys;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    const CVarStore& wan = beamres::Bending(beamres::Section(r));
    const CVarStore& jn = beamres::Shear(beamres::Section(r));
    const CLiangXuanJinRes& sel = r.m_XuanJin;
    PromptHeading(rtf, m_Clock());
    int n = 0;
    rtf.InsertText("\n(%d)截面验算:%s", ++n, jn[kJNJieMian]);
    // A moment at or below the limit counts as top tension. This one flag picks the label, bar
    // text, required area and status together, so they cannot refer to different sides.
    const bool bottom = d.m_fM > m_fTenLimit;
    // Here a flag value other than 0 counts as over-reinforced, while the beam summary accepts
    // only 1.
    const bool chaoJM = winport::Atoi(wan[kChaoJM]) != 0;
    const PromptSideStatus status = PromptStatus(wan, bottom, true);
    if (beamres::SelectStatus(r) == 1) {
        const char* label = bottom ? "下部纵筋" : "上部纵筋";
        const std::string& text = sel.m_ZJVars[bottom ? kXJXiaZJ : kXJShangZJ];
        const double required = bottom ? beamres::BottomTotal(r) : beamres::TopTotal(r);
        // Edge 0 holds the bottom bars and edge 1 the top bars.
        const double provided = sel.m_OneEdge[bottom ? 0 : 1].m_dArea;
        if (provided > required) {
            if (chaoJM)
                rtf.InsertText("\n(%d)%s:\x01" "06超筋!", ++n, label);
            else
                rtf.InsertText("\n(%d)%s:%s > %s=%.0fmm^2~ %s", ++n, label, text, "A`s~", required,
                               bottom ? status.bottom : status.top);
        } else {
            rtf.InsertText("\n(%d)%s:\x01" "06%s < %s=%.0fmm^2~ \x01" "06%s~", ++n, label, text, "A`s~", required,
                           kPromptShort);
        }
        GreatePrompt_YYL(rtf, n, "", "", "");
        const double ash = beamres::SideBars(r);
        const std::string& bars = sel.m_GJVars[kXJYaoJin];
        // Unlike the beam's side bars, the selected area is not doubled here: with 393 selected, a
        // requirement of 393 is short and 390 passes. Below 0.0001 the line refers to the minimum
        // ratio.
        if (ash >= sel.m_YaoJin.m_dArea)
            rtf.InsertText("\n(%d)水平分布钢筋:\x01" "06%s < Ash=%.0fmm^2~/m \x01" "06配筋不足~", ++n, bars, ash);
        else if (ash >= 0.0001)
            rtf.InsertText("\n(%d)水平分布钢筋:%s > Ash=%.0fmm^2~ 满足", ++n, bars, ash);
        else
            rtf.InsertText("\n(%d)水平分布钢筋:%s ρ> ρ`min~=0.2%% 满足", ++n, bars);
    } else {
        // After a failed selection the calculated area is still given for the tension side.
        if (bottom)
            rtf.InsertText("\n(%d)下部纵筋:计算%s", ++n, wan[kAsXiaText]);
        else
            rtf.InsertText("\n(%d)上部纵筋:计算%s", ++n, wan[kAsShangText]);
        rtf.InsertText("\n(%d)水平分布钢筋:计算%s", ++n, jn[kJNAvSh]);
        rtf.InsertText("\n    \x01" "06选筋失败!~");
    }
    if (d.m_bCrack == 1 && beamres::SelectStatus(r) == 1 && !chaoJM) {
        rtf.InsertText("\n(%d)裂缝宽度:", ++n);
        rtf.InsertText("%s", wan[kLieFengText]);
    }
    return 1;
}

int CLiangJMJiSuan::CreatePrompt_ZhuangMao() {
    return WritePromptFile([this](CRTF& rtf) { CreatePrompt_ZhuangMao(rtf); });
}

// The shortest of these summaries: it has no section check, stirrup or tendon lines, so the main
// bars of the tension side are item (1).
int CLiangJMJiSuan::CreatePrompt_ZhuangMao(CRTF& rtf) {
    using namespace beamkeys;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    const CVarStore& wan = beamres::Bending(beamres::Section(r));
    const CLiangXuanJinRes& sel = r.m_XuanJin;
    PromptHeading(rtf, m_Clock());
    int n = 0;
    const bool bottom = d.m_fM > m_fTenLimit;
    const bool chaoJM = winport::Atoi(wan[kChaoJM]) != 0;
    const PromptSideStatus status = PromptStatus(wan, bottom, false);
    if (beamres::SelectStatus(r) == 1) {
        const char* label = bottom ? "下部纵筋" : "上部纵筋";
        const std::string& text = sel.m_ZJVars[bottom ? kXJXiaZJ : kXJShangZJ];
        const double required = bottom ? beamres::BottomTotal(r) : beamres::TopTotal(r);
        const double provided = sel.m_OneEdge[bottom ? 0 : 1].m_dArea;
        if (provided > required) {
            if (chaoJM)
                rtf.InsertText("\n(%d)%s:\x01" "06超筋!", ++n, label);
            else
                rtf.InsertText("\n(%d)%s:%s > As=%.0fmm^2~ %s", ++n, label, text, required,
                               bottom ? status.bottom : status.top);
        } else {
            rtf.InsertText("\n(%d)%s:\x01" "06%s < As=%.0fmm^2~ \x01" "06%s~", ++n, label, text, required, kPromptShort);
        }
    } else {
        if (bottom)
            rtf.InsertText("\n(%d)下部纵筋:计算%s", ++n, wan[kAsXiaText]);
        else
            rtf.InsertText("\n(%d)上部纵筋:计算%s", ++n, wan[kAsShangText]);
        rtf.InsertText("\n    \x01" "06选筋失败!~");
    }
    if (d.m_bCrack != 0 && beamres::SelectStatus(r) == 1 && !chaoJM) {
        rtf.InsertText("\n(%d)裂缝宽度:", ++n);
        rtf.InsertText("%s", wan[kLieFengText]);
    }
    return 1;
}

int CLiangJMJiSuan::CreatePrompt_Board() {
    return WritePromptFile([this](CRTF& rtf) { CreatePrompt_Board(rtf); });
}

// Reports both faces of the slab. On each face tendons take the place of ordinary bars in the
// summary, and the closing crack item depends on whether the member is prestressed.
int CLiangJMJiSuan::CreatePrompt_Board(CRTF& rtf) {
    using namespace beamkeys;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    const CVarStore& wan = beamres::Bending(beamres::Section(r));
    const CVarStore& jn = beamres::Shear(beamres::Section(r));
    const CLiangXuanJinRes& sel = r.m_XuanJin;
    PromptHeading(rtf, m_Clock());
    int n = 0;
    rtf.InsertText("\n(%d)截面验算:%s", ++n, jn[kJNJieMian]);
    const bool bottom = d.m_fM > m_fTenLimit;
    const bool chaoJM = winport::Atoi(wan[kChaoJM]) == 1;
    const PromptSideStatus status = PromptStatus(wan, bottom, true);
    // The pointer is part of the condition because the crack grade is read through it near the end
    // of this method.
    const bool tendons = d.m_bYYL && d.m_pYYLData;
    const int placement = beamres::TendonPlacement(r);
    if (beamres::SelectStatus(r) == 1) {
        // One row for each face, so both go through the same loop. The edge number serves as index
        // into m_OneEdge and as argument to the required-area calls, and status points at a local
        // that outlives the loop.
        struct Side {
            const char* bars;
            const char* tendonLabel;
            const char* tendonKey;
            const char* barKey;
            int edge;
            bool hasTendons;
            const std::string* status;
        };
        // The row order sets the numbering: the section check is (1), the bottom face (2) and the
        // top face (3). With placement 0 the bottom row lists ordinary bars and the top row
        // tendons.
        const Side sides[2] = {
            {"下部纵筋", "下部预应力纵筋", kXJYYLBotZJ, kXJXiaZJ, 0, tendons && (placement == 1 || placement == 2),
             &status.bottom},
            {"上部纵筋", "上部预应力纵筋", kXJYYLTopZJ, kXJShangZJ, 1, tendons && (placement == 0 || placement == 2),
             &status.top},
        };
        for (const Side& s : sides) {
            if (s.hasTendons) {
                const CZongJinOneEdge& t = s.edge == 0 ? sel.m_BotYYL : sel.m_TopYYL;
                const double required = beamres::TendonTotal(r, s.edge);
                rtf.InsertText("\n(%d)%s:%s ", ++n, s.tendonLabel, sel.m_ZJVars[s.tendonKey]);
                // For tendons an equal area is enough, whereas the ordinary bars below need a
                // strictly larger one.
                if (t.m_dArea >= required)
                    rtf.InsertText("≥ A`p~=%.0fmm^2~ %s", required, *s.status);
                else
                    rtf.InsertText("< A`p~=%.0fmm^2~ \x01" "06%s~", required, kPromptShort);
                // A face with tendons is finished here, so its ordinary bars are not listed.
                continue;
            }
            const double required = beamres::SideTotal(r, s.edge);
            const std::string& text = sel.m_ZJVars[s.barKey];
            if (sel.m_OneEdge[s.edge].m_dArea > required) {
                if (chaoJM)
                    rtf.InsertText("\n(%d)%s:\x01" "06超筋!", ++n, s.bars);
                else
                    rtf.InsertText("\n(%d)%s:%s > %s=%.0fmm^2~/m %s", ++n, s.bars, text, "A`s~", required, *s.status);
            } else {
                rtf.InsertText("\n(%d)%s:\x01" "06%s < %s=%.0fmm^2~/m \x01" "06%s~", ++n, s.bars, text, "A`s~",
                               required, kPromptShort);
            }
        }
        const char* section = winport::Atoi(jn[kJNChaoJM]) == 1 ? "\x01" "06截面不足~" : "截面满足";
        const std::string& stirrups = sel.m_GJVars[kXJGuJin];
        const float asv = beamres::TotalStirrups(r);
        if (asv < sel.m_GuJin.m_dArea)
            rtf.InsertText("\n(%d)箍筋:%s > Asv=%.0fmm^2~/m %s", ++n, stirrups, asv, section);
        else
            rtf.InsertText("\n(%d)箍筋:\x01" "06%s < Asv=%.0fmm^2~/m \x01" "06%s~", ++n, stirrups, asv, kPromptShort);
    } else {
        if (bottom)
            rtf.InsertText("\n(%d)下部纵筋:计算%s", ++n, wan[kAsXiaText]);
        else
            rtf.InsertText("\n(%d)上部纵筋:计算%s", ++n, wan[kAsShangText]);
        rtf.InsertText("\n    \x01" "06选筋失败!~");
    }
    // The crack resistance text does not depend on the bar selection, so a prestressed slab gets
    // it even after a failed one. Grade 1 adds a second text. Other slabs get the crack width
    // under the usual conditions.
    if (tendons) {
        rtf.InsertText("\n(%d)抗裂计算:", ++n);
        rtf.InsertText("%s", wan["Wan.RTF.KangLie"]);
        if (d.m_pYYLData->m_nCrackGrade == 1) rtf.InsertText("\n %s", wan["Wan.RTF.KangLie2"]);
    } else if (d.m_bCrack == 1 && beamres::SelectStatus(r) == 1 && !chaoJM) {
        rtf.InsertText("\n(%d)裂缝宽度:", ++n);
        rtf.InsertText("%s", wan[kLieFengText]);
    }
    return 1;
}
