// The two ends of a run that need no design: preparing the positions and
// the result, and enveloping the analysed positions.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <calcframe/messages.h>

#include "elasticbedbeam/djl_data.h"
#include "elasticbedbeam/djl_fen_xi.h"
#include "elasticbedbeam/fem_di_ji_h2d.h"

namespace {

// Prepares a run and, once its positions are solved, reduces them to the values the design needs.
// Prepare empties the stores, has the crane positions worked out and lays out one envelope record
// per section. Envelope then reads the wheel and dead-load results held in the result object, and
// its order matters: wheel extremes first, dead loads added to them next, and the span summaries
// and overall maxima last, from those totals. UpdateEnv and UpdateKuaRes each fold one record into
// running extremes that start at 0.
constexpr float kEnvelopeTol = 1e-6f;
constexpr float kWorstTol = 1e-5f;

// A value above the threshold raises the maximum, one at or below it lowers
// the minimum; both start at 0.
void Raise(float v, float& maximum, float& minimum) {
    // Starting from 0 keeps the beam without wheels inside the envelope: wheel moments of 20 and
    // 35 leave a maximum of 35 and a minimum of 0. A value within 1e-6 of zero does not lower a
    // minimum of 0.
    if (v > kEnvelopeTol) {
        if (maximum - v < kEnvelopeTol) maximum = v;
    } else if (minimum - v > kEnvelopeTol) {
        minimum = v;
    }
}

// Replaces the running largest magnitude when |v| exceeds it.
void Widen(float v, float& running) {
    // The sign is dropped: a running 80 and a value of -95 give 95. Growth of 1e-5 or less is
    // ignored.
    if (std::fabs(v) - running > kWorstTol) running = std::fabs(v);
}

}  // namespace

int CDJLFenXi::Prepare() {
    m_nNumKua = m_pData->NumKua();
    m_pFemData = &m_pData->m_cFemData;
    m_pFem = &m_pData->m_cFem;
    m_pFem->m_pFemData = m_pFemData;
    m_pFem->m_nQuiet = m_pData->m_nTrace;
    m_pFem->m_nTraceP = m_pData->m_nBianZai;
    m_pData->m_nCurPos = 0;
    m_pData->m_vPos.clear();
    m_vSecRes.clear();
    // Clear zeroes the crane count, so the count is copied in after it, not before.
    m_pResult->Clear();
    m_pResult->m_nNumMenJi = m_pData->m_nNumMenJi;
    m_pData->CalcDivision();
    if (!m_pData->CalcPositions()) return 0;
    m_pResult->m_vEnv.assign(m_pData->m_aKua.size(), {});
    for (std::size_t i = 0; i < m_pData->m_aKua.size(); ++i) {
        const CDJLKua& span = *m_pData->m_aKua[i];
        // The places are fractions of the span: 0.25 on a 6 m span gives x = 1.5 m. SectionForces
        // walks the same list in the same order, so index j means the same section in the envelope
        // and in each result.
        for (float r : span.m_aPos) {
            CDJLEnvRes e;
            e.x = r * span.m_fLen;
            m_pResult->m_vEnv[i].push_back(e);
        }
    }
    // Raises the quiet depth by one for the solving that follows. It is not lowered here; JiSuan
    // brings the depth back to its entry value however the run ends.
    tell_error(-8888, "FALSE");
    return 1;
}

// Folds one position's wheel results at a section into its envelope. The extremes are still
// without dead loads at this stage.
int CDJLFenXi::UpdateEnv(CDJLEnvRes* e, const CDJLSecRes* s) {
    Raise(s->w, e->wMax, e->wMin);
    Raise(s->p, e->pMax, e->pMin);
    Raise(s->ML, e->MLMax, e->MLMin);
    Raise(s->QL, e->QLMax, e->QLMin);
    Raise(s->QR, e->QRMax, e->QRMin);
    // The right moment takes over the left one's extremes. The wheels are applied as vertical
    // point forces without a moment, so a wheel itself makes no step in the moment.
    e->MRMax = e->MLMax;
    e->MRMin = e->MLMin;
    // Shear does step at a wheel, so both sides get one common range: left 40 and right -60 become
    // 40 and -60 on either side.
    const float qMax = std::max(e->QLMax, e->QRMax), qMin = std::min(e->QLMin, e->QRMin);
    e->QLMax = e->QRMax = qMax;
    e->QLMin = e->QRMin = qMin;
    return 1;
}

// The caller picks the place (0 left end, 1 span, 2 right end) and may call repeatedly for it; the
// record must already include the dead loads.
int CDJLFenXi::UpdateKuaRes(const CDJLEnvRes* e, CDJLKuaRes* k, int place) {
    k->Mpos[place] = std::max({k->Mpos[place], e->MLMax, e->MRMax});
    k->Mneg[place] = std::min({k->Mneg[place], e->MLMin, e->MRMin});
    const float qMax = std::max(e->QLMax, e->QRMax), qMin = std::min(e->QLMin, e->QRMin);
    // The shear keeps its sign while magnitudes are compared: 80 and -120 give -120. Magnitudes
    // within 1e-5 of each other go to the minimum, and an equally large value from a later section
    // does not replace the stored one.
    const float candidate = std::fabs(qMax) - std::fabs(qMin) > kWorstTol ? qMax : qMin;
    if (std::fabs(candidate) - std::fabs(k->V[place]) > kWorstTol) k->V[place] = candidate;
    return 1;
}

int CDJLFenXi::Envelope() {
    auto& env = m_pResult->m_vEnv;
    const auto& dead = m_pResult->m_vDead;
    const std::size_t spans = std::min(env.size(), dead.size());
    // Every loop takes the shorter of two arrays of a span: the envelope
    // and a result of the same division have the same length.
    auto sections = [](const auto& a, const auto& b) { return std::min(a.size(), b.size()); };

    for (const DjlSpanSections& position : m_pResult->m_vPosRes)
        for (std::size_t i = 0; i < std::min(spans, position.size()); ++i)
            for (std::size_t j = 0; j < sections(env[i], position[i]); ++j) UpdateEnv(&env[i][j], &position[i][j]);

    // The shared node of two spans: one shear envelope for both sides.
    for (std::size_t i = 1; i < spans; ++i) {
        // UpdateEnv has already made the left and right shears of each record equal, so reading QL
        // alone covers both sides. Doing this before the dead loads are added leaves each side its
        // own dead-load shear.
        if (env[i - 1].empty() || env[i].empty()) continue;
        CDJLEnvRes& left = env[i - 1].back();
        CDJLEnvRes& right = env[i].front();
        const float qMax = std::max(left.QLMax, right.QLMax), qMin = std::min(left.QLMin, right.QLMin);
        for (CDJLEnvRes* e : {&left, &right}) {
            e->QLMax = e->QRMax = qMax;
            e->QLMin = e->QRMin = qMin;
        }
    }

    for (std::size_t i = 0; i < spans; ++i)
        for (std::size_t j = 0; j < sections(env[i], dead[i]); ++j) {
            // Dead load acts in every position, so it shifts both extremes alike: wheel moments
            // 120 and -30 with a dead moment of -50 become 70 and -80. A maximum can therefore end
            // up negative.
            CDJLEnvRes& e = env[i][j];
            const CDJLSecRes& d = dead[i][j];
            e.wMax += d.w, e.wMin += d.w;
            e.pMax += d.p, e.pMin += d.p;
            e.MLMax += d.ML, e.MLMin += d.ML;
            e.MRMax += d.MR, e.MRMin += d.MR;
            e.QLMax += d.QL, e.QLMin += d.QL;
            e.QRMax += d.QR, e.QRMin += d.QR;
        }

    // The most unfavourable positions by the totals of dead and wheels.
    std::fill(std::begin(m_pData->m_nWorstPos), std::end(m_pData->m_nWorstPos), 0);
    // Running highest and lowest moment (a, b) and shear (c, e), shared by all spans and both
    // sides of a section; the four worst positions follow in that order.
    float a = 0.0f, b = 0.0f, c = 0.0f, e = 0.0f;
    // An equal high keeps the earlier position, while an equal low passes to the later one.
    auto track = [](float v, float& high, float& low, int& highAt, int& lowAt, int l) {
        if (v > kWorstTol) {
            if (v - high > kWorstTol) high = v, highAt = l;
        } else if (v - low < kWorstTol) {
            low = v, lowAt = l;
        }
    };
    int* worst = m_pData->m_nWorstPos;
    for (std::size_t l = 0; l < m_pResult->m_vPosRes.size(); ++l) {
        const DjlSpanSections& position = m_pResult->m_vPosRes[l];
        for (std::size_t i = 0; i < std::min(spans, position.size()); ++i)
            for (std::size_t j = 0; j < sections(dead[i], position[i]); ++j) {
                const CDJLSecRes& s = position[i][j];
                const CDJLSecRes& d = dead[i][j];
                const int at = static_cast<int>(l);
                track(d.ML + s.ML, a, b, worst[0], worst[1], at);
                track(d.MR + s.MR, a, b, worst[0], worst[1], at);
                track(d.QL + s.QL, c, e, worst[2], worst[3], at);
                track(d.QR + s.QR, c, e, worst[2], worst[3], at);
            }
    }

    // One summary per span, even for a span without sections, because the design step indexes
    // spans by this list; such a span keeps zeros.
    m_pResult->m_vKuaRes.assign(env.size(), CDJLKuaRes{});
    for (std::size_t i = 0; i < env.size(); ++i) {
        if (env[i].empty()) continue;
        CDJLKuaRes& k = m_pResult->m_vKuaRes[i];
        UpdateKuaRes(&env[i].front(), &k, 0);
        // The span place takes in every section, the two ends included, so its values are at least
        // as severe as those at the ends.
        for (const CDJLEnvRes& r : env[i]) UpdateKuaRes(&r, &k, 1);
        UpdateKuaRes(&env[i].back(), &k, 2);
    }

    // These maxima are taken from the totals with dead loads and reset first, so that an earlier
    // run cannot leave a larger value behind.
    m_fMaxW = m_fMaxP = m_fMaxM = m_fMaxQ = 0.0f;
    for (const auto& span : env)
        for (const CDJLEnvRes& r : span) {
            Widen(r.wMax, m_fMaxW), Widen(r.wMin, m_fMaxW);
            Widen(r.pMax, m_fMaxP), Widen(r.pMin, m_fMaxP);
            for (float m : {r.MLMax, r.MLMin, r.MRMax, r.MRMin}) Widen(m, m_fMaxM);
            for (float q : {r.QLMax, r.QLMin, r.QRMax, r.QRMin}) Widen(q, m_fMaxQ);
        }
    m_pResult->m_fMaxW = m_fMaxW, m_pResult->m_fMaxP = m_fMaxP;
    m_pResult->m_fMaxM = m_fMaxM, m_pResult->m_fMaxQ = m_fMaxQ;
    return 1;
}
