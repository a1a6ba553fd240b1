// The three result figures: the calculation sketch, the force diagrams of
// the design combination and the query of a force with its influence line
// and the governing load positions.

#include <algorithm>
#include <memory>
#include <string>

#include <calcframe/typed_format.h>
#include <ldjxkit/ldjx_draw.h>

#include "movingloadbeam/ldjx_ji_suan.h"

namespace {

// Builds a result figure by drawing a main part on the given canvas and stacking further drawings
// below it. CreateJt turns a tab into a figure type and calls DrawFigure, which makes each further
// part on a fresh canvas and adds it with InsertBelow, so the order of insertion is the order down
// the page. Force diagrams and influence lines both go through DrawCaseDiagram. The query figure
// also works on shared state: it normalizes the stored query, changes which loads are active and
// moves the machines to the governing placement.
const char* const kLdjxQuantityName[3] = {"轴力", "剪力", "弯矩"};
const char* const kLdjxReactionName[3] = {"水平反力", "竖向反力", ""};
const char* const kLdjxQuantityUnit[3] = {"kN", "kN", "kN.m"};
const char* const kLdjxSideName[2] = {"左侧", "右侧"};
const char* const kLdjxExtremeName[2] = {"最小值", "最大值"};

// Places a drawing of its own below the figure, two text heights apart.
void InsertBelow(CBase_SGT* figure, const CBase_SGT* part, const CLdjxDrawSet& record) {
    // The gap is given in drawing units, hence the scale: a text height of 3 at scale 2 leaves 12.
    InsertDxfBeside(figure, part, 1, 0, 2 * record.m_fTextHeight * record.m_fScale);
}

}  // namespace

int CLdjxJiSuan::CreateJt(int tab, CBase_SGT* canvas, CChang*) {
    CLdjxData& d = Data();
    if (!canvas || tab < 0 || tab >= static_cast<int>(d.m_nJtId.size())) return 0;
    // Select works on the stored record itself, so a copy is kept and put back; otherwise the
    // choice made for this figure would carry over into the next one.
    const CLdjxDrawSet kept = d.m_drawFigure;
    const int type = d.m_nJtId[static_cast<std::size_t>(tab)];
    d.m_drawFigure.Select(type);
    DrawFigure(canvas, d.m_drawFigure, type);
    d.m_drawFigure = kept;
    return 1;
}

int CLdjxJiSuan::CalItemInfluenceCurve(const CLdjxYxxModel& model, const CLdjxYxxItem& item, int kind,
                                       CLdjxCaseResult& scratch) const {
    const CLdjxSections& sections = Result().m_sections;
    const CLdjxGeometry& geometry = Result().m_geometry;
    scratch.Size(sections.Count(), static_cast<int>(geometry.m_fX.size()));
    for (int i = 0; i < std::min(sections.SpanCount(), geometry.m_nKua); ++i)
        for (int j = 0; j < sections.CountIn(i); ++j) {
            // Section positions are counted from the start of their span, so the span's own start
            // is added to get the position along the beam: a section at 2 m in a span starting at
            // 6 m lies at 8 m.
            const double x = geometry.m_fX[i] + sections.X(i, j);
            CLdjxEnvelope& e = scratch.m_section[sections.First(i) + j];
            for (const int side : {0, 1}) {
                CLdjxVec3 v;
                // A unit load is placed just before and just after the section, 1e-6 away on each
                // side. Where the influence line jumps, as shear does at its own section, the two
                // sides keep different values and the jump is drawn upright.
                item.EvalPointLoad(&model, side == 0 ? x - 1e-6 : x + 1e-6, 1.0, &v, 0);
                // For a support item the first two components change places, so quantity 1, the
                // vertical reaction, plots what EvalPointLoad returned at index 0.
                if (kind == 1) std::swap(v.m_f[0], v.m_f[1]);
                e.SetVector(-1, side, -1, v);
            }
        }
    return 1;
}

int CLdjxJiSuan::DrawFigure(CBase_SGT* canvas, CLdjxDrawSet& record, int type) {
    if (!canvas || type < 1 || type > 3) return 0;
    CLdjxData& d = Data();
    CLdjxResult& r = Result();
    CLdjxDrawSet model = record;
    model.m_bBeam = model.m_bSupport = 1;
    model.m_bDim = 0;
    // Only the sketch shows labels and the dead and live loads; the force diagrams keep the bare
    // beam above them. Dimensions are off here because DrawDims adds them later.
    model.m_bLabel = model.m_bDead = model.m_bLive = type == 1 ? 1 : 0;
    d.DrawModel(canvas, model);
    std::unique_ptr<CBase_SGT> part;
    auto fresh = [&part] { return ResetCanvas(part) && part; };

    if (type == 1) {
        if (!fresh()) return 1;
        d.DrawJiXie(part.get(), record);
        InsertBelow(canvas, part.get(), record);
        d.DrawDims(canvas, record);
        d.DrawTitle(canvas, record, "计算简图(单位:mm)");
        return 1;
    }
    if (type == 2) {
        struct Diagram {
            const char* title;
            int kind, q, momentFlag;
        };
        // The moment entry sets the flag that turns the sign of the ordinates, so a positive
        // moment is plotted below the axis. The last entry has kind 1 and writes reactions as
        // texts at the supports instead of curves.
        for (const Diagram& g : {Diagram{"弯矩(kN.m)", 0, 2, 1}, Diagram{"剪力(kN)", 0, 1, 0},
                                 Diagram{"支座反力(kN)", 1, 1, 0}}) {
            if (!fresh()) return 1;
            DrawCaseDiagram(part.get(), record, r.m_combination[0], g.kind, g.q, 0, 0, g.momentFlag);
            d.DrawTitle(part.get(), record, g.title);
            InsertBelow(canvas, part.get(), record);
        }
        d.DrawDims(canvas, record);
        return 1;
    }

    // The query.
    CLdjxQuery& query = r.m_query;
    // The stored query itself is adjusted to the current sections before its indices are read
    // below.
    NormalizeQuery(query, r.m_sections);
    CLdjxDrawSet bare = record;
    bare.m_bLabel = bare.m_bDim = 0;
    d.DrawKuaAndZhiZuo(canvas, bare);
    d.DrawDims(canvas, record);
    const int j = query.m_nItem, i = query.m_nSection, q = std::clamp(query.m_nQuantity, 0, 2);
    const bool section = query.m_nKind == 0;
    const float t = record.m_fTextHeight;
    CLdjxDrawStyle style;
    record.ToStyle(style);
    const int n = std::clamp(d.m_nKua, 0, kLdjxMaxSpans);
    double x = 0, length = 1;
    // The mark and its label are drawn only for indices that exist. Labels count from 1: span
    // index 1 with section index 4 reads 2-5.
    if (section && j >= 0 && j < r.m_sections.SpanCount() && i >= 0 && i < r.m_sections.CountIn(j)) {
        x = r.m_sections.X(j, i);
        length = r.m_geometry.m_fL[j];
        const float at = d.m_fZhiZuoX[j] + static_cast<float>(x);
        DrawStyledLine(canvas, style, {at, -2 * t}, {at, 2 * t});
        DrawStyledText(canvas, style, {at, 2 * t}, {at + 1, 2 * t}, 0.0f, -1,
                       calcframe::FormatTyped("%d-%d", j + 1, i + 1), 1.0f, 1.0f);
    } else if (!section && j >= 0 && j <= n) {
        DrawStyledText(canvas, style, {d.m_fZhiZuoX[j], 0}, {d.m_fZhiZuoX[j] + 1, 0}, 0.0f, -1,
                       calcframe::FormatTyped("%d", j + 1), 1.0f, 1.0f);
    }

    // The influence line on a plain base line.
    const CLdjxYxxModel& yxx = r.m_yxx;
    // Section items are stored span after span, so the index is the span's first section plus the
    // section within it: a first section of 11 and i = 4 give 15. Support items are indexed by the
    // support directly.
    const int item = section && j < r.m_sections.SpanCount() ? r.m_sections.First(j) + i : j;
    const auto& items = section ? yxx.m_section : yxx.m_support;
    if (item >= 0 && item < static_cast<int>(items.size()) && fresh()) {
        CalItemInfluenceCurve(yxx, items[static_cast<std::size_t>(item)], section ? 0 : 1, m_cScratch);
        // Kind stays 0 for supports too, because their influence line is a curve over the sections
        // and not a text at a support. Base mode 1 puts it on a plain line without support
        // symbols.
        DrawCaseDiagram(part.get(), record, m_cScratch, 0, q, 0, 1, 0);
        d.DrawTitle(part.get(), record,
                    section ? calcframe::FormatTyped("%s%d-%d%s影响线", "梁", j + 1, i + 1, kLdjxQuantityName[q])
                            : calcframe::FormatTyped("%s%d%s影响线", "支座", j + 1, kLdjxReactionName[q]));
        InsertBelow(canvas, part.get(), record);
    }

    // The loads that make up the queried extreme, then every load active again.
    QueryLoadPosition();
    // The loads are drawn between the query and SetAllActive, while the active flags still single
    // out those of the queried extreme.
    if (fresh()) {
        d.DrawHeZai(part.get(), record);
        InsertBelow(canvas, part.get(), record);
    }
    d.SetAllActive(1);

    // The machines where they govern.
    const auto& records = section ? yxx.m_sectionPos : yxx.m_supportPos;
    if (d.m_jiXie.m_bActive && item >= 0 && item < static_cast<int>(records.size()) && fresh()) {
        const CLdjxZuiBuLi& positions = records[static_cast<std::size_t>(item)];
        const int entry = CLdjxZuiBuLi::Entry(0, std::clamp(query.m_nExtreme, 0, 1), std::clamp(query.m_nSide, 0, 1));
        // Placements are looked up by quantity, then by extreme and side. Both indices are checked
        // against the stored sizes, and an empty placement adds no drawing.
        if (q < static_cast<int>(positions.m_placements.size()) &&
            entry < static_cast<int>(positions.m_placements[static_cast<std::size_t>(q)].size())) {
            const CLdjxPlacement& placement = positions.m_placements[static_cast<std::size_t>(q)][entry];
            if (!CLdjxZuiBuLi::IsEmpty(placement)) {
                // DrawJiXieAt takes no placement of its own, so the governing one is first
                // restored into the machine data.
                d.m_jiXie.m_zu.RestorePlacement(placement);
                d.DrawJiXieAt(part.get(), record);
                InsertBelow(canvas, part.get(), record);
            }
        }
    }

    const int e = std::clamp(query.m_nExtreme, 0, 1);
    const double value = query.m_result.m_f[q];
    const std::string title =
        section ? calcframe::FormatTyped("%s%d-%d截面(x=%.3fm,x/L=%.3f)%s%s%s(%.3f%s)", "梁", j + 1, i + 1, x,
                                         length > 0 ? x / length : 0.0, kLdjxSideName[std::clamp(query.m_nSide, 0, 1)],
                                         kLdjxQuantityName[q], kLdjxExtremeName[e], value, kLdjxQuantityUnit[q])
                : calcframe::FormatTyped("%s%d%s%s(%.3f%s)", "支座", j + 1, kLdjxReactionName[q], kLdjxExtremeName[e],
                                         value, kLdjxQuantityUnit[q]);
    d.DrawTitle(canvas, record, title);
    return 1;
}
