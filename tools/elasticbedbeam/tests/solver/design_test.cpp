// The reinforcement design of a span from its summary.

#include <gtest/gtest.h>


#include <calcframe/messages.h>

#include "elasticbedbeam/djl_data.h"
#include "elasticbedbeam/djl_fen_xi.h"

namespace design_test {

// Checks how DesignKua turns a span's summary of moments and shears into reinforcement areas and
// failure flags. The fixture ties one analysis object to its own data and result and gives each
// span an empty summary. Two tests fill the summaries by hand and call DesignKua directly; the
// last goes through Prepare, RunPosition and Finish, so its summaries come from the run.
struct Designed {
    CDJLData data;
    CDJLResult result;
    CDJLFenXi fenxi;
    CDJLLiangJM bundle;

    Designed() {
        data.m_nTrace = 0;
        // These point at sibling members, so a copied Designed would still work on the source's
        // data and result.
        fenxi.m_pData = &data;
        fenxi.m_pResult = &result;
        result.m_vKuaRes.assign(data.m_aKua.size(), CDJLKuaRes{});
    }
};

TEST(DjlSolveDesign, BundleHoldsTheSectionAndTheLastRun) {
    Designed d;
    d.data.m_aKua[1]->m_cJieMian.m_nType = CDJLJieMian::kRectangle;
    d.data.m_aKua[1]->m_cJieMian.m_fDim[1] = 800.0f;
    d.data.m_aKua[1]->m_cJieMian.m_fDim[3] = 1400.0f;
    d.data.m_cCanShu.m_fGama0 = 1.1f;
    // The fraction tells truncation from rounding: the bundle must hold 150, where rounding would
    // give 151.
    d.data.m_cPeiJin.m_fGuJinS = 150.7f;
    // Sagging grows along the span, 3000, 4000, 5000, which the closing AsBot comparison of
    // sections 2 and 0 relies on.
    for (CDJLKuaRes& k : d.result.m_vKuaRes)
        for (int p = 0; p < 3; ++p) k.Mpos[p] = 3000.0f + 1000.0f * p, k.Mneg[p] = -2500.0f, k.V[p] = 180.0f;

    ASSERT_EQ(d.fenxi.DesignKua(&d.bundle, 0), 1);
    const CLiangJMData& t = d.bundle.m_cData;
    EXPECT_EQ(t.m_nShape, 3);  // inverted T
    EXPECT_FLOAT_EQ(t.m_fb, d.data.m_aKua[0]->m_cJieMian.B());
    EXPECT_FLOAT_EQ(t.m_fbf, d.data.m_aKua[0]->m_cJieMian.Bf());
    EXPECT_EQ(t.m_nConGrade, d.data.m_cPeiJin.m_nHNT);
    EXPECT_EQ(t.m_nGJS[1], 150);
    const float c = 1.1f * d.data.m_cCanShu.m_fGamaF;
    EXPECT_FLOAT_EQ(t.m_fM, c * -2500.0f);  // the last run: right end, hogging
    EXPECT_FLOAT_EQ(t.m_fV, c * 180.0f);
    EXPECT_EQ(t.m_nPosition, 0);

    // The same bundle is reused, so span 1 must overwrite the shape and height left by span 0.
    ASSERT_EQ(d.fenxi.DesignKua(&d.bundle, 1), 1);
    EXPECT_EQ(d.bundle.m_cData.m_nShape, 0);  // rectangle
    EXPECT_FLOAT_EQ(d.bundle.m_cData.m_fh, 1400.0f);

    // Sagging moments need bottom bars, hogging ones top bars; the larger
    // moment of the span needs more.
    for (const CDJLKuaRes& k : d.result.m_vKuaRes) {
        for (int p = 0; p < 3; ++p) {
            EXPECT_GT(k.AsBot[p], 0.0f) << p;
            EXPECT_GT(k.AsTop[p], 0.0f) << p;
            EXPECT_EQ(k.SecFail[p], 0);
            EXPECT_EQ(k.BotOver[p], 0);
        }
        EXPECT_GT(k.AsBot[2], k.AsBot[0]);
    }
}

TEST(DjlSolveDesign, TooSmallASectionIsFlagged) {
    Designed d;
    for (auto& span : d.data.m_aKua) {
        span->m_cJieMian.m_nType = CDJLJieMian::kRectangle;
        span->m_cJieMian.m_fDim[1] = 200.0f;
        span->m_cJieMian.m_fDim[3] = 300.0f;
    }
    for (CDJLKuaRes& k : d.result.m_vKuaRes)
        for (int p = 0; p < 3; ++p) k.Mpos[p] = 5000.0f, k.Mneg[p] = -5000.0f, k.V[p] = 4000.0f;
    ASSERT_EQ(d.fenxi.DesignKua(&d.bundle, 0), 1);
    const CDJLKuaRes& k = d.result.m_vKuaRes[0];
    EXPECT_EQ(k.SecFail[1], 1);
}

TEST(DjlSolveDesign, FinishDesignsEverySpanAndCallsTheDocuments) {
    Designed d;
    d.data.m_nNumMenJi = 0;
    d.data.m_cCanShu.m_fHengZai = 30.0f;
    ASSERT_EQ(d.fenxi.Prepare(), 1);
    tell_error(-8888, "TRUE");
    ASSERT_EQ(d.fenxi.RunPosition(-1), 1);
    int documents = 0;
    // Set before Finish, which makes the call; two spans must still give a single call.
    d.fenxi.m_onDocuments = [&](CDJLFenXi& run) {
        EXPECT_EQ(&run, &d.fenxi);
        ++documents;
    };
    ASSERT_EQ(d.fenxi.Finish(), 1);
    EXPECT_EQ(documents, 1);
    ASSERT_EQ(d.result.m_vKuaRes.size(), 2u);
    // No moments were entered by hand, so steel here shows that the run filled the summaries
    // before the design.
    for (const CDJLKuaRes& k : d.result.m_vKuaRes) EXPECT_GT(k.AsBot[1], 0.0f);
    EXPECT_GT(d.result.m_fMaxW, 0.0f);
}

}  // namespace design_test
