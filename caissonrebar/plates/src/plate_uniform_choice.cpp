// The uniform-load chooser: base patterns of edge codes and their quarter
// turns, the corner rules, the one-way forms and the placing of results.

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "caissonrebar/plate_tables.h"
#include "plate_choice.h"

namespace {

using caissonrebar::PlacedMoments;
using Pattern = std::array<int, 4>;

// A case run on the sides (a, b) of the base orientation, its results
// placed on the base edges.
using UniformRun = std::function<PlacedMoments(const BEM_PLT&, float a, float b, float q, float mu)>;

// One row serves up to four orientations, since a uniform load has no direction; the chooser turns
// the row to fit the plate. Edge codes are 0 free, 1 simply supported and 2 fixed.
struct BaseCase {
    Pattern edges;
    std::string_view table;           // empty for a one-way form
    // Corner k lies between edges k - 1 and k, so a rule is set only where two free edges meet.
    std::array<int, 4> corners;       // 1 required, -1 forbidden, 0 either
    UniformRun run;
};

// One quarter turn moves edge i to edge i + 1 and corner k to corner k + 1,
// exchanges lx and ly in the call and Mx and My in the results.
PlacedMoments Turned(const PlacedMoments& base, int turns) {
    PlacedMoments out;
    // Only an odd number of quarter turns exchanges the axes; after two turns Mx is still Mx.
    const bool odd = turns % 2 == 1;
    out.mx = odd ? base.my : base.mx;
    out.my = odd ? base.mx : base.my;
    for (int i = 0; i < 4; ++i) {
        // Wraps round the plate: after one turn the results of edge 3 land on edge 0.
        const int to = (i + turns) % 4;
        out.c[to] = base.c[i], out.d[to] = base.d[i], out.e[to] = base.e[i];
    }
    return out;
}

const std::vector<BaseCase>& BaseCases() {
    using P = PlacedMoments;
    // Built once, on the first call, and then shared.
    static const std::vector<BaseCase> cases = {
        {{1, 1, 1, 1}, "J4", {}, [](const BEM_PLT& t, float a, float b, float q, float mu) {
             P p;
             t.J4(a, b, q, mu, p.mx, p.my);
             return p;
         }},
        {{1, 1, 1, 2}, "J3_G1", {}, [](const BEM_PLT& t, float a, float b, float q, float mu) {
             P p;
             t.J3_G1(a, b, q, mu, p.mx, p.my, p.c[3]);
             return p;
         }},
        {{1, 2, 1, 2}, "J2_G2_D", {}, [](const BEM_PLT& t, float a, float b, float q, float mu) {
             P p;
             t.J2_G2_D(a, b, q, mu, p.mx, p.my, p.c[1]);
             // The operation returns one moment for two equal opposite edges; the copy gives edge
             // 3 its own.
             p.c[3] = p.c[1];
             return p;
         }},
        {{1, 2, 2, 1}, "J2_G2_L", {}, [](const BEM_PLT& t, float a, float b, float q, float mu) {
             P p;
             t.J2_G2_L(a, b, q, mu, p.mx, p.my, p.c[1], p.c[2]);
             return p;
         }},
        {{1, 2, 2, 2}, "J1_G3", {}, [](const BEM_PLT& t, float a, float b, float q, float mu) {
             P p;
             t.J1_G3(a, b, q, mu, p.mx, p.my, p.c[1], p.c[2]);
             p.c[3] = p.c[1];
             return p;
         }},
        {{2, 2, 2, 2}, "G4", {}, [](const BEM_PLT& t, float a, float b, float q, float mu) {
             P p;
             t.G4(a, b, q, mu, p.mx, p.my, p.c[1], p.c[0]);
             // The call fills edges 1 and 0 only; symmetry supplies edges 3 and 2.
             p.c[3] = p.c[1], p.c[2] = p.c[0];
             return p;
         }},
        {{0, 0, 0, 0}, "Z4", {1, 1, 1, 1}, [](const BEM_PLT& t, float a, float b, float q, float) {
             P p;
             // The first free-edge moment belongs to edges 0 and 2, of length a, and the second to
             // edges 1 and 3.
             t.Z4(a, b, q, p.mx, p.my, p.d[0], p.d[1]);
             p.d[2] = p.d[0], p.d[3] = p.d[1];
             return p;
         }},
        {{1, 0, 0, 0}, "Z3_J1", {0, 0, 1, 1}, [](const BEM_PLT& t, float a, float b, float q, float) {
             P p;
             t.Z3_J1(a, b, q, p.mx, p.my, p.d[2], p.d[1]);
             p.d[3] = p.d[1];
             return p;
         }},
        {{1, 0, 0, 1}, "Z2_J2_L", {0, 0, 1, 0}, [](const BEM_PLT& t, float a, float b, float q, float) {
             P p;
             // Edges 1 and 2 are free and meet at corner 2, which therefore has to be a supported
             // point.
             t.Z2_J2_L(a, b, q, p.mx, p.my, p.d[2], p.d[1]);
             return p;
         }},
        {{1, 0, 1, 1}, "Z1_J3", {}, [](const BEM_PLT& t, float a, float b, float q, float) {
             P p;
             t.Z1_J3(a, b, q, p.mx, p.my, p.d[1]);
             return p;
         }},
        {{1, 0, 1, 2}, "Z1_J2D_G1", {}, [](const BEM_PLT& t, float a, float b, float q, float) {
             P p;
             t.Z1_J2D_G1(a, b, q, p.mx, p.my, p.d[1], p.c[3]);
             return p;
         }},
        {{2, 0, 2, 1}, "Z1_J1_G2D", {}, [](const BEM_PLT& t, float a, float b, float q, float) {
             P p;
             t.Z1_J1_G2D(a, b, q, p.mx, p.my, p.d[1], p.c[0], p.e[1]);
             p.c[2] = p.c[0];
             return p;
         }},
        {{2, 0, 2, 2}, "Z1_G3", {}, [](const BEM_PLT& t, float a, float b, float q, float) {
             P p;
             // Edge 3 faces the free edge 1, so it takes the opposite moment; edges 0 and 2 share
             // the side moment.
             t.Z1_G3(a, b, q, p.mx, p.my, p.d[1], p.c[3], p.c[0], p.e[1]);
             p.c[2] = p.c[0];
             return p;
         }},
        {{2, 2, 0, 0}, "Z2_G2_L", {0, 0, 0, -1}, [](const BEM_PLT& t, float a, float b, float q, float) {
             P p;
             // Carried from edges 0 and 1 alone, with corner 3 hanging free, so there are support
             // moments and no span moments to place.
             t.Z2_G2_L(a, b, q, p.c[0], p.c[1]);
             return p;
         }},
        // One-way forms spanning b (edges 0 and 2).
        {{1, 0, 1, 0}, "", {}, [](const BEM_PLT&, float, float b, float q, float) {
             P p;
             // With q = 10 and b = 4 this simple span gives 20.
             p.my = q * b * b / 8.0f;
             return p;
         }},
        {{2, 0, 2, 0}, "", {}, [](const BEM_PLT&, float, float b, float q, float) {
             P p;
             p.my = q * b * b / 24.0f;
             p.c[0] = p.c[2] = -q * b * b / 12.0f;
             return p;
         }},
        {{2, 0, 1, 0}, "", {}, [](const BEM_PLT&, float, float b, float q, float) {
             P p;
             // Propped span: the 9/128 peak lies 3/8·b from the simply supported end, and the
             // fixed edge 0 takes the 1/8.
             p.my = 9.0f * q * b * b / 128.0f;
             p.c[0] = -q * b * b / 8.0f;
             return p;
         }},
        {{1, 0, 2, 0}, "", {}, [](const BEM_PLT&, float, float b, float q, float) {
             P p;
             p.my = 9.0f * q * b * b / 128.0f;
             p.c[2] = -q * b * b / 8.0f;
             return p;
         }},
        {{2, 0, 0, 0}, "", {}, [](const BEM_PLT&, float, float b, float q, float) {
             P p;
             p.c[0] = -q * b * b / 2.0f;
             return p;
         }},
        {{0, 0, 2, 0}, "", {}, [](const BEM_PLT&, float, float b, float q, float) {
             P p;
             p.c[2] = -q * b * b / 2.0f;
             return p;
         }},
    };
    return cases;
}

}  // namespace

// Turns each base pattern until it fits the edge codes, checks the corners, runs the case on the
// sides of the base orientation and turns the results back. Poisson terms are already in them, so
// the return value of ReleaseLongEdges is not needed.
void BEM_PLT::Cal_Plate_Force_Use_Table(float lx, float ly, int edge[4], int corner[4], float q, float mu,
                                        Plate_force* force, float values[4], float* extra) const {
    caissonrebar::ReleaseLongEdges(lx, ly, edge);
    const Pattern pattern = {edge[0], edge[1], edge[2], edge[3]};
    PlacedMoments placed;
    // 301 covers both an unknown pattern and a table that is not loaded; 201 is kept for corners
    // that break the rule. The triangular chooser uses 201 for an unknown pattern instead.
    int failure = 301;
    for (const BaseCase& base : BaseCases()) {
        int turns = 0;
        while (turns < 4) {
            Pattern turned{};
            // For base {1, 1, 1, 2} and plate {2, 1, 1, 1} one turn moves the code of edge 3 to
            // edge 0, and the loop stops with turns = 1.
            for (int i = 0; i < 4; ++i) turned[static_cast<std::size_t>((i + turns) % 4)] = base.edges[static_cast<std::size_t>(i)];
            // The fewest turns win; a symmetric pattern such as {2, 2, 2, 2} fits at once with
            // none.
            if (turned == pattern) break;
            ++turns;
        }
        if (turns == 4) continue;
        bool cornersHold = true;
        for (int k = 0; k < 4; ++k) {
            const int rule = base.corners[static_cast<std::size_t>(k)];
            // The rule is written for the base, so its corner is turned as well before the flag is
            // read. Without a corner array every corner counts as unsupported, which fails Z4 and
            // suits Z2_G2_L.
            const int flag = corner ? corner[(k + turns) % 4] : 0;
            // A required corner needs exactly 1 and a forbidden one exactly 0; rule 0 accepts
            // whatever the flag holds.
            if ((rule == 1 && flag != 1) || (rule == -1 && flag != 0)) cornersHold = false;
        }
        if (!cornersHold) {
            failure = 201;
        } else if (base.table.empty() || caissonrebar::HasTable(caissonrebar::PlateLoad::kUniform, base.table)) {
            const bool odd = turns % 2 == 1;
            // An odd turn swaps the sides: for lx = 4, ly = 6 and one turn the case runs with a =
            // 6, b = 4, and Turned then exchanges its mx and my so that they refer to the plate's
            // own axes.
            placed = Turned(base.run(*this, odd ? ly : lx, odd ? lx : ly, q, mu), turns);
            failure = 0;
        }
        // The first pattern that fits ends the search, even when its corners or its table fail, so
        // the failure code describes that case.
        break;
    }
    if (failure != 0) caissonrebar::ReportChoiceFailure(failure, caissonrebar::kUniformFailure);
    // Runs after a failure too, provided the report returns, and then stores the
    // default-constructed results.
    caissonrebar::StorePlaced(placed, force, values, extra);
}
