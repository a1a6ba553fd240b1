// wavecheck H T d d1 i gamma [out.rtf]
// Developer view of the whole wave-pressure chain for one case: the wave
// length, the wave state and bed type, the clause, the crest and trough
// profiles the clause stores (still water at elevation 0), and with a file
// name the calculation steps written as a document.

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <calcframe/rtf.h>

#include "gravitychecks/bo_lang_li_ji_suan.h"
#include "gravitychecks/wave_texts.h"
#include "gravitymodel/bl_one_res_data.h"
#include "gravitymodel/bo_lang.h"

namespace {

using Calc = CBoLangLiJiSuan_JTS145_2_2013;
// Shared by the state test and the printed T*, so the listing shows the same value the state was
// decided on.
constexpr double kG = 9.8;

bool ParseReal(const char* text, double& value) {
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so an older error would otherwise
    // reject a good number.
    errno = 0;
    value = std::strtod(text, &end);
    // Rejects text with no number, trailing characters as in "3m", values out of range, and the
    // "inf" and "nan" that strtod accepts. The value is overwritten even when the result is false.
    return end != text && *end == '\0' && errno == 0 && std::isfinite(value);
}

// The field order is the order of the command-line arguments, because main fills the struct by
// position; moving a field would silently swap inputs.
struct Case {
    double H, T, d, d1, i, gamma;
};

// Runs the clause for the state; with a writer only reports. The clause
// name for the listing, or null when no clause applies.
const char* RunClause(const Case& c, double L, int state, int clause, CRTF* writer,
                      gravitymodel::CBLOneResData& crest, gravitymodel::CBLOneResData& trough) {
    // The clause number matters only for a standing wave; the two breaking states each have a
    // single clause and ignore it.
    switch (state) {
    case MT_WAVE_STANDING:
        if (clause == 0) {
            Calc::JiSuan_8_1_2(crest, trough, c.H, c.T, c.d, c.gamma, writer, 0.0);
            return "8.1.2";
        }
        if (clause == 1) {
            Calc::JiSuan_8_1_3(crest, trough, c.H, L, c.T, c.d, c.d1, c.gamma, writer, 0.0);
            return "8.1.3";
        }
        if (clause == 2) {
            Calc::JiSuan_8_1_4(crest, trough, c.H, L, c.d, c.d1, c.gamma, writer, 0.0);
            return "8.1.4";
        }
        return nullptr;
    case MT_WAVE_FAR_BREAKING:
        Calc::JiSuan_8_1_6(crest, trough, c.H, L, c.d, c.d1, c.gamma, c.i, writer, 0.0);
        return "8.1.6";
    case MT_WAVE_NEAR_BREAKING:
        Calc::JiSuan_8_1_9(crest, trough, c.H, L, c.d, c.d1, c.gamma, c.i, writer, 0.0);
        return "8.1.9";
    default:
        return nullptr;
    }
}

// Elevations and Pressures are read in parallel, one pair per point.
void PrintProfile(const char* title, const gravitymodel::CBLOneResData& p) {
    std::printf("%s (elevation m, pressure kPa):\n", title);
    for (int k = 0; k < p.PointCount(); ++k) std::printf("  %10.4f  %10.4f\n", p.Elevations[k], p.Pressures[k]);
    std::printf("  uplift pressure at the base: %.4f kPa\n", p.BasePressure);
}

}  // namespace

// Exit code 2 means bad arguments, 1 a case without a result or a report that could not be
// written, 0 success.
int main(int argc, char** argv) {
    // The program name counts as one, so 7 means six numbers and 8 adds the report file.
    if (argc != 7 && argc != 8) {
        std::fprintf(stderr, "usage: wavecheck H T d d1 i gamma [out.rtf]\n");
        return 2;
    }
    double v[6];
    for (int k = 0; k < 6; ++k)
        if (!ParseReal(argv[k + 1], v[k])) {
            std::fprintf(stderr, "wavecheck: not a number: %s\n", argv[k + 1]);
            return 2;
        }
    const Case c{v[0], v[1], v[2], v[3], v[4], v[5]};

    const double L = gravitymodel::CMTBoLang::JsBoChang(c.T, c.d);
    std::printf("wave length L = %.4f m (T = %g s, d = %g m)\n", L, c.T, c.d);
    // Keeps -1 if GetWaveState rejects the input, since it then leaves bed unwritten.
    int bed = -1;
    const int state = Calc::GetWaveState(c.H, c.T, c.d, c.d1, c.i, nullptr, kG, &bed);
    std::printf("T* = %.4f, d/L = %.5f\n", Calc::GetTx_8124(c.T, c.d, kG), c.d > 0 ? c.d / L : 0.0);
    // Must come before the name lookup below, which uses the state as an index.
    if (state < 0) {
        std::printf("wave state: %s (%d)\n", state == -2 ? "invalid input" : "outside the code's table", state);
        return 1;
    }
    std::printf("wave state: %s (%d), bed type %d\n", G_strWaveState[static_cast<std::size_t>(state)].c_str(), state,
                bed);
    // The 0 for a breaking wave is a filler that RunClause does not look at.
    const int clause =
        state == MT_WAVE_STANDING ? Calc::GetStandWaveGuiFan(static_cast<MT_WAVE_STATE>(state), c.H, L, c.d, nullptr) : 0;
    gravitymodel::CBLOneResData crest, trough;
    // This run without a writer fills the two profiles; the listing below and the later report run
    // both use them.
    const char* name = RunClause(c, L, state, clause, nullptr, crest, trough);
    // The state is known to be valid here, so null can only mean a standing wave whose ratios fit
    // no clause.
    if (!name) {
        std::printf("standing-wave clause: outside the code's range (%d)\n", clause);
        return 1;
    }
    std::printf("clause %s\n", name);
    PrintProfile("crest", crest);
    PrintProfile("trough", trough);

    // The profiles are already on the console by now, so a report that fails changes the exit code
    // but loses no results.
    if (argc == 8) {
        CRTF rtf;
        if (rtf.Open(argv[7]) != 1) {
            std::fprintf(stderr, "wavecheck: cannot open %s\n", argv[7]);
            return 1;
        }
        int reportBed = -1;
        // The steps are run again with the writer in the order of the calculation, state, clause,
        // then pressures, which is the order they take in the document.
        Calc::GetWaveState(c.H, c.T, c.d, c.d1, c.i, &rtf, kG, &reportBed);
        if (state == MT_WAVE_STANDING) Calc::GetStandWaveGuiFan(static_cast<MT_WAVE_STATE>(state), c.H, L, c.d, &rtf);
        RunClause(c, L, state, clause, &rtf, crest, trough);  // reports only: profiles untouched
        // Closing is checked as well as opening, so success is announced only once the file has
        // been completed.
        if (rtf.Close() != 1) {
            std::fprintf(stderr, "wavecheck: cannot write %s\n", argv[7]);
            return 1;
        }
        std::printf("report written to %s\n", argv[7]);
    }
    return 0;
}
