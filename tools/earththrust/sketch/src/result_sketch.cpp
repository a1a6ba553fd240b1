// The result figure: one row per water level with the wall, its backfill
// layers, the level mark and a diagram per profile.

#include <algorithm>
#include <cmath>
#include <numbers>

#include <calcframe/base_sgt.h>
#include <quaydraw/marks.h>
#include <winport/format.h>

#include "earththrust/earth_host_seam.h"
#include "earththrust/profile_diagram.h"
#include "earththrust/tuyali_ji_suan.h"
#include "earththrust/canvas_float.h"

namespace {

// Draws the result figure as a stack of rows, one per reported water level. A row is built in its
// own in-memory drawing at 1000 units per metre: wall and backfill layers first, because their
// extent fixes where the water mark and the pressure diagrams go. DrawResultSketch then inserts
// the finished row into the canvas and moves down by its height plus a gap. All diagrams share one
// pressure scale, so their widths can be compared across levels and loads.
constexpr double kScale = 1000.0;
constexpr const char* kDiagramLegend = "图中压力图为土压力强度e(kPa)";

}  // namespace

// Draws the ground line and the bottom line and name of each layer, working down from y0, the top
// of the full wall. For phase 0 the ground lies topOffset lower, and layers above it are left out.
void CTuYaLiData::DrawBackfillLayers(CBase_SGT* canvas, int phase, double width, double x0, double y0,
                                     double scale) const {
    if (!canvas) return;
    const double f = scale;
    const double tanA = std::tan(wallAngle * std::numbers::pi / 180.0);
    const double yg = phase == 1 ? y0 : y0 - f * topOffset;
    const double xEnd = x0 + width * f;
    canvas->Draw_Line(F(x0), F(yg), F(xEnd), F(yg + std::sin(groundSlope * std::numbers::pi / 180.0) * width * f));
    double bottom = y0;
    bool reachedGround = phase == 1;
    for (const CStdTuCeng& layer : backLayers.layers) {
        bottom -= f * layer.thickness;
        double h = f * layer.thickness;
        if (!reachedGround) {
            // A layer ending at or above the lowered ground is skipped; the first one reaching
            // below it is cut to the remaining part. With scale 1, an offset of 2 and layers of
            // 1.5 and 3, the bottoms are at -1.5 and -4.5: the first is dropped, the second keeps
            // h = 2.5.
            if (bottom >= yg) continue;
            reachedGround = true;
            h = yg - bottom;
        }
        // Follows the sloping wall back, so that the line starts at the wall: at 10° and 5 m below
        // y0 it begins about 0.88 m to the right of x0.
        const double xw = x0 - tanA * (bottom - y0);
        canvas->Draw_Line(F(xw), F(bottom), F(xEnd), F(bottom));
        const double t = std::min(f, h);
        canvas->Draw_Text_Along_Line_Exact(F(xw), F(bottom + (h - t) / 2), F(xEnd), F(bottom + (h - t) / 2), 0.5f, 0,
                                           layer.Name, F(t), 0.0f);
    }
}

// Returns 1 on each path, including when the canvas or the results are missing and nothing is
// drawn.
int CTuYaLiToolJiSuan::DrawResultSketch(CBase_SGT* canvas, int phase, int group) {
    CTuYaLiData* d = PhaseData(phase);
    if (!canvas || !d || !data || !result) return 1;
    if (phase == 0) group = 0;
    const CTuYaLiToolRes& res = *result;
    const bool host = data->standAlone == 0;
    canvas->Push_ENV();
    canvas->SetCurStyle("HZ");
    canvas->SetCurColor(0);

    // Diagram widths: 10 m for the largest backfill pressure of the
    // reference level; without any pressure no diagram is drawn.
    const double reference =
        CTuYaLiToolRes::MaxAbs(res.backfill[CTuYaLiToolRes::BackfillIndex(host ? 1 : 0, phase)], 0);
    // Metres of diagram width per unit of pressure: a reference of 50 gives 0.2, so a profile with
    // a maximum of 25 is drawn 5 m wide.
    const double p = reference > 0.00001 ? 10.0 / reference : 0.0;
    // Active profiles are drawn from y = 0, so in construction the full wall is raised by the
    // height difference: 10 m against 8 m lifts it by 2 m and brings the lower top to zero.
    const double shift = phase == 1 ? 0.0 : data->wallHeight - d->wallHeight;
    const double width = host && data->hostSeam ? data->hostSeam->HostLayerWidth(*data) : 0.5 * data->wallHeight;
    // Without a host project the water marks count from zero, so a depth of 2.5 is labelled as
    // -2.5.
    const double levelTop = data->hostProject ? data->sectionLevel[0] : 0.0;
    const double top = phase == 1 ? data->sectionLevel[0] : data->sectionLevel[0] - data->topOffset;

    double rowY = 0.0;
    for (int k = 0; k < d->levelCount; ++k) {
        if (phase == 0 && (k == 0 || k == 3)) continue;
        auto row = CBase_SGT::NewMemDxf();
        row->SetBiLiChi(1.0f);
        // The figure's text sizes: 1.2 for texts, 0.09 for their gaps.
        row->m_fTextH = 1.2f;
        row->m_fTextGap = 0.09f;
        data->DrawWall(row.get(), phase == 1 ? 2 : 1, 0.0, kScale * shift, kScale);
        data->DrawBackfillLayers(row.get(), phase, width, 0.0, kScale * shift, kScale);
        // Taken before the mark and the diagrams are added: they stand 5 m to the left and right
        // of the wall and layers alone.
        const CFRect extent = row->GetFRect();
        const double depth = data->levelDepth[static_cast<std::size_t>(k)];
        quaydraw::Draw_ShuiWei(row.get(), extent.x1 - 5000.0, kScale * (shift - depth), levelTop - depth, kScale,
                               data->levelName[static_cast<std::size_t>(k)]);

        if (p > 0.0) {
            double x = extent.x2 + 5000.0;
            // Places a diagram with its depth labels at x and then moves x past it: a width of 10
            // advances it by 15000 units. A profile without pressure is left out and takes up no
            // room.
            auto diagram = [&](const TYLProfile& profile, const std::string& title) {
                const double w = CTuYaLiToolRes::MaxAbs(profile, 0) * p;
                if (w <= 0.0) return;
                earththrust::DrawProfileDiagram(row.get(), profile, w, 0.4, x, 0.0, kScale, 0, title);
                earththrust::DrawDepthLabels(row.get(), profile, 0.3, top, -1.05, x, 0.0, kScale);
                x += (w + 5.0) * kScale;
            };
            const TYLProfile& passive = res.passive[static_cast<std::size_t>(k)];
            if (host && phase == 1 && !d->frontLayers.layers.empty() && !passive.empty()) {
                const double w = CTuYaLiToolRes::MaxAbs(passive, 0) * p;
                const double y = kScale * (data->sectionLevel[2] - data->sectionLevel[0]);
                // The negative width turns the diagram to the left, away from the wall, so it
                // starts from the left edge of the extent and does not move x.
                earththrust::DrawProfileDiagram(row.get(), passive, -w, 0.4, extent.x1 - 5000.0, y, kScale, 0,
                                                "被动土压力");
                earththrust::DrawDepthLabels(row.get(), passive, 0.3, data->sectionLevel[1], 0.3, extent.x1 - 5000.0, y,
                                             kScale);
            }
            if (!d->backLayers.layers.empty())
                diagram(res.backfill[CTuYaLiToolRes::BackfillIndex(k, phase)], "填料土压力");
            if (phase == 1 && d->groundLoad > 0.0) diagram(res.surcharge[static_cast<std::size_t>(k)], "均载土压力");
            for (int m = 0; m < d->distributedCount[group]; ++m)
                diagram(phase == 1 ? res.distributedUse[CTuYaLiToolRes::UseLoadIndex(group, k, m)]
                                   : res.distributedBuild[CTuYaLiToolRes::BuildLoadIndex(k, m)],
                        winport::Format("%s土压力", d->FenBu(group, m).Name));
            for (int m = 0; m < d->concentratedCount[group]; ++m)
                diagram(phase == 1 ? res.concentratedUse[CTuYaLiToolRes::UseLoadIndex(group, k, m)]
                                   : res.concentratedBuild[CTuYaLiToolRes::BuildLoadIndex(k, m)],
                        winport::Format("%s土压力", d->JiZhong(group, m).Name));
        }
        // Measured after all parts are in the row, since titles and the passive diagram can
        // enlarge it. A row 20000 high puts the next one 25000 lower.
        const CFRect rowExtent = row->GetFRect();
        canvas->InsertDxf(row.get(), 0.0f, F(rowY), 0.0f, 1.0f);
        rowY -= rowExtent.Height() + 5000.0;
    }
    if (p > 0.0) {
        // The diagrams draw component 0 of each profile: say so, with its unit.
        const CFRect figure = canvas->GetFRect();
        // Needs the extent of the whole figure, so it comes after the last row is inserted.
        canvas->Draw_Text(F(figure.x1), F(figure.y2 + 2000.0), 1200.0f, 0.0f, kDiagramLegend);
    }
    canvas->Pop_ENV();
    return 1;
}
