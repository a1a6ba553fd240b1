// Bearing capacity in non-uniform soil on a three-borehole, five-layer
// geology, for Be 12.4 with 8 intervals and Be 40 with 20 intervals:
//  - the time of one spiral construction ≤ 2 × the time of its strips'
//    look-ups alone (virtual borehole and overburden at each strip's
//    middle, layer look-up at each strip's end), over every trial centre
//    of the search;
//  - the whole GetFk is printed for reference.
// Each time is the best of several runs.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include <gravitychecks/dijichengzaili.h>

namespace {

using Clock = std::chrono::steady_clock;
// Other load on the machine can only lengthen a run, so the shortest of five is the closest to the
// true cost.
constexpr int kRuns = 5;

double BestSeconds(const std::function<void()>& work) {
    double best = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

// The using declarations make the two inherited members callable from Measure, which needs a
// single spiral and the bare section rather than a whole search.
class BearingBench : public CDiJiChengZaiLiJiSuan {
public:
    using CDiJiChengZaiLiJiSuan::FormTuTiaoArray;
    using CDiJiChengZaiLiJiSuan::Section;
};

BearingBench MakeCalculation(double Be, int n) {
    BearingBench calc;
    calc.soilMode = 2;
    calc.givenWidth = Be;
    calc.intervalCount = n;
    calc.pressureLeft = 320;
    calc.pressureRight = 180;
    // 250 is the mean of the two edge pressures, so the horizontal force is 12 % of the vertical
    // load: 372 for Be 12.4. It must follow if 320 or 180 changes.
    calc.horizontalForce = 0.12 * 250 * Be;
    calc.surcharge = 15;
    calc.loadLevel = -6;
    calc.loadLeftX = 0;
    gravitymodel::CMTDiZhi& geology = calc.geology;
    geology.HoleCount = 3;
    // The outer boreholes stand beyond both edges of the load and the middle one under its centre,
    // at -20, 6.2 and 42.4 for Be 12.4.
    const double positions[3] = {-20, Be / 2, Be + 30};
    const double tops[3] = {-5.5, -6, -6.5};
    const double soils[5][3] = {{9, 8, 26}, {8, 15, 18}, {9.5, 2, 32}, {8.5, 25, 14}, {10, 5, 35}};
    for (int h = 0; h < 3; ++h) {
        gravitymodel::CMTBZZK& hole = geology.Holes[static_cast<std::size_t>(h)];
        hole.Position = positions[h];
        hole.TopElev = tops[h];
        hole.LayerCount = 5;
        double bottom = tops[h];
        for (int k = 0; k < 5; ++k) {
            gravitymodel::CMTBZDC& layer = hole.Layers[static_cast<std::size_t>(k)];
            // Thickness grows with depth and from hole to hole, so layer boundaries are not
            // parallel. The first hole has bottoms at -8.5, -12.5, -17.5 and -23.5; the fifth
            // layer ends at -120 in every hole.
            bottom -= 3.0 + k + 0.7 * h;
            layer.BottomElev = k == 4 ? -120.0 : bottom;
            layer.GamaAbove = layer.GamaBelow = soils[k][0];
            layer.CAbove = layer.CBelow = soils[k][1];
            layer.FaiAbove = layer.FaiBelow = soils[k][2];
        }
    }
    return calc;
}

// Coordinates are relative to the load: x runs opposite to the geology's x, and z points down from
// the load level.
struct Spiral {
    double start, centerX, centerZ;
};

// Every trial centre of the search, as the search visits them.
std::vector<Spiral> TrialSpirals(double Be, int n) {
    std::vector<Spiral> spirals;
    for (int i = 0; i < n; ++i) {
        const double endX = (i + 1) * Be / n;
        // Be 12.4 gives 7 columns and 7 rows for each of 8 intervals, 392 spirals with none
        // skipped.
        for (int col = 0; 2 * col < Be; ++col)
            for (int row = 0; 2 * row < Be; ++row) {
                const double XR = 1 - endX + 2 * col;
                const double ZR = -2.0 - 2 * row;
                // The centre must lie more than half an interval beyond the start. For Be 40 and n
                // 20 the first column is exactly 1 away, equal to that half, and is dropped,
                // leaving 20 × 19 × 20 = 7600 spirals. The tolerance absorbs rounding in this
                // equality.
                if (XR + endX - Be / n / 2 < 0.00001) continue;  // invalid centre: no spiral
                spirals.push_back({-endX, XR, ZR});
            }
    }
    return spirals;
}

bool Measure(double Be, int n) {
    BearingBench calc = MakeCalculation(Be, n);
    const std::vector<Spiral> spirals = TrialSpirals(Be, n);
    // Strips are built once, untimed, so the look-up loop below visits the same ones that the
    // construction makes.
    std::vector<std::vector<CDiJiCZL_TuTiao>> built(spirals.size());
    std::size_t strips = 0;
    for (std::size_t s = 0; s < spirals.size(); ++s) {
        calc.FormTuTiaoArray(spirals[s].start, spirals[s].centerX, spirals[s].centerZ, built[s]);
        strips += built[s].size();
    }
    // Volatile, so neither timed loop can be optimised away.
    volatile double sink = 0;
    std::vector<CDiJiCZL_TuTiao> scratch;
    const double construction = BestSeconds([&] {
        for (const Spiral& s : spirals) {
            calc.FormTuTiaoArray(s.start, s.centerX, s.centerZ, scratch);
            sink = sink + static_cast<double>(scratch.size());
        }
    });
    const gravitymodel::CMTDiZhiPouMian& section = calc.Section();
    gravitymodel::CMTBZZK hole;
    std::vector<int> numbers;
    const double lookups = BestSeconds([&] {
        for (const auto& spiral : built)
            for (const CDiJiCZL_TuTiao& t : spiral) {
                // Subtracting turns the strip's mirrored x back into the geology's: a strip from
                // -12 to -11 has its middle at 11.5.
                const double middleX = calc.loadLeftX - (t.x1 + t.x2) / 2;
                section.GenAnyZKData(middleX, hole);
                // The stress at the strip's middle less that at the load level leaves the soil
                // between them; z = 3 means elevation -9.
                sink = sink + hole.GetSimgac(calc.loadLevel - (t.z1 + t.z2) / 2, hole.TopElev) -
                       hole.GetSimgac(calc.loadLevel, hole.TopElev);
                section.GetLayerNum(calc.loadLeftX - t.x2 - 0.001, calc.loadLevel - t.z2 - 0.001, numbers, nullptr);
                sink = sink + static_cast<double>(numbers.size());
            }
    });
    // A fresh calculation, so that GetFk starts from the input alone and not from the state the
    // spirals left in calc.
    BearingBench whole = MakeCalculation(Be, n);
    CDiJiCZL_Result result;
    const double getFk = BestSeconds([&] { sink = sink + whole.GetFk(&result); });
    const double perSpiral = construction / static_cast<double>(spirals.size());
    const double perLookups = lookups / static_cast<double>(spirals.size());
    // The totals can be divided directly, since both cover the same spirals.
    const double ratio = construction / lookups;
    std::printf("Be %.1f, n %d: %zu spirals, %zu strips; spiral %.2f us, its look-ups %.2f us, ratio %.3f (goal <= 2); "
                "GetFk %.3f s, Fk %.3f kN/m\n",
                Be, n, spirals.size(), strips, perSpiral * 1e6, perLookups * 1e6, ratio, getFk,
                result.bearingCapacity);
    return ratio <= 2.0;
}

}  // namespace

int main() {
    bool ok = Measure(12.4, 8);
    // Measure stands first so that the second case runs and prints even after the first has
    // missed.
    ok = Measure(40, 20) && ok;
    std::printf(ok ? "bearing: goal met\n" : "bearing: goal MISSED\n");
    return ok ? 0 : 1;
}
