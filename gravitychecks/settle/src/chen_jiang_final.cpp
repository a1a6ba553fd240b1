/*
 * Computes the final settlement rows for one vertical from a borehole and a list of loads. The
 * borehole, the loads and the base elevation must be set before JiSuanFinal, which cuts the ground
 * below the base into sub-layers. For each one it gets the self-weight stress from the borehole
 * and the additional stress by summing over the loads, then reads two void ratios from the layer's
 * curve. When recording is on, the same stress calls also append to the report vectors, so the
 * order of evaluation shows in the reports.
 */
#include <cmath>
#include <cstddef>

#include "gravitychecks/additional_stress.h"
#include "gravitychecks/chen_jiang.h"
#include "settle_tolerance.h"

using gravitymodel::CMTChenJiangLoad;

namespace {

// Bounds the loop within one layer, which would never advance with a sub-layer thickness of 0.
constexpr int kMaxSubLayers = 1000;

// Load kinds of a settlement load.
enum SettleLoadKind { kUniformStrip = 0, kTriangleStrip = 1, kTrapezoidStrip = 2, kLineLoad = 3, kShearStrip = 4 };

}  // namespace

int CMTChenJiangJiSuan::SetDiCeng(const gravitymodel::CMTBZZK& borehole) {
    // The layers in use only: an evaluator reused from slice to slice copies
    // a borehole for each.
    m_DiCeng.LayerCount = borehole.LayerCount;
    m_DiCeng.TopElev = borehole.TopElev;
    m_DiCeng.Position = borehole.Position;
    m_DiCeng.HoleName = borehole.HoleName;
    // Entries beyond the copied count keep the values of an earlier borehole, so layers must be
    // reached through UsedLayers().
    for (int k = 0; k < borehole.UsedLayers(); ++k)
        m_DiCeng.Layers[static_cast<std::size_t>(k)] = borehole.Layers[static_cast<std::size_t>(k)];
    DealDiCeng();
    return 1;
}

int CMTChenJiangJiSuan::DealDiCeng() {
    double top = m_DiCeng.TopElev;
    int i = 0;
    while (i < m_DiCeng.UsedLayers()) {
        const int used = m_DiCeng.UsedLayers();
        if (std::fabs(m_DiCeng.Layers[static_cast<std::size_t>(i)].BottomElev - top) < settle::kTol) {
            // The following layers move up one place and i stays, because the layer that moved in
            // must be tested against the same top. With the ground at 0 and bottoms at -2, -2 and
            // -5, the second layer goes and -2 and -5 remain.
            for (int j = i; j + 1 < used; ++j)
                m_DiCeng.Layers[static_cast<std::size_t>(j)] = m_DiCeng.Layers[static_cast<std::size_t>(j + 1)];
            m_DiCeng.LayerCount = used - 1;
            continue;
        }
        top = m_DiCeng.Layers[static_cast<std::size_t>(i)].BottomElev;
        ++i;
    }
    return 1;
}

// Needed before a fresh recorded run: JiSuanFinal clears only its result rows, so older records
// would otherwise stay in front of the new ones.
void CMTChenJiangJiSuan::ClearRecords() {
    m_dLastH = m_dLastAlpha = m_dSigmaSum = m_dLastCv = m_dLastCh = 0.0;
    for (std::vector<double>* r : {&m_P0, &m_P1, &m_T, &m_Tv, &m_Sigma, &m_Uz, &m_m, &m_n, &m_Ks}) r->clear();
}

void CMTChenJiangJiSuan::AddSideLoad(const CMTChenJiangLoad& load) { m_Loads.push_back(load); }

int CMTChenJiangJiSuan::AppendLoad(int kind, double x, double b, double z, double q1, double q2, double t0,
                                   double t1) {
    CMTChenJiangLoad load;
    load.Kind = kind;
    load.x = x;
    load.Width = b;
    load.y = z;
    load.q1 = q1;
    load.q2 = q2;
    load.StartDay = t0;
    load.EndDay = t1;
    m_Loads.push_back(load);
    return static_cast<int>(m_Loads.size());
}

int CMTChenJiangJiSuan::AddChuiZhiTiaoLoad(double x, double b, double z, double P0, double P1, double t0,
                                           double t1) {
    // The order of the tests matters: once two zero ends are ruled out, equal ends mean uniform,
    // and only then does a single zero end mean triangular. Ends 50 and 50 are uniform, 50 and 0
    // triangular, 50 and 30 trapezoidal.
    if (std::fabs(P0) < settle::kTol && std::fabs(P1) < settle::kTol) return 0;
    int kind = kTrapezoidStrip;
    if (std::fabs(P0 - P1) < settle::kTol)
        kind = kUniformStrip;
    else if (std::fabs(P0) < settle::kTol || std::fabs(P1) < settle::kTol)
        kind = kTriangleStrip;
    return AppendLoad(kind, x, b, z, P0, P1, t0, t1);
}

int CMTChenJiangJiSuan::AddJZChuiZhiLoad(double x, double z, double P, double t0, double t1) {
    if (std::fabs(P) < settle::kTol) return 0;
    // A line load keeps the record's default width.
    return AppendLoad(kLineLoad, x, gravitymodel::CMTChenJiangLoad().Width, z, P, 0.0, t0, t1);
}

int CMTChenJiangJiSuan::AddShuiPingLoad(double x, double b, double z, double q, double t0, double t1) {
    if (std::fabs(q) < settle::kTol) return 0;
    return AppendLoad(kShearStrip, x, b, z, q, 0.0, t0, t1);
}

double CMTChenJiangJiSuan::GetSigmac(double z) const { return m_DiCeng.GetSimgac(z, m_dShuiWei); }

double CMTChenJiangJiSuan::Getpi(double z) const {
    const int id = m_DiCeng.GetDicengID(z, 0);
    // Where no layer is found the pressure counts as 0, and the whole self-weight stress is
    // returned.
    const double pc = id < 0 ? 0.0 : m_DiCeng.Layers[static_cast<std::size_t>(id)].PreConsolidationP;
    return GetSigmac(z) - pc;
}

double CMTChenJiangJiSuan::GetSigmazOneLoad(const CMTChenJiangLoad* load, double z, int record) {
    double h = m_bLoadBG ? load->y - z : m_dJiChuBG - z;
    // Above the loaded level nothing acts. On it the stress is its limit
    // just below (the full intensity under a uniform strip), which the
    // kernel takes for a depth of 0; a zero there would halve the first
    // sub-layer's mean and the initial pressure at a drained face.
    if (h < -settle::kTol) {
        if (record) {
            // Zeros are recorded here too, so the five vectors keep equal lengths and an index
            // means the same load in each.
            m_P0.push_back(0.0);
            m_P1.push_back(0.0);
            m_Ks.push_back(0.0);
            m_m.push_back(0.0);
            m_n.push_back(0.0);
        }
        return 0.0;
    }
    if (h < 0.0) h = 0.0;
    const double x = m_DiCeng.Position - load->x;
    const double b = load->Width;
    const double P0 = load->q1;
    const double P1 = load->q2;
    // A strip whose far edge is heavier is evaluated from that edge.
    const bool farPeak = P0 < P1 + settle::kTol;
    double sigma = 0.0;
    // An unknown kind adds nothing; it still records m = n = 0 so that the
    // report's records stay one per load and evaluation.
    double m = 0.0;
    double n = 0.0;
    switch (load->Kind) {
        case kUniformStrip:
            sigma = CAdditionalStress::Get_SigmaZ_JuXingTiao(P0, b, h, x);
            m = x / b;
            n = h / b;
            break;
        case kTriangleStrip:
            // Mirroring puts the peak at the origin edge, as the kernel expects. For b = 10, x = 3
            // and ends 0 and 50, the triangle of 50 is evaluated at distance 7.
            sigma = farPeak ? CAdditionalStress::Get_SigmaZ_SanJiaoXingTiao(P1, b, h, b - x)
                            : CAdditionalStress::Get_SigmaZ_SanJiaoXingTiao(P0, b, h, x);
            m = (farPeak ? b - x : x) / b;
            n = h / b;
            break;
        case kTrapezoidStrip:
            sigma = CAdditionalStress::Get_SigmaZ_TiXingTiao(P0, P1, b, h, farPeak ? b - x : x);
            m = (farPeak ? b - x : x) / b;
            n = h / b;
            break;
        case kLineLoad:
            sigma = CAdditionalStress::Get_SigmaZ_JiZhongLi(P0, h, x);
            // A line load has no strip width to divide by, so a fixed figure is recorded for both
            // ratios.
            m = n = 10000.0;
            break;
        case kShearStrip:
            sigma = CAdditionalStress::Get_SigmaZ_ShuiPingLi(P0, b, h, x);
            m = x / b;
            n = h / b;
            break;
        default:
            break;
    }
    if (record) {
        m_m.push_back(m);
        m_n.push_back(n);
        m_P0.push_back(P0);
        m_P1.push_back(P1);
        // The recorded coefficient is the stress over the larger end intensity: 25 under ends 0
        // and 50 gives 0.5.
        const double peak = P0 > P1 ? P0 : P1;
        m_Ks.push_back(sigma / (peak > settle::kTol ? peak : settle::kTol));
    }
    return sigma;
}

double CMTChenJiangJiSuan::GetSigmaz(double z) {
    double sigma = 0.0;
    for (const CMTChenJiangLoad& load : m_Loads) sigma += GetSigmazOneLoad(&load, z, m_bRecord);
    // Added once per elevation rather than per load, and left out of the per-load records.
    if (m_DiJiState == DIJI_QIANGUJIE) sigma += Getpi(z);
    return sigma;
}

int CMTChenJiangJiSuan::JiSuanFinal(CMTChenJiangRes& res) {
    res.m_aRes.clear();
    double top = m_DiCeng.TopElev;
    // Starting from 0 keeps the first row from ending the calculation, since its stress cannot be
    // both below 0 and above the tolerance. The value carries over from layer to layer.
    double lastSigmaz = 0.0;
    for (int i = 0; i < m_DiCeng.UsedLayers(); ++i) {
        const gravitymodel::CMTBZDC& layer = m_DiCeng.Layers[static_cast<std::size_t>(i)];
        const double zbot = layer.BottomElev;
        if (zbot > m_dJiChuBG) {
            top = zbot;
            continue;
        }
        // The layer that holds the base is counted only from the base down. With the base at -3
        // and bottoms at -2 and -8, the first layer is skipped and the second starts at -3.
        if (top > m_dJiChuBG) top = m_dJiChuBG;
        double zt = top;
        top = zbot;
        if (std::fabs(zt - zbot) < settle::kTol) continue;
        for (int k = 0; k < kMaxSubLayers; ++k) {
            double zb = zt - m_dFenCengH;
            // The last sub-layer takes what is left, and a remainder thinner than the tolerance
            // joins the one above it. From -3 to -5.5 in steps of 1 the thicknesses are 1, 1 and
            // 0.5.
            const bool last = zb - zbot < settle::kTol;
            if (last) zb = zbot;
            const double h = zt - zb;
            double sigmaz = 0.0;
            double sigmac = 0.0;
            if (m_bMidPoint == 1) {
                sigmac = GetSigmac(zt - h / 2);
                sigmaz = GetSigmaz(zt - h / 2);
            } else {
                // The top is evaluated in its own statement because C++ does not fix the order of
                // two calls within one sum, and with recording on that order decides the sequence
                // of the records.
                const double atTop = GetSigmaz(zt);
                sigmaz = (atTop + GetSigmaz(zb)) / 2;
                sigmac = (GetSigmac(zt) + GetSigmac(zb)) / 2;
            }
            CMTChenJiangResOne row;
            row.m_dBG = zb;
            row.m_dHou = h;
            row.m_dSigmaz = sigmaz;
            row.m_dSigmac = sigmac;
            row.m_de1 = layer.Get_e(sigmac);
            row.m_de2 = layer.Get_e(sigmac + sigmaz);
            res.m_aRes.push_back(row);
            // Without self-weight stress the ratio is undefined and never ends
            // the calculation.
            const bool depthReached =
                sigmaz < lastSigmaz && sigmaz > settle::kTol && sigmac > 0 && sigmaz / sigmac < m_dYingLiBi;
            // The row that meets the limit is already stored, so it counts in the settlement. A
            // stress of 30 against a self-weight stress of 160 gives 0.1875, which ends the run at
            // a limit of 0.2 if the row above had more than 30.
            if (depthReached) return 1;
            lastSigmaz = sigmaz;
            zt = zb;
            if (last) break;
        }
    }
    return 1;
}
