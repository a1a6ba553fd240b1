/*
 * Sets up square plate models for the kernel tests and supplies the reference values they are
 * compared with. The slab builder lays the supported node grid, which first sets the model's
 * freedoms, and then appends two triangles per cell that refer to those nodes by 1-based number.
 * Separately, a shared double series yields the Navier deflection and moment factors, and a plate
 * field is converted to nodal values.
 */
#include "platetri/plate_builders.h"

#include <cmath>
#include <numbers>

#include "beams/beam_builders.h"
#include "elemsolver/ele_plate_tri3.h"
#include "elemsolver/ele_plate_tri3_thick.h"
#include "elemsolver/plate_tri3_mian_load.h"
#include "elemsolver/plate_tri3_thick_mian_load.h"
#include "support/model_builders.h"

namespace femtest {

namespace {
template <class Element>
ElementKind PlateKind() {
    // The span views the element's own node number array, so it must not outlive the element.
    return {[]() -> std::unique_ptr<CFemElement> { return std::make_unique<Element>(); },
            [](CFemElement& e) { return std::span<int>(static_cast<Element&>(e).m_nNodeNum); }};
}
// Runs during static initialization; && skips the second registration if the first returns false.
const bool kRegistered = RegisterElementKind(CElePlateTri3::kType, PlateKind<CElePlateTri3>()) &&
                         RegisterElementKind(CElePlateTri3thick::kType, PlateKind<CElePlateTri3thick>());

template <class Element, class Load>
void AddTriangle(TestModel& model, int a, int b, int c, double E, double nu, double t, double q) {
    auto e = std::make_unique<Element>();
    e->m_fE = E, e->m_fMu = nu, e->m_fT = t;
    e->m_nNodeNum[0] = a, e->m_nNodeNum[1] = b, e->m_nNodeNum[2] = c;
    // Taken before the push, so the first element gets number 1.
    e->m_nNum = static_cast<int>(model.m_elements.size()) + 1;
    // A zero q attaches no load object at all.
    if (q != 0.0) AddLoad<Load>(*e).m_fQ = q;
    model.m_elements.push_back(std::move(e));
}
}  // namespace

void MakePlateModel(CFemBase& model) {
    (void)kRegistered;
    model.m_nNodeFreeNum = 3;
    // Node freedoms 0, 1, 2 map to 2, 3, 4; the Fix calls below use the node-local indices.
    model.m_nFreedomMap[0] = 2;
    model.m_nFreedomMap[1] = 3;
    model.m_nFreedomMap[2] = 4;
}

void BuildSquareGrid(TestModel& model, int n, double a, Edges edges, double shift) {
    MakePlateModel(model);
    const double h = a / n;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const bool onX = i == 0 || i == n, onY = j == 0 || j == n;
            // Interior nodes moved in a fixed pattern, ±shift h each way.
            const double dx = onX || onY ? 0.0 : shift * h * ((i + 2 * j) % 3 - 1);
            // The remainder minus 1 is -1, 0 or 1: node (1, 1) moves by -shift h in both
            // directions.
            const double dy = onX || onY ? 0.0 : shift * h * ((2 * i + j) % 3 - 1);
            CFemNode& node = AddNode(model, i * h + dx, j * h + dy);
            if (!onX && !onY) continue;
            if (edges == Edges::Clamped) {
                Fix(node, {0, 1, 2});
                continue;
            }
            // w, and the rotation about the edge: θx on x = const, θy on y = const.
            Fix(node, {0});
            // A corner passes both tests and so has all three freedoms held.
            if (onX) Fix(node, {1});
            if (onY) Fix(node, {2});
        }
}

void BuildSquareSlab(TestModel& model, int tag, int n, bool rising, double a, double E, double nu, double t,
                     double q, Edges edges) {
    BuildSquareGrid(model, n, a, edges, 0.0);
    auto id = [n](int i, int j) { return j * (n + 1) + i + 1; };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int p1 = id(i, j), p2 = id(i + 1, j), p3 = id(i + 1, j + 1), p4 = id(i, j + 1);
            // Both splits run counterclockwise. For n = 2 the first cell has nodes 1, 2, 5, 4:
            // rising gives 1-2-5 and 1-5-4, falling 1-2-4 and 2-5-4.
            const int tri[2][3] = {{p1, p2, rising ? p3 : p4}, {rising ? p1 : p2, p3, p4}};
            for (const auto& v : tri) {
                // Any tag other than the thin one builds thick triangles.
                if (tag == CElePlateTri3::kType)
                    AddTriangle<CElePlateTri3, CPlateTri3_MianLoad>(model, v[0], v[1], v[2], E, nu, t, q);
                else
                    AddTriangle<CElePlateTri3thick, CPlateTri3thick_MianLoad>(model, v[0], v[1], v[2], E, nu, t,
                                                                              q);
            }
        }
}

void NodalPlateValues(const PlateField& field, double x, double y, double out[3]) {
    double w, wx, wy;
    field(x, y, w, wx, wy);
    out[0] = w, out[1] = wy, out[2] = -wx;
}

namespace {
// Σ over odd m, n of sign / (m n (m² + n²)²) · weight(m, n).
template <class Weight>
double NavierSum(Weight weight) {
    double sum = 0.0;
    for (int m = 1; m < 400; m += 2)
        for (int n = 1; n < 400; n += 2) {
            // Equals sin(mπ/2) sin(nπ/2) at the centre: + for (1, 1), - for (1, 3), + for (3, 3).
            const double sign = ((m + n) / 2 - 1) % 2 == 0 ? 1.0 : -1.0;
            const double mn2 = static_cast<double>(m) * m + static_cast<double>(n) * n;
            sum += sign * weight(m, n) / (static_cast<double>(m) * n * mn2 * mn2);
        }
    return sum;
}
}  // namespace

// ν is ignored because it enters the deflection only through D.
double NavierCentreDeflection(double) {
    const double pi = std::numbers::pi;
    // The first term alone gives 16 / π⁶ / 4 ≈ 0.00416; later terms lower it to about 0.00406.
    return 16.0 / std::pow(pi, 6) * NavierSum([](int, int) { return 1.0; });
}

double NavierCentreMoment(double nu) {
    const double pi = std::numbers::pi;
    return 16.0 / std::pow(pi, 4) *
           NavierSum([nu](int m, int n) { return static_cast<double>(m) * m + nu * static_cast<double>(n) * n; });
}

}  // namespace femtest
