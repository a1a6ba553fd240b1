// Machine placements over a slab.

#include "machine_placements.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace deckharness {

namespace {

// Turns a machinery case into placed machines, and placed machines into patch loads on the slab.
// PlaceCase checks the machine indices, then either takes the action points in turn through
// AtPoint or steps the outline of the group over the slab with Steps and places it through At.
// Both helpers work on a copy, so the machine list stays as it was. AddWheelPatches then hands
// over the wheels of one placement under a given load case.
constexpr double kFit = 1e-6;

// Counts positions from 0 to room inclusive: room 3.0 with step 0.5 gives 7. kFit keeps the last
// position when rounding leaves the quotient just under a whole number, and lets an outline that
// fills the slab exactly still fit once.
int Steps(double room, double step) {
    if (room < -kFit || step <= 0) return 0;
    return static_cast<int>(std::floor(std::max(room, 0.0) / step + kFit)) + 1;
}

CJiXie AtPoint(CJiXie m, const CLJPt& p) {
    if (p.m_nDir == 0) {
        std::swap(m.m_fL, m.m_fW);
        for (auto& w : m.m_aLun) {
            std::swap(w.m_fx, w.m_fy);
            std::swap(w.m_fLen, w.m_fWid);
        }
    }
    m.m_bMirrorW = p.m_bSwapX;
    m.m_bMirrorL = p.m_bSwapY;
    m.m_fX0 = m.m_fY0 = 0.0f;
    m.ResetMe(p.m_fX, p.m_fY, nullptr);
    return m;
}

// Here the origin is set directly and ResetMe gets a zero point, while AtPoint clears the origin
// and passes the point to ResetMe.
CJiXie At(CJiXie m, double x, double y, bool turned) {
    m.m_bMirrorW = m.m_bMirrorL = turned ? 1 : 0;
    m.m_fX0 = static_cast<float>(x);
    m.m_fY0 = static_cast<float>(y);
    m.ResetMe(0.0f, 0.0f, nullptr);
    return m;
}

}  // namespace

// A 3.6 × 1.6 group on a 10 × 6 slab with steps of 0.5 gives 13 · 9 = 117; a group too large in
// one direction gives 0.
int ClosedCount(double lx, double ly, double l, double w, double stepAlong, double stepAcross) {
    return Steps(lx - l, stepAlong) * Steps(ly - w, stepAcross);
}

std::vector<MachinePlacement> PlaceCase(const CLJGK& c, int caseIndex, const std::vector<CJiXie>& machines,
                                        float stepAlong, float stepAcross, const FreeSearch& search, double lx,
                                        double ly) {
    std::vector<MachinePlacement> placements;
    const bool two = c.m_nJXNum == 2;
    const auto valid = [&machines](int i) { return i >= 0 && static_cast<std::size_t>(i) < machines.size(); };
    if (!valid(c.m_nJX1) || (two && !valid(c.m_nJX2))) return placements;
    const CJiXie& m1 = machines[static_cast<std::size_t>(c.m_nJX1)];
    // With one machine the second index may be -1, so m2 then refers to machine 1 and the list is
    // not read out of range.
    const CJiXie& m2 = machines[static_cast<std::size_t>(two ? c.m_nJX2 : c.m_nJX1)];

    if (c.m_nPtNum > 0) {
        for (int k = 0; k < c.m_nPtNum && static_cast<std::size_t>(k) < c.m_aPt1.size(); ++k) {
            MachinePlacement p{caseIndex, {AtPoint(m1, c.m_aPt1[static_cast<std::size_t>(k)])}};
            if (two && static_cast<std::size_t>(k) < c.m_aPt2.size())
                p.machines.push_back(AtPoint(m2, c.m_aPt2[static_cast<std::size_t>(k)]));
            placements.push_back(std::move(p));
        }
        return placements;
    }

    struct Form {
        double l, w, dx, dy;  // group extents, machine 2's offset
    };
    std::vector<Form> forms;
    if (!two) {
        forms.push_back({m1.m_fL, m1.m_fW, 0, 0});
    } else {
        // Merge 2 passes both tests and yields two forms. In series, two machines 3.6 long with a
        // spacing of 1.0 give l = 8.2 and dx = 4.6.
        if (search.merge == 0 || search.merge == 2)
            forms.push_back({m1.m_fL + m1.m_fZongJJ + m2.m_fL, std::max(m1.m_fW, m2.m_fW),
                             m1.m_fL + m1.m_fZongJJ, 0});
        if (search.merge == 1 || search.merge == 2)
            forms.push_back({std::max(m1.m_fL, m2.m_fL), m1.m_fW + m1.m_fHengJJ + m2.m_fW, 0,
                             m1.m_fW + m1.m_fHengJJ});
    }
    for (const Form& f : forms) {
        // Turning mirrors the machines but keeps the outline, so nx and ny hold for both passes.
        const int nx = Steps(lx - f.l, stepAlong), ny = Steps(ly - f.w, stepAcross);
        for (int turned = 0; turned <= (search.turning ? 1 : 0); ++turned)
            for (int i = 0; i < nx; ++i)
                for (int j = 0; j < ny; ++j) {
                    // Multiplied afresh each time, so rounding does not add up over many steps.
                    const double x = i * static_cast<double>(stepAlong), y = j * static_cast<double>(stepAcross);
                    MachinePlacement p{caseIndex, {At(m1, x, y, turned)}};
                    if (two) p.machines.push_back(At(m2, x + f.dx, y + f.dy, turned));
                    placements.push_back(std::move(p));
                }
    }
    return placements;
}

// The patch position is the machine's origin plus the wheel's own coordinates; a wheel of 150 with
// impact factor 1.1 loads 165.
void AddWheelPatches(const MachinePlacement& p, int loadCase, CJuXingBanJSFem& slab) {
    for (const CJiXie& m : p.machines)
        for (const CLunZai& w : m.m_aLun)
            slab.AddJBHZ(static_cast<double>(m.m_fX0) + w.m_fx, static_cast<double>(m.m_fY0) + w.m_fy, w.m_fLen,
                         w.m_fWid, static_cast<double>(w.m_fP) * m.m_fChongJi, loadCase);
}

}  // namespace deckharness
