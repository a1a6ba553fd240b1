/*
 * Gathers the steps that two-node beams with six local freedoms share: hinge condensation,
 * load-case factors, load records and sampling of section forces. ReleasedFreedoms turns the hinge
 * flags into freedom indices, and both CondenseReleases and SolveReleased rely on that list. The
 * sampling functions know nothing of the beam itself; they call back through section and pick
 * component k of what it writes.
 */
#include "beam_element_common.h"

#include <algorithm>
#include <cmath>

#include "calcframe/geo_measure.h"
#include "calcframe/messages.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/fem_fun.h"
#include "elemsolver/fem_sorts.h"
#include "elemsolver/record_io.h"

namespace elemsolver::beams {

namespace {
// A load record holds at least tag, id, case and 12 bytes of fields.
constexpr long long kSmallestLoadRecord = 4 + 4 + 2 + 12;
}  // namespace

// The indices are zero-based places of the end rotations in the six-entry local vector. Releases
// {0, 1} give a count of 1 with list[0] = 5; entries past the count stay unset.
int ReleasedFreedoms(const int release[2], int list[2]) {
    int count = 0;
    if (release[0]) list[count++] = 2;
    if (release[1]) list[count++] = 5;
    return count;
}

// K and F are changed in place, and a null F condenses the stiffness alone. Without a released end
// both stay as they are.
void CondenseReleases(double* K, double* F, const int release[2]) {
    int list[2];
    const int count = ReleasedFreedoms(release, list);
    if (count == 0) return;
    CFemFun solver;
    solver.stiff_load_condense_nxn(6, K, F ? 1 : 0, F, count, list);
}

// With no released end u is left untouched, so the caller must have filled it beforehand.
void SolveReleased(const double* K, const double* F, const int release[2], double* u) {
    int list[2];
    const int count = ReleasedFreedoms(release, list);
    if (count == 0) return;
    CFemFun solver;
    solver.get_sub_struc_ui_nxn(6, K, 1, F, count, list, u);
}

// Load cases count from 1, so case 3 reads m_caseFactors[2]. On false, factor is not written.
bool CaseFactor(const CFemElement& element, const CFemEleLoad& load, double& factor) {
    if (!element.m_caseFactors || load.m_nCase < 1 || load.m_nCase > element.m_nCaseCount) return false;
    factor = element.m_caseFactors[load.m_nCase - 1];
    return true;
}

// An element without loads is ready even when no factors are set.
bool FactorsReady(const CFemElement& element) {
    double factor;
    return std::all_of(element.m_loads.begin(), element.m_loads.end(),
                       [&](const auto& load) { return CaseFactor(element, *load, factor); });
}

void BlockDiagonal(const double R[9], double* T) {
    std::fill(T, T + 36, 0.0);
    // Node 1 fills rows and columns 3 to 5: R[1] lands in T[1] for node 0 and in T[22] for node 1.
    for (int node = 0; node < 2; ++node)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) T[(3 * node + i) * 6 + 3 * node + j] = R[3 * i + j];
}

int ReadLoads(std::FILE* file, CFemElement& element, const char* unknownTagFormat,
              const std::function<std::unique_ptr<CFemEleLoad>(int tag)>& make) {
    std::int32_t count = 0;
    // The count is checked against the file at 22 bytes a record before any load is made, so a
    // corrupt count fails early.
    if (!ReadInt32(file, count) || count < 0 || !CountFits(file, count, kSmallestLoadRecord)) return 0;
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<CFemEleLoad> load = make(GetNextType(file));
        if (!load) {
            tell_error1(201, unknownTagFormat, element.m_nNum, i + 1);
            return 0;
        }
        // Loads read before a failure stay in the element, so the caller has to discard it on 0.
        if (!load->LoadData(file)) return 0;
        element.m_loads.push_back(std::move(load));
    }
    return 1;
}

int WriteLoads(std::FILE* file, CFemElement& element) {
    if (!WriteInt32(file, static_cast<std::int32_t>(element.m_loads.size()))) return 0;
    for (const auto& load : element.m_loads)
        if (!load->SaveData(file)) return 0;
    return 1;
}

// n must be positive, as it divides. With n = 10 and L = 5 the even stations run 0, 0.5 up to 5
// before the extra positions are merged in.
std::vector<float> CurveStations(int n, double L, const std::vector<double>& extra) {
    std::vector<float> stations;
    for (int i = 0; i <= n; ++i) stations.push_back(static_cast<float>(i * L / n));
    for (double x : extra) InsertSortedUnique(stations, static_cast<float>(x));
    return stations;
}

void AppendSectionCurve(int n, double L, const std::vector<double>& positions, int k, const SectionForces& section,
                        std::vector<float>& xs, std::vector<float>& before, std::vector<float>& after) {
    for (float x : CurveStations(n, L, positions)) {
        double f[6] = {};
        xs.push_back(x);
        // Sampling on both sides of the station keeps the jump at a point load: at 2 m the values
        // come from 1.99999 and 2.00001. At the end stations this reaches just outside the member,
        // which section must accept.
        section(x - 1e-5, f);
        before.push_back(static_cast<float>(f[k]));
        section(x + 1e-5, f);
        after.push_back(static_cast<float>(f[k]));
    }
}

// Takes the largest magnitude at 11 even stations, so the sign is lost and a peak between stations
// is not seen.
double LargestOverStations(double L, int k, const SectionForces& section) {
    double largest = 0.0;
    for (int j = 0; j <= 10; ++j) {
        double f[6] = {};
        section(j * L / 10.0, f);
        largest = std::max(largest, std::fabs(f[k]));
    }
    return largest;
}

double EndDistance(const CFemElement& element) {
    double x[2], y[2];
    EndCoordinates(element, x, y);
    return get_dist(x[0], y[0], x[1], y[1]);
}

double AxisAngle(const CFemElement& element) {
    double x[2], y[2];
    EndCoordinates(element, x, y);
    return get_line_angle(x[0], y[0], x[1], y[1]);
}

}  // namespace elemsolver::beams
