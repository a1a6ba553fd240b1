/*
 * Computes, stores and reloads the strips and lower panels of a wall. A strip is solved as a
 * continuous beam in two passes with different loads, and each solved pass is handed span by span
 * to the span objects, which keep their own results. Reinforcement is then worked out per span on
 * either beam or column section data, so CalMV has to come before CalAs. The lower panels are not
 * coupled: each gets its loads and moments by itself. Saving and loading use the same line order
 * for both, with the spans last.
 */
#include "caissonrebar/wall_bars.h"

#include <memory>

#include <calcframe/field_scan.h>
#include <calcframe/messages.h>

#include "../../records/src/record_lines.h"

namespace {

// Message code of a strip whose span count the beam cannot take.
constexpr int kSpanCountCode = 100;

// Quiet mode of the message sink for the length of a solve, left on every
// path.
class QuietSolve {
public:
    QuietSolve() { tell_error(-8888, "FALSE"); }
    ~QuietSolve() { tell_error(-8888, "TRUE"); }
    QuietSolve(const QuietSolve&) = delete;
    QuietSolve& operator=(const QuietSolve&) = delete;
};

// Reads a span count; false when the block ends there.
bool ReadCount(calcframe::TextFile* f, int& n) {
    // Setting n to 0 first makes an ended block or an unreadable line give the same answer as a
    // count of zero or less.
    n = 0;
    if (const auto line = caissonrebar::NextLine(f)) calcframe::vsscanf(*line, "%d", &n);
    return n > 0;
}

// Returns 1 in each case, also when no count follows or the count is refused; the spans then stay
// as they were.
template <class Span>
int LoadSpans(calcframe::TextFile* f, std::vector<Span>& spans) {
    int n = 0;
    if (!ReadCount(f, n)) return 1;
    // A block takes a few bytes at least: a count the rest cannot hold is
    // refused before anything is made.
    if (static_cast<std::size_t>(n) > f->BytesLeft() / 2 + 1) return 1;
    spans.resize(static_cast<std::size_t>(n));
    for (Span& span : spans) span.LoadData(f);
    return 1;
}

}  // namespace

int CGRQWRCCaissonWallBarUp::GetMV(int pass, CYqLxl* beam) {
    if (!beam) return 0;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const int index = static_cast<int>(i);
        spans[i].GetSpanM(pass, beam, index);
        spans[i].GetMV(pass, beam, index, spans[i].m_Res);
    }
    return 1;
}

// Runs the strip once per load pass and returns the product of both solver results, so a 0 from
// either pass makes the whole result 0.
int CGRQWRCCaissonWallBarUp::CalMV(double) {
    const int n = static_cast<int>(spans.size());
    if (n < 1 || n > CYqLxl::kMaxSpans) {
        tell_error1(kSpanCountCode, "墙条跨数%d不在1至%d之间，未计算", n, CYqLxl::kMaxSpans);
        return 0;
    }
    int product = 1;
    for (int pass = 0; pass < 2; ++pass) {
        auto beam = std::make_unique<CYqLxl>();
        beam->m_nKuaNum = n;
        // n spans have n + 1 supports. The two outer ones get type 2 and the inner ones type 1:
        // three spans give 2, 1, 1, 2.
        for (int j = 0; j <= n; ++j) beam->m_cZhiCheng[j].m_nZcType = (j == 0 || j == n) ? 2 : 1;
        for (int j = 0; j < n; ++j) {
            const CGRQWRCCaissonWallSpanUp& span = spans[static_cast<std::size_t>(j)];
            CYqLxlKua& k = beam->m_cKua[j];
            k.m_fKuaE = 3.0e10;
            // This is the inertia of a section 1 m by 1 m. As all spans share one stiffness, the
            // moments and shears under these loads do not depend on its value, so the strip's
            // thickness is not needed.
            k.m_fKuaI = 1.0 / 12;
            k.m_fKuaL = span.m_dL;
            k.m_nKuaLoadNum = 1;
            k.m_cKuaLoad[0].m_nKlType = 2;
            // The first pass takes load 0 for each span. The second takes load 1 for kind 1 and
            // load 3 for the others.
            const int load = pass == 0 ? 0 : (span.m_Comb.m_nKind == 1 ? 1 : 3);
            // A pressure in kPa on a strip one metre wide is a line load in kN/m, and the solver
            // gets N/m: 5 becomes 5000.
            k.m_cKuaLoad[0].m_fKlP[0] = span.m_dLoad[load] * 1000;
        }
        int solved;
        {
            QuietSolve quiet;
            solved = beam->JiSuan();
        }
        // Results are fetched only after a successful solve; otherwise the spans keep what they
        // had for this pass.
        if (solved > 0) GetMV(pass, beam.get());
        product *= solved;
    }
    return product;
}

int CGRQWRCCaissonWallBarUp::CalAs(CLiangJMData& data, const double covers[2][2],
                                   const caissonrebar::ISectionDriver* driver) {
    int all = 1;
    // Carries on after a failing span, so the others still get their bars; one failure is enough
    // for the result 0.
    for (CGRQWRCCaissonWallSpanUp& span : spans)
        if (span.CalAs(data, covers, driver) == 0) all = 0;
    return all;
}

int CGRQWRCCaissonWallBarUp::CalAs(CZhuJMData& data, const double covers[2][2],
                                   const caissonrebar::ISectionDriver* driver) {
    int all = 1;
    for (CGRQWRCCaissonWallSpanUp& span : spans)
        if (span.CalAs(data, covers, driver) == 0) all = 0;
    return all;
}

int CGRQWRCCaissonWallBarUp::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", 1);
    f->Printf("%f\n", thickness);
    f->Printf("%d\n", static_cast<int>(spans.size()));
    for (const CGRQWRCCaissonWallSpanUp& span : spans) span.SaveData(f);
    return 1;
}

// A block without a usable version leaves the strip unchanged and still gives 1; only a null file
// gives 0.
int CGRQWRCCaissonWallBarUp::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    const auto version = caissonrebar::NextVersion(f);
    if (!version || *version <= 0) return 1;
    if (const auto line = caissonrebar::NextLine(f)) calcframe::vsscanf(*line, "%g", &thickness);
    return LoadSpans(f, spans);
}

void CGRQWRCCaissonWallBarDown::CalLoad() {
    for (CGRQWRCCaissonWallSpanDown& panel : spans) panel.CalLoad();
}

int CGRQWRCCaissonWallBarDown::CalMV(double poisson) {
    // The panels share the wall height, and each is solved without regard to its neighbours.
    for (CGRQWRCCaissonWallSpanDown& panel : spans) panel.CalMV(height, poisson);
    return 1;
}

int CGRQWRCCaissonWallBarDown::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", 1);
    f->Printf("%f,%f\n", thickness, height);
    f->Printf("%d\n", static_cast<int>(spans.size()));
    for (const CGRQWRCCaissonWallSpanDown& panel : spans) panel.SaveData(f);
    return 1;
}

int CGRQWRCCaissonWallBarDown::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    const auto version = caissonrebar::NextVersion(f);
    if (!version || *version <= 0) return 1;
    if (const auto line = caissonrebar::NextLine(f)) calcframe::vsscanf(*line, "%g,%g", &thickness, &height);
    return LoadSpans(f, spans);
}
