// djlrun <folder>: the calculation of a folder's ZadeZuz_DJL.dat without
// windows or timer: every crane position, then the envelopes per section
// and the span summaries with the design areas. A developer tool, never installed.

#include <cstdio>
#include <string>

#include <calcframe/messages.h>

#include "elasticbedbeam/djl_data.h"
#include "elasticbedbeam/djl_fen_xi.h"

// Runs a whole calculation from the command line: it loads the data, prepares the run, analyses
// the crane positions one by one, and prints the results after Finish. The data and result objects
// are shared with the run through pointers, so both must outlive it. Results go to stdout and
// failures to stderr, with exit code 2 for wrong arguments, 1 for unreadable data or a refused
// run, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: djlrun <folder>\n");
        return 2;
    }
    const std::string path = std::string(argv[1]) + "/ZadeZuz_DJL.dat";
    CDJLData data;
    if (!data.LoadData(path)) {
        std::fprintf(stderr, "djlrun: cannot read %s\n", path.c_str());
        return 1;
    }
    CDJLResult result;
    CDJLFenXi run;
    run.m_pData = &data;
    run.m_pResult = &result;
    const int refused = run.Prepare() == 0;
    if (!refused) tell_error(-8888, "TRUE");
    if (refused) {
        // A refused run explains itself only through the collected messages, so they are printed
        // before leaving.
        for (const auto& m : calcframe::Messages()) std::fprintf(stderr, "%s\n", m.text.c_str());
        return 1;
    }
    const int count = static_cast<int>(data.m_vPos.size());
    int analysed = 0;
    // An empty position list still gets one analysis, with -1 in place of a position index. The
    // sum of the return values is printed beside the count, so positions that were not analysed
    // show up as a difference.
    if (count == 0)
        analysed += run.RunPosition(-1);
    else
        for (int k = 0; k < count; ++k) analysed += run.RunPosition(k);
    run.Finish();

    std::printf("positions: %d (analysed %d)\n", count, analysed);
    std::printf("worst positions: M+ %d, M- %d, Q+ %d, Q- %d\n", data.m_nWorstPos[0], data.m_nWorstPos[1],
                data.m_nWorstPos[2], data.m_nWorstPos[3]);
    for (std::size_t i = 0; i < result.m_vEnv.size(); ++i) {
        std::printf("span %zu envelopes: x, w max/min (mm), p max/min (kN/m), M max/min (kN·m), Q max/min (kN)\n",
                    i + 1);
        // One row per section of the span; spans are numbered from 1 in the output, though the
        // lists start at 0.
        for (const CDJLEnvRes& e : result.m_vEnv[i])
            std::printf("  %8.3f %9.3f %9.3f %9.2f %9.2f %10.2f %10.2f %10.2f %10.2f\n", e.x, e.wMax, e.wMin, e.pMax,
                        e.pMin, e.MLMax, e.MLMin, e.QRMax, e.QRMin);
    }
    for (std::size_t i = 0; i < result.m_vKuaRes.size(); ++i) {
        const CDJLKuaRes& k = result.m_vKuaRes[i];
        std::printf("span %zu summary (left end, span, right end): M+ %.2f %.2f %.2f  M- %.2f %.2f %.2f  V %.2f %.2f %.2f\n",
                    i + 1, k.Mpos[0], k.Mpos[1], k.Mpos[2], k.Mneg[0], k.Mneg[1], k.Mneg[2], k.V[0], k.V[1], k.V[2]);
    }
    for (std::size_t i = 0; i < result.m_vKuaRes.size(); ++i) {
        const CDJLKuaRes& k = result.m_vKuaRes[i];
        // Index 0 is the left end, 1 the span and 2 the right end, as in the summary above.
        std::printf("span %zu design (mm²; left end, span, right end): bottom %.0f %.0f %.0f  top %.0f %.0f %.0f  "
                    "stirrups %.0f %.0f %.0f  section fails %d %d %d\n",
                    i + 1, k.AsBot[0], k.AsBot[1], k.AsBot[2], k.AsTop[0], k.AsTop[1], k.AsTop[2], k.Av[0], k.Av[1],
                    k.Av[2], k.SecFail[0], k.SecFail[1], k.SecFail[2]);
    }
    std::printf("scales: w %.3f p %.2f M %.2f Q %.2f\n", result.m_fMaxW, result.m_fMaxP, result.m_fMaxM,
                result.m_fMaxQ);
    return 0;
}
