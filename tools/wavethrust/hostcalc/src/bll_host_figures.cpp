// The host-mode figures: per condition a crest and a trough row of the
// water levels' diagrams, each with its sheet of resultants and a title.

#include <algorithm>
#include <cmath>

#include <calcframe/base_sgt.h>
#include <calcframe/text_overlap.h>
#include <drawpens/opt_item.h>
#include <drawpens/pen_sgt.h>
#include <gravitymodel/option_lists.h>
#include <winport/format.h>

#include "wavethrust/bll_host_calc.h"

namespace wavethrust {

namespace {
constexpr float kTitleScale = 0.2f;
}  // namespace

// State 0 is the standing wave and the only one that needs a clause: state 0 with clause -1 is
// left out, while a breaking state with clause -1 is drawn.
bool IsDrawable(const gravitymodel::CBLOneResData& profile) {
    return profile.WaveState >= 0 && (profile.WaveState != 0 || profile.Clause >= 0);
}

// The result points into the record or the linked cross-section and is not a copy, so it shows
// later changes there. Callers must allow for null, which an adopted profile gives at a level
// without a link.
const gravitymodel::CBLOneResData* CBoLangLiHostJiSuan::Profile(int adopted, int c, int w, int crest) const {
    const CBLSectionData& s = Data().m_section;
    const std::size_t wi = static_cast<std::size_t>(w), ci = static_cast<std::size_t>(c);
    const gravitymodel::CMTBoLangLi* load = nullptr;
    if (adopted)
        load = s.m_links[wi] ? &s.m_links[wi][ci] : nullptr;
    else
        load = &s.m_loads[wi][ci];
    if (!load) return nullptr;
    return crest ? &load->Crest : &load->Trough;
}

void CBoLangLiHostJiSuan::GetHeLi(int adopted, int c, int w, int crest, double& force, double& moment, int uplift,
                                  int* cutFlag) const {
    // Outputs are cleared before the first return, so a missing profile, or an uplift without a
    // main member, reads as 0 and not as an old value.
    force = moment = 0.0;
    if (cutFlag) *cutFlag = 0;
    const gravitymodel::CBLOneResData* profile = Profile(adopted, c, w, crest);
    // A profile without points (cut away whole) has no resultant.
    if (!profile || profile->PointCount() < 1) return;
    const CBoLangLiHostData& data = Data();
    const CBLSectionData& s = data.m_section;
    if (uplift) {
        if (!data.m_bHasMainMember) return;
        double p = 0.0;
        profile->GetBoLangLiPz(p, s.m_dCaissonBottom, s.m_dCaissonBottom, 1);
        const double b = data.m_dMainBaseX2 - data.m_dMainBaseX1;
        // The uplift is a triangle over the base, falling from p at one edge to 0 at the other.
        // With b = 12 and p = 30 the force is 180; the moment is 1440 under a crest (arm 2b/3) and
        // 720 under a trough (arm b/3).
        force = b * p * 0.5;
        moment = crest ? b * force * 2.0 / 3.0 : b * force / 3.0;
        return;
    }
    // Point 0 is taken as the highest of the profile.
    const double top = profile->Elevations[0];
    if (cutFlag) *cutFlag = c == 0 && top > s.m_dCaissonTop ? 1 : 0;
    double zf = s.m_dCaissonBottom;
    // Only the part between caisson bottom and caisson top is summed. zf comes back as the
    // elevation of the resultant: a force of 200 at -5 over a bottom at -8 gives a moment of 600.
    profile->GetBoLangHeLi(force, zf, s.m_dCaissonTop, s.m_dCaissonBottom);
    moment = (zf - s.m_dCaissonBottom) * force;
}

int CBoLangLiHostJiSuan::CreateJt(int figure, CBase_SGT* canvas, CChang*) {
    if (!canvas || figure < 0) return 1;
    const int construction = Data().m_nConstruction;
    const int computedTabs = construction == 1 ? kConditions : kConditions - 1;
    const int adopted = figure >= computedTabs ? 1 : 0;
    // Computed tabs come first, then as many adopted ones. Without the construction condition, and
    // with three conditions in all, there are two of each: figure 3 is adopted and gives c = 1 + 3
    // - 2 = 2.
    const int c = (construction == 1 ? 0 : 1) + figure - adopted * computedTabs;
    // An index past the tabs names no condition.
    if (c >= kConditions) return 1;
    // The crest row must be drawn first, since the trough row finds its place from what is already
    // on the canvas. Labels are separated once both rows stand.
    DrawConditionFigure(canvas, 0.0f, 0.0f, c, 0, adopted);
    DrawConditionFigure(canvas, 0.0f, 0.0f, c, 1, adopted);
    calcframe::SeparateLabels(*canvas);
    return 1;
}

void CBoLangLiHostJiSuan::DrawConditionFigure(CBase_SGT* canvas, float x, float y, int c, int trough, int adopted) {
    const CBoLangLiHostData& data = Data();
    const CBLSectionData& s = data.m_section;
    // The scale comes from the crest profiles for both rows, so crest and trough diagrams can be
    // compared by eye. A largest pressure of 50 gives 0.02; the floor of 1.0 avoids a division by
    // zero.
    double largest = 0.0;
    for (int w = 0; w < kWaterLevels; ++w)
        if (IsComputedCase(data.m_nConstruction, w, c))
            if (const auto* crest = Profile(adopted, c, w, 1))
                for (int j = 0; j < crest->PointCount(); ++j)
                    largest = std::max(largest, std::fabs(crest->Pressures[static_cast<std::size_t>(j)]));
    const float scale = static_cast<float>(1.0 / std::max(largest, 1.0));

    if (trough) {
        double highest = std::max(0.0, s.m_dWharfTop);
        for (int w = 0; w < kWaterLevels; ++w)
            if (IsComputedCase(data.m_nConstruction, w, c))
                highest = std::max(highest, s.m_levels[static_cast<std::size_t>(w)].Elevation);
        // Puts the row's highest elevation 1.2 below everything drawn so far: with the lower edge
        // at -14 and a highest elevation of 6, y is -21.2 and that elevation falls at -15.2.
        y = canvas->GetFRect().y1 - static_cast<float>(highest) - 1.2f;
    }

    bool drawn = false;
    for (int w = 0; w < kWaterLevels; ++w) {
        if (!IsComputedCase(data.m_nConstruction, w, c)) continue;
        const auto* profile = Profile(adopted, c, w, trough ? 0 : 1);
        if (!profile || !IsDrawable(*profile)) continue;
        drawn = true;
        // The step is taken only for a diagram that is drawn, so skipped levels leave no gap and x
        // ends at the last diagram, from which the sheet is placed.
        x += 5.0f;
        profile->Draw_BoLangLi(canvas, x, y, static_cast<float>(s.m_dWharfTop), static_cast<float>(s.m_dCaissonBottom),
                               static_cast<float>(s.m_levels[static_cast<std::size_t>(w)].Elevation), scale);
    }

    const COptItem options;
    CPenSGT2 pen(&options);
    // Taken before the loop below, which changes m_fTextHight itself. The pen's scale goes up by
    // this factor and its sizes go down by the same one.
    const float factor = canvas->m_fTextH / pen.m_fTextHight * 6.0f;
    pen.SetCurBiLi(pen.GetBaseBiLi() * factor);
    for (float* size : {&pen.m_fTextHight, &pen.m_fTableTextHight, &pen.m_fArrowLen, &pen.m_fDimSize})
        *size /= factor;
    DrawHostResultSheet(pen, c, trough, adopted, 0.0f, 0.0f);
    // At the titles' scale, so that the sheet's text matches the diagrams
    // (drawn in metres) as the titles do.
    canvas->InsertDxf(&pen, x + 2.0f, y, 0.0f, kTitleScale, kTitleScale);

    if (!drawn) return;
    canvas->Push_ENV();
    canvas->SetBiLiChi(kTitleScale);
    canvas->SetCurStyle("HZ");
    canvas->SetCurColor(0);
    // Measured after the sheet is inserted, so the title is placed below the sheet as well as the
    // diagrams.
    const CFRect r = canvas->GetFRect();
    canvas->Draw_TuMing((r.x1 + r.x2) * 0.5f, r.y1 - 3.0f,
                        winport::Format("%s作用结果(单位:kPa)", trough ? "波谷" : "波峰"), 1, 1);
    canvas->Pop_ENV();
}

bool CBoLangLiHostJiSuan::DrawHostResultSheet(CPenSGT2& pen, int c, int trough, int adopted, float x, float y) {
    const CBoLangLiHostData& data = Data();
    std::vector<std::vector<std::string>> rows = {{"水位", "合力(kN/m)", "合力矩(kN.m/m)"}};
    for (int w = 0; w < kWaterLevels; ++w) {
        if (!IsComputedCase(data.m_nConstruction, w, c)) continue;
        const auto* profile = Profile(adopted, c, w, trough ? 0 : 1);
        if (!profile || !IsDrawable(*profile)) continue;
        std::vector<std::string> row = {gravitymodel::G_strShuiWei[static_cast<std::size_t>(w)], "", ""};
        // A profile cut away whole keeps its row but with blank cells, where GetHeLi would give a
        // misleading 0.000.
        if (profile->PointCount() > 0) {
            double force = 0.0, moment = 0.0;
            GetHeLi(adopted, c, w, trough ? 0 : 1, force, moment, 0, nullptr);
            row[1] = winport::Format("%.3f", force);
            row[2] = winport::Format("%.3f", moment);
        }
        rows.push_back(std::move(row));
    }
    // Row 0 holds the heads, so fewer than two rows means no case; this also guards the use of
    // rows[1] for the column width.
    if (rows.size() < 2) return false;
    const float h = pen.m_fTableTextHight * pen.BiLiScale / pen.GetBaseBiLi();
    const double name = pen.GetTextWidth(rows[1][0], h, pen.m_fTextRadio) + 2.0;
    const double value = pen.GetTextWidth("合力矩(kN.m/m)", h, pen.m_fTextRadio) + 2.0;
    pen.draw_sheet(Cp_dbl2{x, y}, 0, {name, value, value}, 2.0 * h, rows);
    return true;
}

}  // namespace wavethrust
