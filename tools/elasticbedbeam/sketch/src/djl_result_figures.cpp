// The figure tabs of the calculation: the calculation sketch, the envelope
// figure with the reinforcement diagram, and the figure of one crane
// position.

#include <algorithm>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/messages.h>
#include <calcframe/typed_format.h>

#include "djl_diagram.h"
#include "djl_stack.h"
#include "elasticbedbeam/djl_ji_suan.h"

namespace {

using elasticbedbeam::Diagram;
using elasticbedbeam::DiagramCurve;
using elasticbedbeam::DiagramKind;
using elasticbedbeam::DiagramPoint;

// One curve from the envelope records: the maxima or the minima of a kind.
DiagramCurve EnvelopeCurve(const CDJLResult& r, DiagramKind kind, bool max) {
    // Sized by span at the start, so a span without records keeps its place as an empty entry and
    // the span indices still match.
    DiagramCurve curve(r.m_vEnv.size());
    for (std::size_t j = 0; j < r.m_vEnv.size(); ++j)
        for (const CDJLEnvRes& e : r.m_vEnv[j]) {
            DiagramPoint p{e.x, 0.0f, 0.0f};
            switch (kind) {
            case DiagramKind::Deflection:
                p.left = p.right = max ? e.wMax : e.wMin;
                break;
            case DiagramKind::Reaction:
                p.left = p.right = max ? e.pMax : e.pMin;
                break;
            case DiagramKind::Moment:
                p.left = max ? e.MLMax : e.MLMin;
                p.right = max ? e.MRMax : e.MRMin;
                break;
            case DiagramKind::Shear:
                p.left = max ? e.QLMax : e.QLMin;
                p.right = max ? e.QRMax : e.QRMin;
                break;
            }
            curve[j].push_back(p);
        }
    return curve;
}

// The curve of one position: its wheel results plus, when asked, the dead
// results (section by section, as far as both reach).
DiagramCurve PositionCurve(const DjlSpanSections& wheels, const DjlSpanSections& dead, bool addDead,
                           DiagramKind kind) {
    DiagramCurve curve(wheels.size());
    for (std::size_t j = 0; j < wheels.size(); ++j)
        for (std::size_t i = 0; i < wheels[j].size(); ++i) {
            // A copy, because the dead results are added to it below and the stored wheel results
            // must stay free of them for the next drawing.
            CDJLSecRes s = wheels[j][i];
            // Sections are paired by index, not by x, so both sets need the same division of the
            // span. A wheel moment of 120 and a dead moment of 30 give 150; a section without a
            // dead partner keeps the wheel value alone.
            if (addDead && j < dead.size() && i < dead[j].size()) {
                const CDJLSecRes& g = dead[j][i];
                s.w += g.w, s.p += g.p, s.ML += g.ML, s.MR += g.MR, s.QL += g.QL, s.QR += g.QR;
            }
            DiagramPoint p{s.x, 0.0f, 0.0f};
            if (kind == DiagramKind::Deflection) p.left = p.right = s.w;
            if (kind == DiagramKind::Reaction) p.left = p.right = s.p;
            if (kind == DiagramKind::Moment) p.left = s.ML, p.right = s.MR;
            if (kind == DiagramKind::Shear) p.left = s.QL, p.right = s.QR;
            curve[j].push_back(p);
        }
    return curve;
}

// The part is one canvas used for diagram after diagram. That works because columns.Add keeps a
// copy, so clearing it here does not touch the parts already collected.
void AddDiagram(CDJLData& data, elasticbedbeam::PartColumns& columns, CBase_SGT& part, const Diagram& diagram) {
    part.ClearAllEntity();
    elasticbedbeam::DrawDiagram(data, part, diagram);
    columns.Add(part);
}

// One number of the reinforcement diagram: j −1 starts at x, 0 centres
// on it, 1 ends at it.
void RebarNumber(CBase_SGT& c, float x, float y, int j, float t, float value, bool flagged, int colour) {
    // A flagged number is replaced by ### since its value is not to be read as a result; the
    // colour is chosen by the caller separately.
    c.SetCurColor(colour);
    const std::string text = flagged ? std::string("###") : calcframe::FormatTyped("%.1f", value);
    c.Draw_Text_Along_Line_Exact(x, y, x + 1.0f, y, 0.0f, j, text, t, 0.0f);
}

void DrawRebarDiagram(CDJLData& d, const CDJLResult& r, CBase_SGT& c) {
    const float T = d.m_fTotalLen;
    const float t = 0.0125f * T * d.m_fZiGao;
    float xs = 0.0f;
    // Stops at the shorter of the two lists, so spans without a summary get no numbers.
    for (std::size_t i = 0; i < d.m_aKua.size() && i < r.m_vKuaRes.size(); ++i) {
        const float len = d.m_fScale * d.m_aKua[i]->m_fLen;
        const CDJLKuaRes& k = r.m_vKuaRes[i];
        // The numbers at the ends are justified inwards, starting 1.6 text heights after the left
        // end and ending 2 before the right one, which keeps neighbouring spans' numbers apart at
        // a support.
        const float at[3] = {xs + 1.6f * t, xs + len / 2, xs + len - 2 * t};
        const int just[3] = {-1, 0, 1};
        // Each place gets three rows: the top reinforcement above the beam line, then the bottom
        // reinforcement and the stirrups below it, at -2 and -4 text heights.
        for (int place = 0; place < 3; ++place) {
            RebarNumber(c, at[place], t, just[place], t, k.AsTop[place], k.TopOver[place] != 0,
                        k.TopOver[place] ? 1 : 2);
            RebarNumber(c, at[place], -2 * t, just[place], t, k.AsBot[place], k.BotOver[place] != 0,
                        k.BotOver[place] ? 1 : 2);
            // A failed section only changes the colour here; the stirrup value is still written.
            RebarNumber(c, at[place], -4 * t, just[place], t, k.Av[place], false, k.SecFail[place] ? 1 : 2);
        }
        xs += len;
    }
    d.DrawBeam(0.0f, 0.0f, &c, 3);
    const float H = 0.05f * T;
    c.SetCurColor(7);
    c.Push_ENV();
    c.m_fTextH = H * d.m_fZiGao / 1.5f;  // Draw_TuMing writes 1.5 text heights
    c.m_fTextGap = 0.1f * c.m_fTextH;
    // The height is measured down from the top edge of what is drawn so far, so the title has to
    // come after the numbers and the beam. With T at 24 the drop is 3.
    c.Draw_TuMing(T / 2, c.GetFRect().y2 - 2.5f * H, "计算配筋图", 1, 1);
    c.Pop_ENV();
}

}  // namespace

int CDJLJiSuan::CreateJt(int tab, CBase_SGT* canvas, CChang*) {
    if (!canvas || !m_pData) return 1;
    CDJLData& d = Data();
    // The calculation sketch shows input alone, so it is served before the test for a result.
    if (tab == 0) return d.DrawJianTuAll(0.0f, 0.0f, canvas);
    if (!m_pResult || m_nNumKua <= 0) return 1;
    const CDJLResult& r = Result();
    d.CalcDrawSize();
    auto part = elasticbedbeam::NewPartCanvas();
    elasticbedbeam::PartColumns columns(0.1f * d.m_fTotalLen);

    if (tab == 1) {
        if (r.m_vEnv.empty()) return 1;
        const struct {
            DiagramKind kind;
            const char* title;
            float V;
        } envelopes[4] = {{DiagramKind::Deflection, "变形包络图(mm)", r.m_fMaxW},
                          {DiagramKind::Reaction, "反力包络图(kN/m)", r.m_fMaxP},
                          {DiagramKind::Moment, "弯矩包络图(kN-m)", r.m_fMaxM},
                          {DiagramKind::Shear, "剪力包络图(kN)", r.m_fMaxQ}};
        for (const auto& e : envelopes) {
            // The maxima must come first and the minima second, as Diagram expects. The scale
            // value is the one stored with the result, not searched for again.
            Diagram g{e.kind, e.title, {EnvelopeCurve(r, e.kind, true), EnvelopeCurve(r, e.kind, false)}, e.V, true};
            AddDiagram(d, columns, *part, g);
        }
        if (d.m_cCanShu.m_bPeiJin) {
            part->ClearAllEntity();
            DrawRebarDiagram(d, r, *part);
            columns.Add(*part);
        }
        // The parts go onto the canvas only now, because the right column's offset depends on the
        // widths of the whole left column.
        columns.InsertInto(*canvas);
        return 1;
    }

    // DrawMenJiPos reads the position from m_nCurPos, so tab 2 puts the worst position there for
    // the drawing and the user's own is restored at the end.
    const int kept = d.m_nCurPos;
    if (tab == 2) {
        // Two entries per force type: type 1 with m_nMaxMin 0 gives entry 2. An index outside the
        // four returns before m_nCurPos is changed.
        const int which = 2 * d.m_nNeiLiType + d.m_nMaxMin;
        if (which < 0 || which > 3) return 1;
        d.m_nCurPos = d.m_nWorstPos[which];
    }
    const int pos = d.m_nCurPos;
    // A position needs both its crane places and its results, so the shorter list sets the limit;
    // an index beyond it draws nothing.
    const int positions = static_cast<int>(std::min(d.m_vPos.size(), r.m_vPosRes.size()));
    if (pos >= 0 && pos < positions) {
        d.DrawMenJiPos(0.0f, 0.0f, part.get());
        d.DrawBeam(0.0f, 0.0f, part.get(), 3);
        columns.Add(*part);
        const DjlSpanSections& wheels = r.m_vPosRes[static_cast<std::size_t>(pos)];
        const bool whole = static_cast<int>(wheels.size()) == m_nNumKua;
        const struct {
            DiagramKind kind;
            const char* title;
        } figures[4] = {{DiagramKind::Deflection, "位移图(mm)"},
                        {DiagramKind::Reaction, "反力图(kN/m)"},
                        {DiagramKind::Moment, "弯矩图(kN-m)"},
                        {DiagramKind::Shear, "剪力图(kN)"}};
        for (const auto& f : figures) {
            // Deflection and reaction are left out, with a message, when the position's span count
            // differs from that of the calculation; moment and shear are still drawn.
            if (!whole && (f.kind == DiagramKind::Deflection || f.kind == DiagramKind::Reaction)) {
                tell_error(6, "nSize != m_nNumKua");
                continue;
            }
            Diagram g{f.kind, f.title, {PositionCurve(wheels, r.m_vDead, m_bAddDead != 0, f.kind)}, 0.0f, false};
            // A single position has no stored scale, so it is taken from the finished curves and
            // includes the dead loads when they were added.
            g.V = elasticbedbeam::LargestMagnitude(g.curves);
            AddDiagram(d, columns, *part, g);
        }
        columns.InsertInto(*canvas);
    }
    d.m_nCurPos = kept;
    return 1;
}
