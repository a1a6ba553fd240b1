// The side loads of the backfill behind the wall: the fill between the
// wall's rear face and a vertical 5 base widths + 10 m behind it, below the
// backfill top and above the ground it was placed on (the bed behind the
// wall, the excavation line, the natural ground), cut into vertical strips
// at its key points and weighed strip by strip on the geology.

#include <algorithm>
#include <cmath>
#include <vector>

#include <gravitymodel/domain_weight.h>
#include <gravitymodel/geology.h>
#include <gravitymodel/grqw_fangan.h>
#include <quaytables/polyline_domain.h>

#include "subsidence/bed_host_reads.h"
#include "subsidence/cj_host_calc.h"

namespace subsidence {

namespace {

constexpr double kFillBeyondWindow = 10.0;
constexpr double kSameX = 1e-4;

// The line's elevation at x where it has segments there, else the fallback.
double LineOr(const gravitymodel::CMTGeoTerrain& line, double x, double fallback) {
    if (line.SegCount < 1) return fallback;
    double xMin = line.Get_Xi(0), xMax = xMin;
    for (int i = 1; i <= line.SegCount; ++i) {
        xMin = std::min(xMin, line.Get_Xi(i));
        xMax = std::max(xMax, line.Get_Xi(i));
    }
    return x >= xMin && x <= xMax ? line.Get_XsY(x, 0) : fallback;
}

}  // namespace

void CChenJiangHostJiSuan::BuildFillSideLoads() {
    CChenJiangHostData& d = Data();
    const gravitymodel::CGRQWGongCheng& project = *d.project;
    const gravitymodel::CGRQWDuanMian_ChenXiang& section = *Section();
    std::vector<gravitymodel::CMTChenJiangLoad>& fill = Result().sideFill;
    fill.clear();

    const double Bs = HostBaseWidth(section);
    const double xRear = HostToeX(section) + Bs;
    const double xFar = xRear + 5 * Bs + kFillBeyondWindow;
    const double top = HostBackfillTop(project);
    const double bedEnd = section.JiChuang.GetRXD();
    const double bedTop = HostBedTop(project);
    // The ground the fill stands on: the bed up to its end, then the
    // excavation line where there is one, else the natural ground; never
    // above the backfill top.
    auto bottom = [&](double x) {
        const double natural = section.GroundLine.Get_XsY(x, 0);
        double y = std::min(natural, LineOr(section.BackExcavation, x, natural));
        if (x <= bedEnd + kSameX) y = std::max(y, bedTop);
        return std::min(y, top);
    };

    // The x where the outline turns: the heel, the bed end, the vertices of
    // the ground lines in between and the far vertical.
    std::vector<double> xs{xRear, xFar};
    if (bedEnd > xRear && bedEnd < xFar) xs.push_back(bedEnd);
    for (const gravitymodel::CMTGeoTerrain* line : {&section.GroundLine, &section.BackExcavation})
        for (int i = 0; i <= line->SegCount; ++i) {
            const double x = line->Get_Xi(i);
            if (x > xRear && x < xFar) xs.push_back(x);
        }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end(), [](double a, double b) { return std::fabs(a - b) < kSameX; }),
             xs.end());

    CDPtArray topLine, bottomLine, outline;
    for (double x : xs) {
        topLine.Add(CDPoint(x, top, 0));
        bottomLine.Add(CDPoint(x, bottom(x), 0));
    }
    outline.Append(topLine);
    for (int i = bottomLine.GetUpperBound(); i >= 0; --i) outline.Add(bottomLine[i]);

    // The strips: divided at the key points of the soil model and the
    // geology's layer lines, the outline's own points, the bed end and the heel.
    gravitymodel::CMTDiZhiPouMian profile;
    d.geology.GenPouMian(profile);
    CDPtArray keys;
    gravitymodel::Get_KeyPt_DivideBar(section.DiCeng.SoilDomain, outline, profile.Lines, section.GroundLine, keys);
    keys.Append(outline);
    keys.Add(CDPoint(bedEnd, bedTop, 0));
    keys.Add(CDPoint(xRear, top, 0));
    using Points = std::vector<CDPoint>;
    Points inside;
    for (const CDPoint& p : keys)
        if (p.x >= xRear - kSameX && p.x <= xFar + kSameX) inside.push_back(p);
    const std::vector<Points> lines{Points(topLine.begin(), topLine.end()),
                                    Points(bottomLine.begin(), bottomLine.end())};
    std::vector<Points> regions;
    FormDomain(lines, inside, regions, 0);
    std::vector<CDPtArray> strips(regions.size());
    for (std::size_t i = 0; i < regions.size(); ++i)
        for (const CDPoint& p : regions[i]) strips[i].Add(p);

    // Weighed with a level water line at the first combination's water level.
    gravitymodel::CMTGeoTerrain water;
    water.X0 = xRear - kFillBeyondWindow;
    water.Y0 = HostWaterElevation(project, d.combinations[0].waterLevel);
    water.SegCount = 1;
    water.Dx[0] = xFar - xRear + 2 * kFillBeyondWindow;
    water.Dy[0] = 0.0;
    gravitymodel::GetTiXingLoad(strips, section.DiCeng.SoilDomain, water, fill, &d.geology, nullptr, nullptr);
}

}  // namespace subsidence
