// The hoisting sweep over pile angles and hoisting heights, its envelope
// and the envelope diagrams.

#include "piercalc/six_point_sweep.h"

#include <algorithm>
#include <cmath>

#include <calcframe/base_sgt.h>
#include <calcframe/messages.h>

#include "hoist_shared.h"

namespace {

constexpr double kAngleEnd = 0.00001;     // the end angle is not run
constexpr double kInWater = 0.00001;      // immersed lengths below this are in air
constexpr double kSmallestStep = 0.00001; // angle steps not above this are refused
constexpr double kOnPoint = 0.00001;      // a station this close to a key point takes its values
constexpr double kEnvelopeZero = 0.00001; // envelope values on the wrong side of 0 become 0

// Stations are the pile ends, the lifting points and points between them, with three in the span
// from 4 to 5: P4 = 20 and P5 = 32 give 24.8, 26 and 28. They ascend as long as P1 to P6 do, which
// the envelope lines rely on.
std::vector<tag_KPt_DZ> StationsOf(const CDiaoZhuangJS6_Param& p, double L) {
    const double P1 = p.P(1), P2 = p.P(2), P3 = p.P(3), P4 = p.P(4), P5 = p.P(5), P6 = p.P(6);
    const double xs[] = {0,
                         P1,
                         (P1 + P2) / 2,
                         P2,
                         (P2 + P3) / 2,
                         P3,
                         (P3 + P4) / 2,
                         P4,
                         (P4 + P5) / 2 - 0.1 * (P5 - P4),
                         (P4 + P5) / 2,
                         (P4 + P5) / 2 + (P5 - P4) / 6,
                         P5,
                         (P5 + P6) / 2,
                         P6,
                         L};
    std::vector<tag_KPt_DZ> stations;
    for (double x : xs) stations.push_back({x});
    return stations;
}

void KeepLargerMagnitude(double& current, double candidate) {
    if (std::fabs(candidate) > std::fabs(current)) current = candidate;
}

}  // namespace

CDiaoZhuangJS6MGK::CDiaoZhuangJS6MGK() = default;

// Reads one run's diagram at a station. On a key point both sides of a jump are taken; a station
// that no span covers keeps the values it came with.
void CDiaoZhuangJS6MGK::GetKeyValue(tag_KPt_DZ& station, const std::vector<tag_KPt_DZ>& keyPoints) const {
    for (std::size_t i = 0; i + 1 < keyPoints.size(); ++i) {
        const tag_KPt_DZ& a = keyPoints[i];
        const tag_KPt_DZ& b = keyPoints[i + 1];
        if (std::fabs(station.x - a.x) < kOnPoint) {
            station = {station.x, a.M1, a.M2, a.V1, a.V2};
            return;
        }
        // The right end is tested too, since the last key point is never the left end of a span.
        if (std::fabs(station.x - b.x) < kOnPoint) {
            station = {station.x, b.M1, b.M2, b.V1, b.V2};
            return;
        }
        if (station.x > a.x && station.x < b.x) {
            const double t = (station.x - a.x) / (b.x - a.x);
            // Interpolates from the value after a to the value before b, so no jump is smeared
            // into the span: 10 at 2 and 14 at 2.5 give 10.8 at 2.1.
            station.M1 = station.M2 = a.M2 + (b.M1 - a.M2) * t;
            station.V1 = station.V2 = a.V2 + (b.V1 - a.V2) * t;
            return;
        }
    }
}

// Stores one run at the stations and widens the envelope by it. The fields differ in meaning: in
// res, M1 and M2 are the values before and after the station, while in m_aKPt they are the largest
// and smallest over the runs; V1 and V2 likewise.
void CDiaoZhuangJS6MGK::AddRun(const std::vector<tag_KPt_DZ>& keyPoints, bool worked, CDZJS6MGKRes& res, double& M,
                               double& V) {
    res.m_bFailed = !worked;
    res.m_aKPt.clear();
    for (tag_KPt_DZ& station : m_aKPt) {
        tag_KPt_DZ value{station.x};
        // A run that failed keeps zeros whatever its key points hold.
        if (!worked) {
            res.m_aKPt.push_back(value);
            continue;
        }
        GetKeyValue(value, keyPoints);
        res.m_aKPt.push_back(value);
        // Both sides of a jump count for both bounds: an envelope of 5 and −3 meeting 8 and −4
        // becomes 8 and −4.
        station.M1 = std::max({station.M1, value.M1, value.M2});
        station.M2 = std::min({station.M2, value.M1, value.M2});
        station.V1 = std::max({station.V1, value.V1, value.V2});
        station.V2 = std::min({station.V2, value.V1, value.V2});
        if (station.M1 < kEnvelopeZero) station.M1 = 0;
        if (station.M2 > kEnvelopeZero) station.M2 = 0;
        if (station.V1 < kEnvelopeZero) station.V1 = 0;
        if (station.V2 > kEnvelopeZero) station.V2 = 0;
        // M and V carry on from earlier runs and keep their sign; on equal magnitude the value
        // already held stays.
        KeepLargerMagnitude(M, station.M1);
        KeepLargerMagnitude(M, station.M2);
        KeepLargerMagnitude(V, station.V1);
        KeepLargerMagnitude(V, station.V2);
    }
}

// Starts a new envelope, then runs each case over its angles. It returns 1 even if cases were
// refused or runs failed; a failed run is marked by m_bFailed in its result.
int CDiaoZhuangJS6MGK::CalDZNL(CPDQWZhuang* pile, double& M, double& V) {
    m_aKPt = StationsOf(m_Param, pile->GetLength());
    M = 0;
    V = 0;
    const int cases = std::min(m_nGKNum, kMaxCases);
    for (int c = 0; c < cases; ++c) {
        std::vector<CDZJS6MGKRes>& runs = m_aRes[c];
        // Cleared before the step is checked, so a refused case shows no results of an earlier
        // calculation.
        runs.clear();
        const double* gk = m_GK[c].m_dValue;
        const double step = gk[C6DDGongKuang::kStep];
        // A zero or negative step would never reach the end angle; the negated test refuses NaN as
        // well.
        if (!(step > kSmallestStep)) {
            tell_error1(0, "第%d个吊高的吊角步长应大于0，未计算", c + 1);
            continue;
        }
        const bool inWater = std::fabs(gk[C6DDGongKuang::kLw]) >= kInWater;
        // Start 0, end 30 and step 10 run 0, 10 and 20. A start at or beyond the end runs nothing.
        for (double a = gk[C6DDGongKuang::kStart]; a < gk[C6DDGongKuang::kEnd] - kAngleEnd; a += step) {
            // A new object for each angle keeps the key points of one run out of the next, and the
            // height, length and angle set here change only its copy of the parameters.
            CDiaoZhuangJS6 one;
            one.m_Param = m_Param;
            double* v = one.m_Param.m_dValue;
            v[CDiaoZhuangJS6_Param::kH] = gk[C6DDGongKuang::kH];
            v[CDiaoZhuangJS6_Param::kLw] = gk[C6DDGongKuang::kLw];
            v[inWater ? CDiaoZhuangJS6_Param::kThetaWater : CDiaoZhuangJS6_Param::kThetaAir] = a;
            one.m_dGammaPile = m_dGammaPile;
            one.m_dGammaCore = m_dGammaCore;
            one.m_dGammaWater = m_dGammaWater;
            double runM = 0, runV = 0;
            // runM and runV go unused: the overall M and V come from the stations in AddRun, not
            // from all key points of the run.
            const bool ok = one.CalDZNLOne(pile, inWater ? 1 : 0, runM, runV) == 1;

            CDZJS6MGKRes res;
            res.m_dAngle = a;
            res.m_dW = one.m_dW;
            res.m_dXc = one.m_dXc;
            AddRun(one.m_aKPt, ok, res, M, V);
            // Failed runs are stored too, so each angle run has its entry.
            runs.push_back(std::move(res));
        }
    }
    return 1;
}

namespace {

// One envelope diagram over the stations: the line of the largest and the
// line of the smallest values, both labelled at the left station.
template <class Largest, class Smallest>
void DrawEnvelope(CBase_SGT& d, const std::vector<tag_KPt_DZ>& stations, Largest largest, Smallest smallest) {
    using piercalc_hoist::kValueScale;
    for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
        const tag_KPt_DZ& a = stations[i];
        const tag_KPt_DZ& b = stations[i + 1];
        d.SetCurColor(2);
        d.Draw_Line(static_cast<float>(a.x), 0, static_cast<float>(b.x), 0);
        d.SetCurColor(0);
        d.Draw_Line(static_cast<float>(a.x), static_cast<float>(largest(a) * kValueScale), static_cast<float>(b.x),
                    static_cast<float>(largest(b) * kValueScale));
        d.Draw_Line(static_cast<float>(a.x), static_cast<float>(smallest(a) * kValueScale), static_cast<float>(b.x),
                    static_cast<float>(smallest(b) * kValueScale));
        // The last station, at the head, gets no label; CalNLKPt sets the values there to zero.
        piercalc_hoist::Label(d, a.x, largest(a));
        piercalc_hoist::Label(d, a.x, smallest(a));
    }
}

}  // namespace

// Needs CalDZNL first. V1 and V2 are the largest and smallest shear here, not the two sides of a
// jump as in DrawNL, so each is drawn as a line of its own.
int CDiaoZhuangJS6MGK::DrawNLBL(CBase_SGT* canvas, double x0, double y0) const {
    auto shear = CBase_SGT::NewMemDxf();
    auto moment = CBase_SGT::NewMemDxf();
    DrawEnvelope(*shear, m_aKPt, [](const tag_KPt_DZ& p) { return p.V1; }, [](const tag_KPt_DZ& p) { return p.V2; });
    DrawEnvelope(*moment, m_aKPt, [](const tag_KPt_DZ& p) { return p.M1; }, [](const tag_KPt_DZ& p) { return p.M2; });
    piercalc_hoist::PlaceDiagrams(canvas, x0, y0, *shear, "剪力包络图", *moment, "弯矩包络图");
    return 1;
}
