// The search for the most dangerous circle: rectangles of centres moved
// towards their best edge, radius scans at every centre. The circles of a
// rectangle are evaluated in steps side by side; their results are taken
// in the order of a search on one thread, so the outcome does not depend on
// the number of threads.

#include <algorithm>
#include <cmath>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/typed_format.h>
#include <gravitymodel/duanmian.h>
#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/zhuti_jiegou.h>
#include <winport/worker_threads.h>

#include "stabilityarc/zhengti_ji_suan.h"
#include "stabilityarc/ztwd_search_progress.h"
#include "ztwd_centre_scan.h"
#include "ztwd_circle_pool.h"

namespace {

// Finds the circle with the smallest K by scanning a grid of centres in a rectangle and moving the
// rectangle while its best centre lies on an edge. Search sets the first rectangle and owns the
// pool; SearchRect gives each usable centre a radius scan, feeds the radii of all scans to the
// pool step by step, and reports the best centre and the edge it touches. SearchRect leaves its K
// range in m_dKMin and m_dKMax for Search to gather. A stop request discards the rectangle in
// progress.
constexpr int kMaxRectangles = 50;
constexpr double kLowestCentreRow = 1.0;
constexpr double kGridSlack = 0.0001;
// Centres along one side of a rectangle; a range so wide that more would
// be asked for is cut to it.
constexpr double kMaxGridCells = 100000.0;
constexpr float kLabelHeight = 0.3f;
constexpr float kLabelWidthFactor = 0.75f;
constexpr const char* kLabelStyle = "STANDARD";
constexpr const char* kLabelLayer = "XS";

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// Whole steps that fit, but at least one, since SearchRect divides by the count. The slack saves a
// step lost to rounding: 0.3 / 0.1 gives slightly less than 3 and would truncate to 2, while
// 0.3001 / 0.1 truncates to 3.
int GridCells(double length, double step) {
    const double cells = std::trunc((length + kGridSlack) / step);
    return static_cast<int>(std::clamp(cells, 1.0, kMaxGridCells));
}

// The host section's toe: the main member's front edge at its bottom.
bool HostToe(const CZhengTiWenDingData& data, double& x, double& y) {
    if (!data.IsHostMode() || data.m_pFangAn == nullptr || !data.m_pFangAn->DuanMian) return false;
    const gravitymodel::CGRQWZhuTiJieGou* main = data.m_pFangAn->DuanMian->GetMainGouJianPtr();
    if (main == nullptr) return false;
    x = main->GetLBX();
    y = main->BottomY;
    return true;
}

}  // namespace

// A step below kMinStep becomes kMinStep; NaN needs its own test because it compares false with
// everything.
double CZTWDSouSuo::CentreStep(int r) const {
    const double h = m_pData->m_HuaDongMian[static_cast<std::size_t>(r)].dXcStep;
    return h < CZhengTiWenDingData::kMinStep || std::isnan(h) ? CZhengTiWenDingData::kMinStep : h;
}

double CZTWDSouSuo::RadiusStep(int r) const {
    const double k = m_pData->m_HuaDongMian[static_cast<std::size_t>(r)].dRStep;
    return k < CZhengTiWenDingData::kMinStep || std::isnan(k) ? CZhengTiWenDingData::kMinStep : k;
}

// The box runs from the first points of the two lines to their last points. Points between the
// ends do not count, so a peak there does not raise y2.
void CZTWDSouSuo::DefaultRect(double& x1, double& x2, double& y1, double& y2) const {
    const gravitymodel::CMTGeoTerrain& g = m_pData->m_DiMianXian;
    const gravitymodel::CMTGeoTerrain& e = m_pData->m_KaiWaXian;
    x1 = std::min(g.Get_Xi(0), e.Get_Xi(0));
    x2 = std::max(g.Get_Xi(g.SegCount), e.Get_Xi(e.SegCount));
    y1 = std::min(g.Get_Yi(0), e.Get_Yi(0));
    y2 = std::max(g.Get_Yi(g.SegCount), e.Get_Yi(e.SegCount));
}

// Runs on the pool's threads as well as the caller's, each with its own work object. Quick mode
// skips IsValidCircle; otherwise a circle that fails it gets kZtwdNoResult without being
// evaluated.
double CZTWDSouSuo::SearchCircleK(int r, double xc, double yc, double R, CZTWDCircleWork& work) const {
    const double k = m_bKuaiSu || IsValidCircle(xc, yc, R) ? EvaluateCircle(r, xc, yc, R, work) : kZtwdNoResult;
    if (m_pChannel != nullptr)
        m_pChannel->SetCaption(calcframe::FormatTyped("区域%d: xc = %.3f, yc = %.3f, r = %.3f, K = %.3f\n",
                                                      m_nQuYu + 1, xc, yc, R, k));
    return k;
}

// Scans one centre on the calling thread, handing K values back in the order of the radii asked
// for. After a stop, R, edge and K are whatever the scan holds at that moment. The work object is
// local, so these circles do not enter m_nCircles.
double CZTWDSouSuo::RadiusScan(int r, double xc, double yc, double Rmin, double Rmax, double& R, int& edge) const {
    const gravitymodel::CMTGeoTerrain& g = m_pData->m_DiMianXian;
    const gravitymodel::CMTGeoTerrain& e = m_pData->m_KaiWaXian;
    CZTWDCentreScan::Rules rules;
    rules.k = RadiusStep(r);
    rules.t = Distance(xc, yc, std::min(g.Get_Xi(0), e.Get_Xi(0)), std::max(g.Get_Yi(0), e.Get_Yi(0)));
    rules.quick = m_bKuaiSu != 0;
    rules.oneWindow = true;
    CZTWDCentreScan scan(xc, yc, Rmin, Rmax, rules);
    CZTWDCircleWork work;
    std::vector<double> ks;
    while (!scan.Done() && !m_StopToken.stop_requested()) {
        ks.clear();
        for (double radius : scan.Radii()) ks.push_back(SearchCircleK(r, xc, yc, radius, work));
        scan.Advance(ks);
    }
    R = scan.scanR;
    edge = scan.edge;
    return scan.scanK;
}

// When no centre gives a result, xc, yc and R keep the caller's values, both directions are 0 and
// the return is kZtwdNoResult.
double CZTWDSouSuo::SearchRect(int r, double x1, double y1, double x2, double y2, double& xc, double& yc, double& R,
                               int& dirX, int& dirY, CBase_SGT* sketch) {
    const CZhengTiWenDingData& data = *m_pData;
    const gravitymodel::CMTGeoTerrain& g = data.m_DiMianXian;
    const gravitymodel::CMTGeoTerrain& e = data.m_KaiWaXian;
    const CZTWDHuaDongMian& target = data.m_HuaDongMian[static_cast<std::size_t>(r)];
    const bool quick = m_bKuaiSu != 0;
    // The largest radius reaches P: an x and an elevation mixed, as the
    // method has it.
    const double farX = std::max(g.Get_Xi(g.SegCount), e.Get_Xi(e.SegCount));
    const double farY = std::max(g.Get_Yi(g.SegCount), e.Get_Yi(e.SegCount));
    const double px = std::max(farX, farY), py = 0.0;
    const double nearX = std::min(g.Get_Xi(0), e.Get_Xi(0)), nearY = std::max(g.Get_Yi(0), e.Get_Yi(0));

    const double h = CentreStep(r);
    const int nx = GridCells(x2 - x1, h), ny = GridCells(y2 - y1, h);
    const double dx = (x2 - x1) / nx, dy = (y2 - y1) / ny;
    if (m_pChannel != nullptr) m_pChannel->StartRange((nx + 1) * (ny + 1));
    double toeX = 0.0, toeY = 0.0;
    const bool host = HostToe(data, toeX, toeY);

    CZTWDCentreScan::Rules rules;
    rules.k = RadiusStep(r);
    rules.quick = quick;
    rules.oneWindow = target.bFanWei != 0;
    // Centres in search order (i outer, j inner); null where skipped.
    std::vector<std::unique_ptr<CZTWDCentreScan>> scans;
    scans.reserve(static_cast<std::size_t>((nx + 1) * (ny + 1)));
    for (int i = 0; i <= nx; ++i) {
        const double x = x1 + i * dx;
        const double yG = std::max(g.Get_XsY(x, 0), g.Get_XsY(x, 1));
        for (int j = 0; j <= ny; ++j) {
            const double y = y1 + j * dy;
            // In quick mode a centre at or below m_dDiMian would get no positive rMax. The empty
            // entry keeps the index i * (ny + 1) + j valid, and the progress step keeps the count
            // in line with StartRange.
            if (y <= yG || (quick && y <= m_dDiMian)) {
                scans.emplace_back();
                if (m_pChannel != nullptr) m_pChannel->StepCentre();
                continue;
            }
            // The smallest radius reaches down to the ground but is at least one radius step. In
            // host mode, a centre beyond the toe in x needs a circle that reaches at least to the
            // toe.
            double rMin = std::max(y - yG, rules.k);
            if (host && x > toeX) rMin = std::max(rMin, Distance(x, y, toeX, toeY));
            if (host && quick) rMin = std::max(rMin, MinRadius(x, y));
            if (rMin < 0.00001) rMin = 1.0;
            // In quick mode the largest circle has its lowest point at m_dDiMian: a centre at y =
            // 12 over m_dDiMian = 4 gives 8. If rMin is larger, the range shrinks to rMin alone.
            double rMax = quick ? y - m_dDiMian : Distance(x, y, px, py);
            if (rMax < rMin) rMax = rMin;
            rules.t = Distance(x, y, nearX, nearY);
            scans.push_back(std::make_unique<CZTWDCentreScan>(x, y, rMin, rMax, rules));
        }
    }

    // The steps: every centre still scanning contributes its current radii.
    std::unique_ptr<CZTWDCirclePool> ownPool;
    CZTWDCirclePool* pool = m_pPool;
    if (pool == nullptr) {
        ownPool = std::make_unique<CZTWDCirclePool>(
            winport::WorkerThreadCount(m_nThreads), [this, r](const CZTWDCirclePool::Circle& c, CZTWDCircleWork& w) {
                return SearchCircleK(r, c.x, c.y, c.R, w);
            });
        pool = ownPool.get();
    }
    std::vector<CZTWDCirclePool::Circle> circles;
    std::vector<double> ks, part;
    while (!m_StopToken.stop_requested()) {
        circles.clear();
        for (const auto& scan : scans)
            if (scan && !scan->Done())
                for (double radius : scan->Radii()) circles.push_back({scan->x, scan->y, radius});
        if (circles.empty()) break;
        // A stopped run leaves gaps in ks, so its results are not handed to the scans.
        if (!pool->Run(circles, ks, m_StopToken)) break;
        std::size_t at = 0;
        // Walks the scans in the order that filled circles, so each takes its own stretch of ks:
        // with 3 and 2 radii the first gets ks[0] to ks[2], the second ks[3] and ks[4]. The size
        // is read before Advance, which may change the radii.
        for (const auto& scan : scans) {
            if (!scan || scan->Done()) continue;
            const std::size_t n = scan->Radii().size();
            part.assign(ks.begin() + static_cast<std::ptrdiff_t>(at), ks.begin() + static_cast<std::ptrdiff_t>(at + n));
            at += n;
            scan->Advance(part);
            if (scan->Done() && m_pChannel != nullptr) m_pChannel->StepCentre();
        }
    }
    // A shared pool's totals run over all rectangles and are added once by Search; adding them
    // here too would count circles twice.
    if (ownPool) ownPool->AddTotals(m_nCircles, m_nSlices);

    // The rectangle's best and largest K in search order; a later centre
    // wins a tie.
    double bestK = kZtwdNoResult, maxK = 0.0;
    int bestI = -1, bestJ = -1;
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j) {
            const CZTWDCentreScan* scan = scans[static_cast<std::size_t>(i * (ny + 1) + j)].get();
            if (scan == nullptr || scan->kc > kZtwdNoResultAbove) continue;
            if (scan->kc <= bestK) {
                bestK = scan->kc;
                bestI = i;
                bestJ = j;
                xc = scan->x;
                yc = scan->y;
                R = scan->rc;
            }
            if (scan->kc > maxK) maxK = scan->kc;
            if (sketch != nullptr) {
                const std::string label = calcframe::FormatTyped("%.3f", scan->kc);
                const float width = sketch->GetTextWidth(label, kLabelHeight, kLabelWidthFactor, kLabelStyle);
                sketch->Write_Text(static_cast<float>(scan->x) - width / 2, static_cast<float>(scan->y) - 0.15f, 0.0f,
                                   kLabelHeight, 0.0f, label, kLabelStyle, kLabelLayer, "BYLAYER", "BYLAYER");
            }
        }
    // GridCells gives at least one cell, so the first and last index differ. With nx = 4, index 0
    // gives -1, index 4 gives 1, and 1 to 3 give 0.
    dirX = bestI < 0 ? 0 : (bestI == 0 ? -1 : (bestI == nx ? 1 : 0));
    dirY = bestJ < 0 ? 0 : (bestJ == 0 ? -1 : (bestJ == ny ? 1 : 0));
    m_dKMin = bestK;
    m_dKMax = maxK;
    return bestK;
}

double CZTWDSouSuo::Search(int r, double& xc, double& yc, double& R, CBase_SGT* sketch) {
    const CZhengTiWenDingData& data = *m_pData;
    const gravitymodel::CMTGeoTerrain& g = data.m_DiMianXian;
    const gravitymodel::CMTGeoTerrain& e = data.m_KaiWaXian;
    const CZTWDHuaDongMian& target = data.m_HuaDongMian[static_cast<std::size_t>(r)];
    double X1 = 0.0, X2 = 0.0, Y1 = 0.0, Y2 = 0.0, w = 0.0, d = 0.0;
    if (target.bFanWei) {
        // The two corners may be entered in any order. X is clipped to the ends of the two lines
        // and the lower Y to their lowest elevation; the top stays as given.
        X1 = std::max(std::min(target.dX1, target.dX2), std::min(g.Get_Xi(0), e.Get_Xi(0)));
        X2 = std::min(std::max(target.dX1, target.dX2), std::max(g.Get_Xi(g.SegCount), e.Get_Xi(e.SegCount)));
        Y1 = std::max(std::min(target.dY1, target.dY2), std::min(g.GetMinY(), e.GetMinY()));
        Y2 = std::max(target.dY1, target.dY2);
    } else {
        double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
        DefaultRect(x1, x2, y1, y2);
        const double D = y2 - y1;
        double W = x2 - x1;
        // Holds the width between D and 2D. A box 50 wide and 10 high gets W = 20: the first
        // rectangle is 10 by 10, starting at x1 and centred on y2, and later moves go by w = 5 and
        // d = 2.5.
        if (W < D) W = D;
        if (W > 2 * D) W = 2 * D;
        X1 = x1;
        X2 = x1 + W / 2;
        Y1 = y2 - D / 2;
        Y2 = y2 + D / 2;
        w = W / 4;
        d = D / 4;
    }

    const int threads = winport::WorkerThreadCount(m_nThreads);
    m_nThreadsRun = threads;
    CZTWDCirclePool pool(threads, [this, r](const CZTWDCirclePool::Circle& c, CZTWDCircleWork& work) {
        return SearchCircleK(r, c.x, c.y, c.R, work);
    });
    // SearchRect picks the pool up from this member, so its threads live through all rectangles.
    // It points to a local object and must be cleared before Search returns.
    m_pPool = &pool;
    m_nCircles = 0;
    m_nSlices = 0;
    double bestK = kZtwdNoResult, bestX = -5.0, bestY = 10.0, bestR = 20.0, largest = 0.0;
    int previousX = 0, previousY = 0;
    m_nQuYu = -1;
    for (int i = 0; i < kMaxRectangles && !m_StopToken.stop_requested(); ++i) {
        if (m_pChannel != nullptr) m_pChannel->SetCaption(i == 0 ? "正在搜索矩形区域...\n" : "搜索新的矩形区域...");
        ++m_nQuYu;
        double x = 0.0, y = 0.0, radius = 0.0;
        int dirX = 0, dirY = 0;
        const double k = SearchRect(r, X1, Y1, X2, Y2, x, y, radius, dirX, dirY, sketch);
        if (m_StopToken.stop_requested()) break;
        // A rectangle without result returns kZtwdNoResult and ties with the start value; the
        // inner test then keeps its zeros out of bestX, bestY and bestR.
        if (k <= bestK) {
            bestK = k;
            if (k <= kZtwdNoResultAbove) {
                bestX = x;
                bestY = y;
                bestR = radius;
            }
        }
        if (target.bFanWei) break;
        largest = std::max(largest, m_dKMax);
        if (dirX == 0 && dirY == 0) break;
        // The next rectangle starts at the edge that held the best centre: with w = 5, X from 0 to
        // 10 becomes 10 to 15, or -5 to 0. The shared edge must be copied before it is
        // overwritten. A direction of 0 keeps that range.
        if (dirX == 1) {
            X1 = X2;
            X2 = X2 + w;
        } else if (dirX == -1) {
            X2 = X1;
            X1 = X1 - w;
        }
        if (dirY == 1) {
            Y1 = Y2;
            Y2 = Y2 + d;
        } else if (dirY == -1) {
            Y2 = Y1;
            Y1 = Y1 - d;
            // Once the lower edge rests here, another move down gives Y1 = Y2 = 1 and the height
            // test below ends the search.
            if (Y1 < kLowestCentreRow) Y1 = kLowestCentreRow;
        }
        if (std::fabs(Y2 - Y1) < 0.00001) break;
        // An exact reversal, such as (1, 0) followed by (-1, 0), would lead back to where the
        // search came from.
        if (i > 0 && dirX == -previousX && dirY == -previousY) break;
        previousX = dirX;
        previousY = dirY;
    }
    m_pPool = nullptr;
    pool.AddTotals(m_nCircles, m_nSlices);
    xc = bestX;
    yc = bestY;
    R = bestR;
    // Without a given range, SearchRect's values describe one rectangle and are replaced by those
    // of the whole search.
    if (!target.bFanWei) {
        m_dKMin = bestK;
        m_dKMax = largest;
    }
    return bestK;
}
