// The slab's result figures: the calculation sketch, the edge and mid-span
// moments, the contours of Mx, My and the displacement; the figure
// settings' start values and the figure page's reinforcement sketch.

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/chang.h>
#include <calcframe/typed_format.h>
#include <elemsolver/fem_easy_h2d.h>
#include <elemsolver/fem_element.h>
#include <elemsolver/fem_node.h>

#include "irregularslab/yxb_data.h"
#include "irregularslab/yxb_ji_suan.h"
#include "irregularslab/yxb_result.h"

namespace {

// Draws the slab's figures on a canvas and sets the values they are drawn with. CreateJt turns a
// tab into a figure kind, makes that kind's settings active, lets DrawFigure draw it, and can hand
// back a copy of the contour placed to match. The slab comes first, then moments, mesh, node
// values or contour lines, and the title last. EdgeDesignMoment and MidSpanDesignMoment combine a
// record with the load factors on request, for these figures and for the calculation document
// alike. The settings in m_FigureSet are shared between figures, so the sketch puts back what it
// changes for itself.
constexpr double kYxbFigurePi = 3.14159265358979323846;
constexpr double kYxbFigureDegree = kYxbFigurePi / 180.0;

// A kind without a title gives null, which DrawTitle answers with 0.
const char* FigureTitle(int kind) {
    switch (kind) {
    case 0: return "板计算简图(单位:mm)";
    case 1: return "垂直板边弯矩和跨中弯矩(单位:kN.m/m)";
    case 3: return "平行板边弯矩(单位:kN.m/m)";
    case 5: return "X方向弯矩(单位:kN.m/m)";
    case 6: return "Y方向弯矩(单位:kN.m/m)";
    case 7: return "位移简图(单位:mm)";
    default: return nullptr;
    }
}

// The origin is added before scaling, so it is in model units: scale 2, origin 1 and model 3 give
// 8.
float Drawn(const CYxbDrawSet& set, float model, float origin) { return set.m_fScale * (origin + model); }

}  // namespace

int CYxbJiSuan::CreateJt(int tab, CBase_SGT* canvas, CChang* fill) {
    BindResultForOutput();
    if (!canvas || !m_pYxbData || tab < 0 || tab >= static_cast<int>(m_pYxbData->m_aFigureKind.size())) return 0;
    const int kind = m_pYxbData->m_aFigureKind[static_cast<std::size_t>(tab)];
    CYxbDrawSet& set = m_pYxbData->m_FigureSet;
    // Has to precede DrawFigure and the fill test, since both read the active settings.
    set.Select(kind);
    const int drawn = DrawFigure(canvas, kind);
    if (drawn && fill && m_pChang && set.m_nFill == 1) {
        // The caller gets a copy because the node positions are rewritten below, while m_pChang
        // must keep its model coordinates for the next figure.
        fill->Clear();
        fill->m_aNode = m_pChang->m_aNode;
        fill->m_aTri = m_pChang->m_aTri;
        fill->m_nSelect = m_pChang->m_nSelect;
        // Placed as the figure: the preview draws a fill at its node
        // positions × kFieldScale, so they carry the figure's scale and origin.
        const float k = set.m_fScale / kFieldScale;
        for (CChangNode& node : fill->m_aNode) {
            // Dividing by kFieldScale cancels the preview's multiplication, so the node ends at
            // m_fScale × (origin + x), the place that Drawn gives for the figure.
            node.m_fData[0] = (set.m_fOriginX + node.x()) * k;
            node.m_fData[1] = (set.m_fOriginY + node.y()) * k;
        }
        // The colour bands run between the plotted value's extremes: a fill
        // without its range would show in one colour.
        float low = 0, high = 0;
        fill->GetMinMaxZ(low, high);
    }
    return drawn ? 1 : 0;
}

int CYxbJiSuan::DrawFigure(CBase_SGT* canvas, int kind) {
    if (!canvas || !m_pYxbData || !m_pYxbResult) return 0;
    CYxbData& d = *m_pYxbData;
    CYxbDrawSet& set = d.m_FigureSet;
    switch (kind) {
    case 0: {
        // Kept aside because the sketch changes the shared settings for its own drawing: loads on,
        // dimensions off, label height times its factor. All three are back before the case ends.
        const int loads = set.m_nLoad, dimensions = set.m_nDim;
        const float label = set.m_fLabelH;
        set.m_nLoad = 1;
        set.m_nDim = 0;
        set.m_fLabelH *= set.m_fLabelFactor;
        d.DrawSlab(canvas, &set);
        // The plain label height returns before the dimensions are drawn, so the label factor
        // applied for DrawSlab does not enlarge them as well.
        set.m_fLabelH = label;
        set.m_nDim = dimensions;
        if (dimensions == 1) d.m_QuYu[0].DrawDimensions(canvas, set);
        set.m_nLoad = loads;
        break;
    }
    case 1:
    case 3:
        d.DrawSlab(canvas, &set);
        // The last argument is 1 for moments across the edge and 0 for kind 3, where
        // DrawEdgeMoments leaves out edges that are not free.
        for (const CYxbBianPeiJin& record : m_pYxbResult->m_aEdge) DrawEdgeMoments(canvas, set, record, kind == 1);
        if (kind == 1)
            for (const CYxbKuaZhongPeiJin& record : m_pYxbResult->m_aMidSpan)
                for (int a = 0; a < 2; ++a) DrawMidSpanMoment(canvas, set, record, a);
        break;
    case 5:
    case 6:
    case 7:
        if (!m_pChang) return 0;
        // DrawNodeValues prints the kChangContour value of the nodes, which this call sets to the
        // quantity of the kind, so it has to come first.
        SetContourValue(kind);
        d.DrawSlab(canvas, &set);
        if (set.m_nMesh) DrawMesh(canvas, set);
        if (set.m_nPointValue) DrawNodeValues(canvas, set);
        if (set.m_nContour) TraceContour(canvas, set);
        break;
    default: return 0;
    }
    return DrawTitle(canvas, set, FigureTitle(kind));
}

int CYxbJiSuan::DrawTitle(CBase_SGT* canvas, const CYxbDrawSet& set, const char* title) {
    if (!canvas || !title) return 0;
    const float s = set.m_fScale, s1 = set.m_fSymbol;
    const float h = set.m_fTitleFactor * set.m_fTitleH;
    // The extent covers what is drawn so far, which centres the title under the figure; anything
    // drawn after it could run into the title.
    const CFRect extent = canvas->GetFRect();
    const float centre = 0.5f * (extent.x1 + extent.x2);
    // The baseline lies two symbol sizes and one title height below y1: with s1 = 3, h = 5 and s =
    // 2 that is 22 units.
    const float base = extent.y1 - (2 * s1 + h) * s;
    const float width = canvas->GetTextWidth(title, s * h, 0.75f, "HZ");
    const float line = 0.15f * s1 * s;
    canvas->Push_ENV();
    canvas->SetCurColor(set.m_strTitleColor);
    canvas->SetCurStyle("HZ");
    // The line reaches 1 unit to each side of the centre, so it only supplies the middle point and
    // a level direction.
    canvas->Draw_Text_Along_Line_Exact(centre - 1.0f, base, centre + 1.0f, base, 0.5f, 0, title, s * h, 0.0f);
    // Two rules as wide as the text, the upper one thick. With line = 2 they lie 6 and 9 units
    // below the baseline.
    canvas->Draw_Pline(centre - width / 2, base - 3 * line, centre + width / 2, base - 3 * line, line, line);
    canvas->Draw_Line(centre - width / 2, base - 4.5f * line, centre + width / 2, base - 4.5f * line);
    canvas->Pop_ENV();
    return 1;
}

int CYxbJiSuan::DrawMesh(CBase_SGT* canvas, const CYxbDrawSet& set) {
    if (!canvas || !m_pFem) return 0;
    canvas->Push_ENV();
    canvas->SetCurColor(set.m_strLabelColor);
    for (const auto& element : m_pFem->m_elements) {
        const auto& nodes = element->m_nodes;
        // An element without nodes has no nodes[0] to start from, and the modulo below would
        // divide by zero.
        if (nodes.empty()) continue;
        canvas->MoveTo(Drawn(set, static_cast<float>(nodes[0]->m_x), set.m_fOriginX),
                       Drawn(set, static_cast<float>(nodes[0]->m_y), set.m_fOriginY));
        // Runs one step past the last node, and the modulo leads back to node 0 to close the
        // outline: with 3 nodes, k = 1, 2, 3 visits nodes 1, 2, 0.
        for (std::size_t k = 1; k <= nodes.size(); ++k) {
            const CFemNode& n = *nodes[k % nodes.size()];
            canvas->LineTo(Drawn(set, static_cast<float>(n.m_x), set.m_fOriginX),
                           Drawn(set, static_cast<float>(n.m_y), set.m_fOriginY));
        }
    }
    canvas->Pop_ENV();
    return 1;
}

int CYxbJiSuan::DrawNodeValues(CBase_SGT* canvas, const CYxbDrawSet& set) {
    if (!canvas || !m_pChang || !m_pFem) return 0;
    const float h = set.m_fScale * set.m_fLabelFactor * set.m_fLabelH;
    canvas->Push_ENV();
    canvas->SetCurColor(set.m_strColor2);
    // The two lists are paired by index, so contour node i must describe model node i; the shorter
    // list ends the loop.
    for (std::size_t i = 0; i < m_pChang->m_aNode.size() && i < m_pFem->m_nodes.size(); ++i) {
        if (m_pFem->m_nodes[i]->m_elements.empty()) continue;
        const CChangNode& n = m_pChang->m_aNode[i];
        canvas->Draw_Text(Drawn(set, n.x(), set.m_fOriginX), Drawn(set, n.y(), set.m_fOriginY), h, 0.0f,
                          calcframe::FormatTyped("%.3f", n.Value(kChangContour)));
    }
    canvas->Pop_ENV();
    return 1;
}

int CYxbJiSuan::TraceContour(CBase_SGT* canvas, const CYxbDrawSet& set) {
    if (!canvas || !m_pChang) return 0;
    // The label height depends on the current scale, so it is set anew before each trace.
    m_pChang->m_fLabelHeight = set.m_fLabelFactor * set.m_fLabelH * set.m_fScale * 0.001f;
    return m_pChang->Trace(*canvas, set.m_fInterval, 1000.0f);
}

float CYxbJiSuan::EdgeDesignMoment(const CYxbBianPeiJin& record, int section, int perpendicular) const {
    // A record without an edge gives 0, which looks like a true zero moment; callers that must
    // tell them apart test record.edge first.
    if (!record.edge || !m_pYxbData) return 0.0f;
    float direction = 0.0f;
    // Sections 0, 1 and 2 become positions 0, 0.5 and 1 on the edge; on an arc the direction
    // differs between them.
    record.edge->GetDirection(0.5f * static_cast<float>(section), &direction);
    // The direction runs along the edge, so the moment across it needs a quarter turn: an edge at
    // angle 0 gives π/2.
    if (perpendicular) direction += static_cast<float>(kYxbFigurePi / 2);
    const CYxbHeZai& h = m_pYxbData->m_HeZai;
    CYxbWanJu out;
    record.Combine(section, direction, h.m_fDeadFactor, h.m_fLiveFactor, out);
    return out.m1;
}

float CYxbJiSuan::MidSpanDesignMoment(const CYxbKuaZhongPeiJin& record, int direction) const {
    if (!m_pYxbData) return 0.0f;
    // The angle is stored in degrees, and direction 1 adds a quarter turn: 30 degrees gives π/6
    // and 2π/3. DrawMidSpanMoment repeats this formula to turn its text; change both together, or
    // a value would no longer lie along its own direction.
    const float phi = static_cast<float>(m_pYxbData->m_SheJi.m_fMidAngle * kYxbFigureDegree + direction * kYxbFigurePi / 2);
    const CYxbHeZai& h = m_pYxbData->m_HeZai;
    CYxbWanJu out;
    record.Combine(direction, phi, h.m_fDeadFactor, h.m_fLiveFactor, out);
    return out.m1;
}

int CYxbJiSuan::DrawEdgeMoments(CBase_SGT* canvas, const CYxbDrawSet& set, const CYxbBianPeiJin& record,
                                int perpendicular) {
    if (!canvas || !record.edge) return 0;
    const CYxbBian& e = *record.edge;
    // Nothing to show is not a failure here, hence 1.
    if (!perpendicular && e.m_nEdgeRestraint != kYxbFree) return 1;
    const float s = set.m_fScale, h = s * set.m_fLabelFactor * set.m_fLabelH;
    CFPoint centre;
    float start = 0.0f, end = 0.0f;
    // An arc for which GetArc yields no centre and angles is labelled like a straight edge, along
    // the line between its end points.
    const bool arc = e.IsArc() && e.GetArc(&centre, &start, &end);
    if (arc) {
        // Types 3 and 4 sweep with growing angle, types 1 and 2 with falling angle; a full turn is
        // added to one end where the sweep would go the wrong way. For type 3 from 5.5 to 0.5, the
        // end becomes 6.78, which puts the middle section at 6.14 instead of 3.0 on the far side.
        if ((e.m_nArcType == 3 || e.m_nArcType == 4) && end < start) end += static_cast<float>(2 * kYxbFigurePi);
        if ((e.m_nArcType == 1 || e.m_nArcType == 2) && start < end) start += static_cast<float>(2 * kYxbFigurePi);
    }
    // Text positions as fractions of a straight edge. The outer two are drawn in from the corners,
    // although EdgeDesignMoment takes their direction at 0 and 1.
    static constexpr float kAlong[3] = {0.1f, 0.5f, 0.9f};
    static constexpr int kAlign[3] = {-1, 0, 1};
    static constexpr int kArcAlign[3] = {1, 5, 9};
    canvas->Push_ENV();
    canvas->SetCurColor(set.m_strLabelColor);
    for (int c = 0; c < 3; ++c) {
        // The first three entries switch the three section values singly.
        if (!set.m_nResult[static_cast<std::size_t>(c)]) continue;
        const std::string text = calcframe::FormatTyped("%.2f", EdgeDesignMoment(record, c, perpendicular));
        if (!arc) {
            canvas->Draw_Text_Along_Line_Exact(Drawn(set, e.m_ptStart.x, set.m_fOriginX),
                                               Drawn(set, e.m_ptStart.y, set.m_fOriginY),
                                               Drawn(set, e.m_ptEnd.x, set.m_fOriginX),
                                               Drawn(set, e.m_ptEnd.y, set.m_fOriginY), kAlong[c], kAlign[c], text, h,
                                               0.0f);
            continue;
        }
        // Along the arc: at the section's angle, on the arc's tangent there.
        const double phi = start + (end - start) * 0.5 * c;
        const double tangent = phi + kYxbFigurePi / 2;
        const float x = static_cast<float>(centre.x + e.m_fRadius * std::cos(phi));
        const float y = static_cast<float>(centre.y + e.m_fRadius * std::sin(phi));
        // The second point lies one model unit along the tangent and only gives the text its
        // direction; the first point places it.
        canvas->Draw_Text_Along_Line_Exact(Drawn(set, x, set.m_fOriginX), Drawn(set, y, set.m_fOriginY),
                                           Drawn(set, x + static_cast<float>(std::cos(tangent)), set.m_fOriginX),
                                           Drawn(set, y + static_cast<float>(std::sin(tangent)), set.m_fOriginY), 0.0f,
                                           kArcAlign[c], text, h, 0.0f);
    }
    canvas->Pop_ENV();
    return 1;
}

int CYxbJiSuan::DrawMidSpanMoment(CBase_SGT* canvas, const CYxbDrawSet& set, const CYxbKuaZhongPeiJin& record,
                                  int direction) {
    if (!canvas || !m_pYxbData || direction < 0 || direction > 1) return 0;
    const double phi = m_pYxbData->m_SheJi.m_fMidAngle * kYxbFigureDegree + direction * kYxbFigurePi / 2;
    // Each direction has its own point, so the two values of a record may stand at different
    // places.
    const CFPoint& p = record.points[static_cast<std::size_t>(direction)];
    const float h = set.m_fScale * set.m_fLabelFactor * set.m_fLabelH;
    canvas->Push_ENV();
    canvas->SetCurColor(set.m_strColor2);
    canvas->Draw_Text_Along_Line_Exact(
        Drawn(set, p.x, set.m_fOriginX), Drawn(set, p.y, set.m_fOriginY),
        Drawn(set, p.x + static_cast<float>(std::cos(phi)), set.m_fOriginX),
        Drawn(set, p.y + static_cast<float>(std::sin(phi)), set.m_fOriginY), 0.0f, -1,
        calcframe::FormatTyped("%.2f", MidSpanDesignMoment(record, direction)), h, 0.0f);
    canvas->Pop_ENV();
    return 1;
}

int CYxbJiSuan::InitDrawSet(CYxbDrawSet* set) {
    if (!set || !m_pYxbData) return 0;
    set->m_nOutline = set->m_nOpening = set->m_nEdge = 1;
    // The pointer refers to a member of this same set, so the set must stay alive and in place
    // while the pointer is used.
    set->m_pEdgeColor = &set->m_strOutlineColor;
    set->m_nRestraint = set->m_nDim = 1;
    set->m_nLoad = set->m_nCornerNo = set->m_nFurther = 0;
    m_pYxbData->ResetDrawSizes(set);
    // A stored record may hold shorter arrays: entries it lacks stay absent.
    auto put = [](auto& entries, int kind, auto value) {
        if (kind >= 0 && static_cast<std::size_t>(kind) < entries.size()) entries[static_cast<std::size_t>(kind)] = value;
    };
    for (int kind : {2, 4}) put(set->m_aLabelBase, kind, 0.8f);
    for (int k = 0; k < CYxbDrawSet::kFigures; ++k) {
        put(set->m_aMesh, k, 0);
        put(set->m_aPointValue, k, 0);
        put(set->m_aContour, k, 0);
        put(set->m_aInterval, k, k == 8 ? 5.0f : (k >= 5 && k <= 7 ? 2.0f : 1.0f));
        // Starts at 3, so the switches of the three section moments keep the values they had.
        for (std::size_t r = 3; r < CYxbDrawSet::kResultSwitches; ++r) put(set->m_aResult[r], k, 0);
    }
    // Has to follow the loop above, which clears these same switches; in the other order they
    // would end at 0.
    for (int kind : {2, 4}) {
        put(set->m_aResult[3], kind, 1);  // computed area
        put(set->m_aResult[7], kind, 1);  // selected bars
    }
    return 1;
}

int CYxbJiSuan::DrawReinforcementSketch(CBase_SGT* canvas, CYxbDrawSet* set, int mode) {
    if (!canvas || !set) return 0;
    BindResultForOutput();
    if (!m_pYxbData) return 0;
    // Select and the highlight colour change the caller's settings, so a copy is kept and written
    // back at the end. A return added between Select and that point would have to restore them
    // too.
    const CYxbDrawSet kept = *set;
    // Mode 1 takes the settings of kind 4 and any other mode those of kind 2, the two kinds for
    // which InitDrawSet turns on switches 3 and 7.
    set->Select(mode == 1 ? 4 : 2);
    // The marks of the mode would show the computed reinforcement; none is
    // computed, so the sketch is the slab with the highlighted edge.
    m_pYxbData->DrawSlab(canvas, set);
    const std::vector<CYxbBian>& edges = m_pYxbData->m_QuYu[0].m_aBian;
    // The edge number comes from the settings and need not fit this slab; outside the boundary's
    // edges, nothing is highlighted.
    if (set->m_nHighlight && set->m_nHighlightEdge >= 0 && set->m_nHighlightEdge < static_cast<int>(edges.size())) {
        set->m_pEdgeColor = &set->m_strHighlightColor;
        edges[static_cast<std::size_t>(set->m_nHighlightEdge)].DrawThick(canvas, set);
    }
    *set = kept;
    return 1;
}

int CYxbJiSuan::CopyResultDrawSet(CYxbDrawSet* set) {
    // Unlike InitDrawSet, a missing set or missing data counts as success here, and the set stays
    // as it was.
    if (!set || !m_pYxbData) return 1;
    // The copy has to come first, since it would overwrite the switches set below.
    set->Copy(m_pYxbData->m_FigureSet);
    // Active: actual area 5, actual ratio 6, selected bars 7; per figure:
    // actual area array 4, actual ratio 6, selected bars 7.
    set->m_nResult[5] = set->m_nResult[6] = 0;
    set->m_nResult[7] = 1;
    // The per-figure switches are set along with the active ones, so that both agree whichever
    // figure is selected next.
    for (int& v : set->m_aResult[4]) v = 0;
    for (int& v : set->m_aResult[6]) v = 0;
    for (int& v : set->m_aResult[7]) v = 1;
    return 1;
}
