/*
 * Groups the soil layers into drained and consolidating segments, finds the degree of
 * consolidation each load reaches at a point and time, and averages these by stress. The segments
 * must be formed before CalUzAllP, which calls CalUzPi once per load. JiSuanUz does this for one
 * point on m_Segs, while JiSuanSomeTime uses a local list and fills the result rows. Each load
 * appends one entry to each of m_T, m_Tv, m_Sigma and m_Uz, so an index means the same load in all
 * four.
 */
#include <cstddef>

#include "gravitychecks/chen_jiang.h"
#include "settle_tolerance.h"

using gravitymodel::CMTChenJiangLoad;

int CMTChenJiangJiSuan::FormPaiShuiCengSeg(std::vector<CMTPaiShuiCengSeg>& segs) const {
    const int used = m_DiCeng.UsedLayers();
    if (used <= 0) return 0;
    const auto drains = [this](int i) { return m_DiCeng.Layers[static_cast<std::size_t>(i)].IsDrainLayer != 0; };
    const std::size_t before = segs.size();
    double top = m_DiCeng.TopElev;
    CMTPaiShuiCengSeg seg;
    seg.m_bPaiShui = drains(0) ? 1 : 0;
    seg.m_nFirst = 0;
    // Every segment drains at its top face (the ground or a drainage layer);
    // a consolidating segment closed by a drainage layer at its bottom too.
    const auto close = [&](int last, int bottomDrains) {
        seg.m_nLast = last;
        seg.m_dDiBG = m_DiCeng.Layers[static_cast<std::size_t>(last)].BottomElev;
        seg.m_dHou = top - seg.m_dDiBG;
        seg.m_bTopPaiShui = 1;
        seg.m_bBotPaiShui = bottomDrains;
        segs.push_back(seg);
        top = seg.m_dDiBG;
    };
    for (int i = 1; i < used; ++i) {
        // Neighbouring layers of the same kind merge: clay, clay, sand, clay gives the segments
        // 0-1, 2-2 and 3-3.
        if (drains(i) == drains(i - 1)) continue;
        close(i - 1, 1);
        // The lambda holds seg by reference, so the next close() fills this fresh segment; its top
        // is the bottom just stored.
        seg = CMTPaiShuiCengSeg();
        seg.m_bPaiShui = drains(i) ? 1 : 0;
        seg.m_nFirst = i;
    }
    close(used - 1, m_bDiCengPaiShui ? 1 : 0);
    return static_cast<int>(segs.size() - before);
}

int CMTChenJiangJiSuan::GetPingJunCvCh(int first, int last, double& cv, double& ch) const {
    double top = first <= 0 ? m_DiCeng.TopElev : m_DiCeng.Layers[static_cast<std::size_t>(first - 1)].BottomElev;
    double sumH = 0.0;
    double sumCv = 0.0;
    double sumCh = 0.0;
    for (int i = first < 0 ? 0 : first; i <= last && i < m_DiCeng.UsedLayers(); ++i) {
        const gravitymodel::CMTBZDC& layer = m_DiCeng.Layers[static_cast<std::size_t>(i)];
        const double h = top - layer.BottomElev;
        // A layer this thin is skipped without moving top, so its sliver of thickness counts with
        // the next layer.
        if (h < settle::kTol) continue;
        sumH += h;
        sumCv += h * layer.Cv;
        sumCh += h * layer.Ch;
        top = layer.BottomElev;
    }
    // Thickness-weighted mean: 2 m with Cv 1 over 3 m with Cv 2 gives 8 / 5 = 1.6. A range without
    // thickness gives 0.
    cv = sumH > 0 ? sumCv / sumH : 0.0;
    ch = sumH > 0 ? sumCh / sumH : 0.0;
    return 1;
}

double CMTChenJiangJiSuan::CalUzPi(std::vector<CMTPaiShuiCengSeg>& segs, const CMTChenJiangLoad* load, double z,
                                  double t) {
    if (segs.empty()) {
        m_T.push_back(0.0);
        m_Tv.push_back(0.0);
        return 0.0;
    }
    // A point on a boundary or outside every segment is taken in the first.
    CMTPaiShuiCengSeg* seg = &segs.front();
    for (CMTPaiShuiCengSeg& candidate : segs)
        if (candidate.m_dDiBG < z && z < candidate.m_dDiBG + candidate.m_dHou) {
            seg = &candidate;
            break;
        }
    double cv = 0.0;
    double ch = 0.0;
    GetPingJunCvCh(seg->m_nFirst, seg->m_nLast, cv, ch);
    const double zTop = seg->m_dDiBG + seg->m_dHou;
    const double zBot = seg->m_dDiBG;
    // The stresses at the two faces only set the ratio that CalUz turns into alpha; the stress at
    // z itself plays no part here.
    double sigmaTop = GetSigmac(zTop) + GetSigmazOneLoad(load, zTop, 0);
    double sigmaBot = GetSigmac(zBot) + GetSigmazOneLoad(load, zBot, 0);
    if (m_DiJiState == DIJI_QIANGUJIE) {
        sigmaTop += Getpi(zTop);
        sigmaBot += Getpi(zBot);
    }
    const double t0 = load->StartDay;
    const double t1 = load->EndDay;
    // A load that has not started still records its zeros, which keeps m_T and m_Tv in step with
    // m_Sigma and m_Uz. The m_dLast fields keep their earlier values.
    if (t < t0) {
        m_T.push_back(0.0);
        m_Tv.push_back(0.0);
        return 0.0;
    }
    // While the load grows at a constant rate it acts as if applied whole at
    // half the time since its start.
    const double te = t < t1 ? (t - t0) / 2 : t - (t0 + t1) / 2;
    // CalUz also stores the drainage path, alpha and Tv in the segment, so they can be read only
    // after this call.
    const double U = seg->CalUz(cv, te, sigmaTop, sigmaBot);
    m_dLastCv = cv;
    m_dLastCh = ch;
    m_dLastH = seg->m_dHd;
    m_dLastAlpha = seg->m_dAlpha;
    m_T.push_back(te);
    m_Tv.push_back(seg->m_dTv);
    return U;
}

double CMTChenJiangJiSuan::CalUzAllP(std::vector<CMTPaiShuiCengSeg>& segs, double z, double t) {
    double sumSigma = 0.0;
    double sumUSigma = 0.0;
    for (const CMTChenJiangLoad& load : m_Loads) {
        double sigma = GetSigmazOneLoad(&load, z, 1);
        if (sigma < settle::kTol) sigma = 0.0;
        const double U = CalUzPi(segs, &load, z, t);
        m_dSigmaSum += sigma;
        m_Sigma.push_back(sigma);
        m_Uz.push_back(U);
        sumSigma += sigma;
        sumUSigma += U * sigma;
    }
    // Loads of 100 and 50 with degrees 0.5 and 0.2 give 60 / 150 = 0.4. Without noticeable stress
    // the undivided sum is returned, which avoids a division by zero.
    return sumSigma > settle::kTol ? sumUSigma / sumSigma : sumUSigma;
}

double CMTChenJiangJiSuan::JiSuanUz(double z, double t) {
    m_Segs.clear();
    FormPaiShuiCengSeg(m_Segs);
    return CalUzAllP(m_Segs, z, t);
}

int CMTChenJiangJiSuan::JiSuanSomeTime(double t, CMTChenJiangRes& res) {
    std::vector<CMTPaiShuiCengSeg> segs;
    FormPaiShuiCengSeg(segs);
    for (CMTChenJiangResOne& row : res.m_aRes) {
        const double zm = row.m_dBG + row.m_dHou / 2;
        const double Uz = CalUzAllP(segs, zm, t);
        row.m_dUz = Uz;
        // There is no radial part here, so GetUrz returns Uz unchanged.
        row.m_dUr = 0.0;
        row.m_dUrz = CMTGuJieDuJiSuan::GetUrz(Uz, 0.0);
        const int id = m_DiCeng.GetDicengID(zm, 0);
        if (id < 0) {
            // Without a layer there is no void ratio curve to read; the zero makes GetCur add
            // nothing for this row.
            row.m_dUrz1 = 0.0;
            continue;
        }
        const gravitymodel::CMTBZDC& layer = m_DiCeng.Layers[static_cast<std::size_t>(id)];
        const double sigmac = GetSigmac(zm);
        const double e1 = layer.Get_e(sigmac);
        const double p2 = sigmac + GetSigmaz(zm);
        const double e2 = layer.Get_e(p2);
        // Pressure reached at time t: from 50 towards 150 with a degree of 0.6 it is 110. The void
        // ratio there turns the stress-based degree into a strain-based one.
        const double pt = sigmac + row.m_dUrz * (p2 - sigmac);
        const double et = layer.Get_e(pt);
        row.m_dUrz1 = CMTGuJieDuJiSuan::GetUrz1_ep(row.m_dUrz, sigmac, e1, pt, et, p2, e2);
    }
    return 1;
}
