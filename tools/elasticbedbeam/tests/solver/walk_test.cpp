// The crane walk and the envelopes over its positions.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <calcframe/messages.h>

#include "elasticbedbeam/djl_data.h"
#include "elasticbedbeam/djl_fen_xi.h"

namespace walk_test {

// The positions counted independently: M1 by index from its start, M2 for
// each of them from behind M1 (or its own start) to its end.
std::vector<std::pair<double, double>> Enumerate(const CDJLData& data) {
    // Works in double and from the input fields alone, taking nothing from m_vPos, so that an
    // error in CalcPositions cannot appear on both sides of the comparison.
    std::vector<std::pair<double, double>> out;
    const int cranes = data.m_nNumMenJi;
    double T = 0.0;
    for (const auto& span : data.m_aKua) T += span->m_fLen;
    const double g = data.m_cCanShu.m_fStep, d = data.m_fMinDist;
    const CDJLMenJi& m1 = data.m_aMenJi[0];
    // Each wheel's m_fX1 is its spacing from the previous one, so the sum is the length of M1 from
    // its reference point to its last wheel.
    double W1 = 0.0;
    for (int k = 0; k < m1.m_nLunShu; ++k) W1 += m1.m_aLun[static_cast<std::size_t>(k)].m_fX1;
    // The right limit is measured back from the end of the beam: with 20 m of beam and a limit of
    // 6, M1 stops at 14. From a start of 1.5 in 1 m steps that gives 1.5 to 13.5, 13 places.
    const double s1 = m1.m_bLeft ? m1.m_fLeft : 0.0, e1 = m1.m_bRight ? T - m1.m_fRight : T;
    double s2 = s1, e2 = T;
    if (cranes == 2) {
        const CDJLMenJi& m2 = data.m_aMenJi[1];
        s2 = m2.m_bLeft ? m2.m_fLeft : s1;
        e2 = m2.m_bRight ? T - m2.m_fRight : T;
    }
    // i == 0 keeps one place even when the start lies beyond the end. The 1e-5 allowance keeps a
    // last place that rounding puts just past e1.
    for (int i = 0; i == 0 || s1 + i * g - e1 < 1e-5; ++i) {
        const double x1 = s1 + i * g;
        // M2 has to clear M1's length plus the least distance, but never starts before its own
        // left limit. With that limit at 12 it stays at 12 until M1 has moved far enough to push
        // it on.
        const double first = std::max(x1 + W1 + d, s2);
        // With one crane the second value has no meaning, and the test does not compare it.
        if (cranes == 1) {
            out.emplace_back(x1, first);
            continue;
        }
        // M2 restarts for each place of M1 and gets one place even with no room left. On the
        // defaults M1's 21 places give 16, 15, down to 1, and then one each for the last five: 136
        // + 5 = 141.
        for (int j = 0; j == 0 || first + j * g - e2 < 1e-5; ++j) out.emplace_back(x1, first + j * g);
    }
    return out;
}

TEST(DjlRunWalk, PositionsMatchAnIndependentEnumeration) {
    struct Row {
        int cranes;
        bool limits;
        std::size_t expected;  // 0: only against the enumeration
        // One crane on 20 m has 20 / 1 + 1 = 21 places at a 1 m step and 20001 at 0.001 m. The
        // fixed counts guard against the enumeration and the walk being wrong in the same way.
        float step = 1.0f;
    } rows[] = {{2, false, 141}, {1, false, 21}, {2, true, 0}, {1, true, 0},
                // Twenty thousand steps: a running sum of the steps drifts
                // from the places and would miss the last.
                {1, false, 20001, 0.001f}};
    for (const Row& row : rows) {
        CDJLData data;
        data.m_nTrace = 0;
        data.m_cCanShu.m_fStep = row.step;
        data.m_nNumMenJi = row.cranes;
        data.m_aMenJi.resize(static_cast<std::size_t>(row.cranes));
        if (row.limits) {
            data.m_aMenJi[0].m_bLeft = 1, data.m_aMenJi[0].m_fLeft = 1.5f;
            data.m_aMenJi[0].m_bRight = 1, data.m_aMenJi[0].m_fRight = 6.0f;
            if (row.cranes == 2) data.m_aMenJi[1].m_bLeft = 1, data.m_aMenJi[1].m_fLeft = 12.0f;
        }
        data.CalcDivision();
        ASSERT_EQ(data.CalcPositions(), 1);
        const auto expected = Enumerate(data);
        // The sizes must agree before the loop below, which indexes m_vPos by the expected count.
        ASSERT_EQ(data.m_vPos.size(), expected.size()) << row.cranes << row.limits;
        if (row.expected) {
            EXPECT_EQ(data.m_vPos.size(), row.expected);
        }
        for (std::size_t k = 0; k < expected.size(); ++k) {
            // The tolerance is a tenth of the smallest step, 0.001 m, so a place that is off by a
            // whole step still fails.
            EXPECT_NEAR(data.m_vPos[k].first, expected[k].first, 1e-4) << k;
            if (row.cranes == 2) {
                EXPECT_NEAR(data.m_vPos[k].second, expected[k].second, 1e-4) << k;
            }
        }
    }
}

TEST(DjlRunWalk, RefusedStepsAndOversizedRuns) {
    // 0.0005 is positive but still refused: with the default two cranes M1 alone has 40001 places,
    // and M2 is stepped again for each of them.
    for (float step : {0.0f, -1.0f, 0.0005f}) {
        CDJLData data;
        data.m_cCanShu.m_fStep = step;
        data.CalcDivision();
        calcframe::ResetMessageState();
        EXPECT_EQ(data.CalcPositions(), 0) << step;
        EXPECT_TRUE(data.m_vPos.empty());
        const auto messages = calcframe::Messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_NE(messages.back().text.find("步长"), std::string::npos);
    }
    // A million positions of a thousand sections each would need 28 GB.
    CDJLData data;
    data.m_nNumMenJi = 1;
    data.m_aMenJi.resize(1);
    for (auto& span : data.m_aKua) span->m_fLen = 500.0f, span->m_fSegLen = 0.5f;
    data.m_cCanShu.m_fStep = 0.001f;
    data.CalcDivision();
    calcframe::ResetMessageState();
    EXPECT_EQ(data.CalcPositions(), 0);
    EXPECT_TRUE(data.m_vPos.empty());
    // The text must name the memory bound, which tells this refusal apart from the step refusals
    // above.
    EXPECT_NE(calcframe::Messages().back().text.find("1GB"), std::string::npos);
}

TEST(DjlRunWalk, EnvelopesAreThePlainExtremes) {
    CDJLData data;
    data.m_nTrace = 0;
    data.m_cCanShu.m_fHengZai = 20.0f;
    CDJLResult result;
    CDJLFenXi fenxi;
    fenxi.m_pData = &data;
    fenxi.m_pResult = &result;
    const int depth = calcframe::QuietDepth();
    ASSERT_EQ(fenxi.Prepare(), 1);
    EXPECT_EQ(calcframe::QuietDepth(), depth + 1);
    // Prepare leaves the quiet depth one higher and its caller has to give that level back; the
    // test does so before stepping.
    tell_error(-8888, "TRUE");
    const int count = static_cast<int>(data.m_vPos.size());
    ASSERT_EQ(count, 141);
    // Envelope reads the stored results of the positions, so all of them have to be run first.
    for (int k = 0; k < count; ++k) ASSERT_EQ(fenxi.RunPosition(k), 1) << k;
    ASSERT_EQ(fenxi.Envelope(), 1);

    const auto& env = result.m_vEnv;
    const auto& dead = result.m_vDead;
    float bestMoment = 0.0f;
    for (std::size_t i = 0; i < env.size(); ++i)
        for (std::size_t j = 0; j < env[i].size(); ++j) {
            // The extremes start at zero because the cranes may also be absent. If the wheels move
            // a section only between 0.2 and 3, its minimum stays 0 and the envelope's lower value
            // is the dead load alone, hence the two comparisons with dead below.
            float wMax = 0, wMin = 0, mMax = 0, mMin = 0;
            for (const auto& position : result.m_vPosRes) {
                wMax = std::max(wMax, position[i][j].w), wMin = std::min(wMin, position[i][j].w);
                mMax = std::max(mMax, position[i][j].ML), mMin = std::min(mMin, position[i][j].ML);
                // The governing moment is taken position by position as dead plus wheels, on both
                // sides of each section, since a concentrated moment makes ML and MR differ.
                bestMoment = std::max({bestMoment, dead[i][j].ML + position[i][j].ML,
                                       dead[i][j].MR + position[i][j].MR});
            }
            const CDJLEnvRes& e = env[i][j];
            EXPECT_NEAR(e.wMax, wMax + dead[i][j].w, 1e-4) << i << "," << j;
            EXPECT_NEAR(e.wMin, wMin + dead[i][j].w, 1e-4);
            EXPECT_NEAR(e.MLMax, mMax + dead[i][j].ML, 1e-3);
            EXPECT_NEAR(e.MLMin, mMin + dead[i][j].ML, 1e-3);
            EXPECT_GE(e.wMax, dead[i][j].w);
            EXPECT_LE(e.wMin, dead[i][j].w);
            EXPECT_GE(e.QRMax, e.QRMin);
        }
    // The moment-maximum position holds the largest total moment.
    const auto& named = result.m_vPosRes[static_cast<std::size_t>(data.m_nWorstPos[0])];
    // The total is worked out again at the named position and its value compared, not its index,
    // so any of several equally bad positions would pass.
    float atNamed = 0.0f;
    for (std::size_t i = 0; i < env.size(); ++i)
        for (std::size_t j = 0; j < env[i].size(); ++j)
            atNamed = std::max({atNamed, dead[i][j].ML + named[i][j].ML, dead[i][j].MR + named[i][j].MR});
    EXPECT_FLOAT_EQ(atNamed, bestMoment);
    // Without this a run whose moments were all zero would pass the comparison above.
    EXPECT_GT(bestMoment, 1e-5f);

    // Summaries: the middle place covers every section of the span.
    ASSERT_EQ(result.m_vKuaRes.size(), env.size());
    for (std::size_t i = 0; i < env.size(); ++i) {
        float most = 0.0f;
        for (const CDJLEnvRes& e : env[i]) most = std::max({most, e.MLMax, e.MRMax});
        // Exact equality is right here, as the summary picks one of the envelope values without
        // further arithmetic.
        EXPECT_EQ(result.m_vKuaRes[i].Mpos[1], most);
        EXPECT_GE(result.m_vKuaRes[i].Mpos[1], result.m_vKuaRes[i].Mpos[0]);
    }
    EXPECT_GT(result.m_fMaxW, 0.0f);
    EXPECT_GE(result.m_fMaxM, bestMoment - 1e-3f);
}

TEST(DjlRunWalk, NoCranesOnePositionEnvelopeIsTheDeadLoad) {
    CDJLData data;
    data.m_nTrace = 0;
    data.m_nNumMenJi = 0;
    data.m_aKua[0]->m_aHeZai.push_back(std::make_unique<CDJLHeZai>());  // 100 kN at 1 m
    CDJLResult result;
    CDJLFenXi fenxi;
    fenxi.m_pData = &data;
    fenxi.m_pResult = &result;
    ASSERT_EQ(fenxi.Prepare(), 1);
    tell_error(-8888, "TRUE");
    EXPECT_TRUE(data.m_vPos.empty());
    // With m_vPos empty there is no index to run, so -1 asks for the single position without
    // cranes.
    ASSERT_EQ(fenxi.RunPosition(-1), 1);
    ASSERT_EQ(fenxi.Envelope(), 1);
    ASSERT_EQ(result.m_vPosRes.size(), 1u);
    for (std::size_t i = 0; i < result.m_vEnv.size(); ++i)
        for (std::size_t j = 0; j < result.m_vEnv[i].size(); ++j) {
            const CDJLEnvRes& e = result.m_vEnv[i][j];
            const CDJLSecRes& d = result.m_vDead[i][j];
            // Wheel results of zero add nothing to the dead load, so both extremes must equal it
            // exactly, with no tolerance.
            EXPECT_EQ(e.wMax, d.w);
            EXPECT_EQ(e.wMin, d.w);
            EXPECT_EQ(e.MLMax, d.ML);
            EXPECT_EQ(e.MLMin, d.ML);
        }
}

}  // namespace walk_test
