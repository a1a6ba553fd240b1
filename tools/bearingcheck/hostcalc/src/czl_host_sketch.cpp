// The bearing tool's host-mode sketches: per route the stress diagrams of
// every combination beside the cross-section, and the soil-strip figures.

#include <memory>

#include <calcframe/base_sgt.h>
#include <gravitychecks/action_types.h>
#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/grqw_gongcheng.h>
#include <gravitymodel/mt_load.h>
#include <gravitymodel/option_lists.h>

#include "bearingcheck/czl_host_calc.h"

namespace bearingcheck {

namespace {

constexpr const char* kSketchStyle = "HZ";

float F(double v) { return static_cast<float>(v); }

// The cross-section drawn into a new drawing at (x0, y0).
std::unique_ptr<CBase_SGT> SectionDrawing(const CDiJiCZLHostData& d, double x0, double y0, double s) {
    auto drawing = CBase_SGT::NewMemDxf();
    drawing->SetCurStyle(kSketchStyle);
    drawing->m_fTextH = F(0.4 * s);
    drawing->SetBiLiChi(F(0.001 * s));
    // Without a scheme or a section the drawing is still returned, with its style and scale set
    // but no section in it.
    if (d.scheme && d.scheme->DuanMian) d.scheme->DuanMian->Draw_DMT(drawing.get(), x0, y0, s);
    return drawing;
}

// An index below 0 or past the end gives an empty string, so a type or water level that the list
// does not know draws a blank line.
template <class List>
std::string NameAt(const List& names, int index) {
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)]
                                                                 : std::string();
}

}  // namespace

// Draws the section once and lends it to every combination of the route. Each combination is
// composed at the origin of a scratch drawing and then inserted into the canvas, one below the
// other.
void CDiJiCZLHostResult::DrawRouteSketch(CBase_SGT* canvas, int route, double x0, double y0, double s) const {
    if (!canvas || !m_pData) return;
    const std::unique_ptr<CBase_SGT> section = SectionDrawing(*m_pData, x0, y0, s);
    const std::unique_ptr<CBase_SGT> combination = CBase_SGT::NewMemDxf();
    double y = y0;
    // The count comes from the calculated stresses and not from the combination list, so a route
    // without results draws nothing.
    const std::size_t count = routes[static_cast<std::size_t>(route)].bedStresses.size();
    for (std::size_t i = 0; i < count; ++i) {
        DrawCombinationSketch(combination.get(), route, static_cast<int>(i), section.get(), 0, 0, s);
        canvas->InsertDxf(combination.get(), F(x0), F(y));
        // The next sketch starts 30·s below y1 of all that is on the canvas so far: with y1 = -12
        // and s = 1 it goes to y = -42.
        y = canvas->GetFRect().y1 - 30 * s;
        // The scratch drawing is reused, and without clearing it each insertion would repeat the
        // combinations before it.
        combination->ClearAllEntity();
    }
}

// Composes two halves side by side, each with the section: the stresses at the top of the bed on
// the left, those at its bottom on the right, and then three lines of text. A null section makes
// the method draw its own.
void CDiJiCZLHostResult::DrawCombinationSketch(CBase_SGT* canvas, int route, int i, const CBase_SGT* section,
                                               double x0, double y0, double s) const {
    if (!canvas || !m_pData) return;
    const CDiJiCZLHostData& d = *m_pData;
    const CombinationList& list = d.routeCombinations[static_cast<std::size_t>(route)];
    // The index is checked against the combination list here and against the results in
    // DrawStressDiagram. A combination without a stress record therefore still gets its section,
    // titles and text, only without the diagrams.
    if (i < 0 || i >= static_cast<int>(list.size()) || !d.Section()) return;
    const gravitymodel::CGRQWDuanMianBase& cross = *d.Section();
    canvas->Push_ENV();
    canvas->SetCurColor(0);
    canvas->SetCurStyle(kSketchStyle);
    canvas->SetBiLiChi(F(0.2 * s));
    canvas->m_fTextH = F(s);
    // Keeps a section drawn here alive to the end of the method, since `section` is a plain
    // pointer that is inserted twice.
    std::unique_ptr<CBase_SGT> own;
    if (!section) {
        own = SectionDrawing(d, 0, 0, s);
        section = own.get();
    }
    canvas->InsertDxf(section, 0, 0);
    const gravitymodel::CGRQWZhuTiJieGou* main = cross.GetMainGouJianPtr();
    // The top diagram sits at the underside of the main structure, or at level 0 when the section
    // has none.
    const double baseLevel = main ? main->BottomY : 0.0;
    std::unique_ptr<CBase_SGT> stress = CBase_SGT::NewMemDxf();
    stress->Set_ENV(*canvas);
    DrawStressDiagram(stress.get(), route, i, 1, 0, 0, s);
    canvas->InsertDxf(stress.get(), F(x0), F(y0 + baseLevel));
    // The extent is taken before the first title and the right half are drawn, so neither of them
    // can widen the shift. If it is 20 wide, s = 1 gives a shift of 40, and both the right half
    // and its title move by that amount.
    const CFRect first = canvas->GetFRect();
    const double titleX = (first.x1 + first.x2) / 2;
    const double titleY = first.y1 - 7 * s;
    canvas->Draw_TuMing(F(titleX), F(titleY), "基床顶部应力", 1, 1);

    const double shift = first.Width() + 20 * s;
    canvas->InsertDxf(section, F(x0 + shift), 0);
    // The same scratch drawing serves both diagrams; left uncleared, the top stresses would appear
    // in the right half too.
    stress->ClearAllEntity();
    DrawStressDiagram(stress.get(), route, i, 0, 0, 0, s);
    canvas->InsertDxf(stress.get(), F(x0 + shift), F(y0 + cross.JiChuang.GetGCBottom()));
    canvas->Draw_TuMing(F(titleX + shift), F(titleY), "基床底部应力", 1, 1);

    const CGRQWWDJSActionCombination& c = *list[static_cast<std::size_t>(i)];
    const CFRect all = canvas->GetFRect();
    double lineY = (all.y1 + all.y2) / 4;
    for (const std::string& text : {c.name, NameAt(G_strActCombType, c.combType), NameAt(gravitymodel::G_strShuiWei, c.waterLevel)}) {
        canvas->Draw_Text(all.x1, F(lineY), F(1.5 * s), 0.0f, text);
        // Lines of height 1.5·s are set 2.25·s apart, which leaves about 0.75·s between them.
        lineY -= 2.25 * s;
    }
    canvas->Pop_ENV();
}

// A nonzero `top` takes the base edges and pressures, 0 takes those of the bed. The diagram is
// drawn at the level `y` it is given; DrawCombinationSketch passes 0 and puts it at its real level
// when inserting it.
void CDiJiCZLHostResult::DrawStressDiagram(CBase_SGT* canvas, int route, int i, int top, double xOffset, double y,
                                           double s) const {
    const Route& r = routes[static_cast<std::size_t>(route)];
    if (!canvas || i < 0 || i >= static_cast<int>(r.bedStresses.size())) return;
    const CGRQWJiChuangYingLi& bed = r.bedStresses[static_cast<std::size_t>(i)];
    // The early return stands before this call, so each push is matched by the Pop_ENV at the end.
    // The other sketch methods keep the same order.
    canvas->Push_ENV();
    canvas->SetCurStyle(kSketchStyle);
    canvas->SetBiLiChi(F(200 * s));
    gravitymodel::CMTLoadFenBu load;
    load.x1 = (top ? bed.baseLeftX : bed.bedLeftX) + xOffset;
    load.x2 = (top ? bed.baseRightX : bed.bedRightX) + xOffset;
    load.q1 = top ? bed.pressureLeft : bed.bedPressureLeft;
    load.q2 = top ? bed.pressureRight : bed.bedPressureRight;
    // Both ends lie on one level, so a sloping outline comes only from the difference between q1
    // and q2.
    load.y1 = load.y2 = y;
    load.Angle = 90;
    // The larger intensity 3·s high, the smaller in proportion.
    load.FixedArrowLength = 3 * s;
    load.AutoArrowLength = 1;
    load.TextHeight = s;
    canvas->SetCurColor(1);
    load.DrawMe(canvas, 0, 0, s);
    canvas->Pop_ENV();
}

void CDiJiCZLHostResult::DrawStripSketch(CBase_SGT* canvas, int route, int i, double s) const {
    const Route& r = routes[static_cast<std::size_t>(route)];
    // The project is needed as well as the results, because the strips are drawn against its
    // geology.
    if (!canvas || !m_pData || !m_pData->project || i < 0 || i >= static_cast<int>(r.bearings.size())) return;
    canvas->Push_ENV();
    canvas->SetCurColor(0);
    canvas->SetCurStyle(kSketchStyle);
    canvas->SetBiLiChi(F(0.2 * s));
    canvas->Draw_Text(0.0f, F(4 * s), F(2 * s), 0.0f, "坐标系原点为基床底面与码头前沿的交点,图的左侧为海侧");
    r.bearings[static_cast<std::size_t>(i)].Draw_FeiJunZhiJT(canvas, &m_pData->project->DiZhi, 0, 0, s);
    canvas->Pop_ENV();
}

// Turns a figure index into a sketch and must follow the tab order built by UpdateDiJiCZLTabs. For
// soil type 2 with 3 combinations on the first route, figure 0 is that route's stresses, 1 to 3
// its strips, 4 the second route's stresses, and 5 the second route's first strip figure (5 - 3 -
// 2 = 0).
int CDiJiCZLHostJiSuan::CreateJt(int figure, CBase_SGT* canvas, CChang*) {
    const CDiJiCZLHostData& d = Data();
    const CDiJiCZLHostResult& r = Result();
    // Other soil types have no strip figures, so the index alone picks the route.
    if (d.soilType != 2) {
        r.DrawRouteSketch(canvas, figure == 0 ? 0 : 1, 0, 0, 1);
        return 1;
    }
    const int n = static_cast<int>(d.routeCombinations[0].size());
    if (figure == 0)
        r.DrawRouteSketch(canvas, 0, 0, 0, 1);
    else if (figure <= n)
        r.DrawStripSketch(canvas, 0, figure - 1, 1);
    else if (figure == n + 1)
        r.DrawRouteSketch(canvas, 1, 0, 0, 1);
    else
        r.DrawStripSketch(canvas, 1, figure - n - 2, 1);
    return 1;
}

}  // namespace bearingcheck
