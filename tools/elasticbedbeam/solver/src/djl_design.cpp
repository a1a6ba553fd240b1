// The reinforcement of each span at its left end, span and right end from
// the span summary, and the end of a run.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <sectiondesign/beam_keys.h>
#include <sectiondesign/beam_result_access.h>
#include <winport/format.h>

#include "elasticbedbeam/djl_data.h"
#include "elasticbedbeam/djl_fen_xi.h"

namespace {

// Section shapes of the design library.
constexpr int kDesignRectangle = 0;
constexpr int kDesignInvertedT = 3;
// The two members the run sets to 20 beside the bar centroid distances.
constexpr double kDesignCover = 20.0;

// A flag the design left in one of its variable stores.
bool DesignFlag(const CVarStore& store, const char* key) { return winport::Atoi(store[key]) == 1; }

}  // namespace

int CDJLFenXi::DesignKua(CDJLLiangJM* bundle, int span) {
    const CDJLKua& kua = *m_pData->m_aKua[static_cast<std::size_t>(span)];
    const CDJLJieMian& section = kua.m_cJieMian;
    const CDJLPeiJin& options = m_pData->m_cPeiJin;
    CLiangJMData& d = bundle->m_cData;

    d.m_nBeamType = 0;
    d.m_nSlabType = 0;
    d.m_nShape = section.m_nType == CDJLJieMian::kInvertedT ? kDesignInvertedT : kDesignRectangle;
    d.m_fb = section.B();
    d.m_fh = section.H();
    if (d.m_nShape == kDesignInvertedT) {
        d.m_fbf = section.Bf();
        d.m_fhf = section.Hf();
        d.m_fdh = section.Dh();
    }
    d.m_nConGrade = options.m_nHNT;
    d.m_nZJGrade[0] = d.m_nZJGrade[1] = options.m_nZongJin;
    d.m_nGJGrade = options.m_nGuJinJB;
    d.m_nGJS[1] = static_cast<int>(options.m_fGuJinS);
    d.m_fAsFactor = options.m_fTiaoZheng;
    d.m_dAs[0] = d.m_dAs[1] = options.m_fAs;
    d.m_dCover[0] = d.m_dCover[1] = kDesignCover;

    const float c = m_pData->m_cCanShu.m_fGama0 * m_pData->m_cCanShu.m_fGamaF;
    CDJLKuaRes& k = m_pResult->m_vKuaRes[static_cast<std::size_t>(span)];
    for (int p = 0; p < 3; ++p) {
        d.m_nPosition = p == 1 ? 1 : 0;
        double bottom = 0.0, top = 0.0, stirrups = 0.0;
        int sectionFails = 0;
        for (int run = 0; run < 2; ++run) {
            d.m_fM = c * (run == 0 ? k.Mpos[p] : k.Mneg[p]);
            d.m_fV = c * k.V[p];
            bundle->Init();
            m_bShearDesigned = d.m_bShear;
            d.m_nPJMode = options.m_nMode == 0 ? 1 : 0;
            bundle->m_cJiSuan.JiSuan();
            CLiangJMResult& r = bundle->m_cResult;
            bottom = std::max(bottom, r.m_dAsNeed[0]);
            top = std::max(top, r.m_dAsNeed[1]);
            stirrups = std::max(stirrups, r.m_dCalcAsv[0]);
            // The section check covers bending and shear; the balanced
            // limit is that of the bars in tension in this run.
            const CVarStore& bending = beamres::Bending(beamres::Section(r));
            const CVarStore& shear = beamres::Shear(beamres::Section(r));
            if (DesignFlag(bending, beamkeys::kChaoJM) || DesignFlag(shear, beamkeys::kJNChaoJM)) sectionFails = 1;
            if (run == 0)
                k.BotOver[p] = DesignFlag(bending, beamkeys::kChaoJinXia) ? 1 : 0;
            else
                k.TopOver[p] = DesignFlag(bending, beamkeys::kChaoJinShang) ? 1 : 0;
        }
        k.AsBot[p] = static_cast<float>(bottom);
        k.AsTop[p] = static_cast<float>(top);
        k.Av[p] = static_cast<float>(stirrups);
        k.SecFail[p] = sectionFails;
    }
    return 1;
}

int CDJLFenXi::Finish() {
    Envelope();
    CDJLLiangJM bundle;
    for (int i = 0; i < static_cast<int>(m_pResult->m_vKuaRes.size()); ++i) DesignKua(&bundle, i);
    if (m_onDocuments) m_onDocuments(*this);
    return 1;
}
