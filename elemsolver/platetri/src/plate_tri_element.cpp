// What the plate triangles share: record, node results and load maxima.
#include "elemsolver/plate_tri_element.h"

#include <algorithm>
#include <cmath>

#include "../../beams/src/beam_element_common.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/plan_tri3.h"
#include "elemsolver/plate_element_common.h"
#include "elemsolver/plate_load_records.h"
#include "elemsolver/record_io.h"
#include "plate_load_factory.h"

using namespace elemsolver;

// Reads the fields in the order SaveData writes them: base part, number, four doubles, three node
// numbers, loads. The first read that fails ends it with 0. The doubles go through a local array,
// so the four material members change only once the node numbers have been read too.
int CElePlateTriangle::LoadData(std::FILE* file) {
    double values[4];
    if (!LoadBase(file) || !ReadInt32(file, m_nNum) || !ReadDoubles(file, values, 4) ||
        !ReadInt32s(file, m_nNodeNum, 3))
        return 0;
    m_fE = values[0], m_fMu = values[1], m_fK = values[2], m_fT = values[3];
    // The factory gets this element's own three tags, so a load tag of another plate type in the
    // record gives a null pointer instead of a load that this element cannot use.
    return beams::ReadLoads(file, *this, UnknownLoadFormat(), [this](int tag) {
        return elemsolver::platetri::MakePlateLoad(tag, AreaTag(), LineTag(), PointTag());
    });
}

int CElePlateTriangle::SaveData(std::FILE* file) {
    const double values[4] = {m_fE, m_fMu, m_fK, m_fT};
    return SaveBase(file) && WriteInt32(file, m_nNum) && WriteDoubles(file, values, 4) &&
                   WriteInt32s(file, m_nNodeNum, 3) && beams::WriteLoads(file, *this)
               ? 1
               : 0;
}

int CElePlateTriangle::GetNodeFreeMap(int* map) {
    map[0] = 2, map[1] = 3, map[2] = 4;
    return 1;
}

int CElePlateTriangle::GetNodeXY(double* x, double* y) {
    for (int i = 0; i < 3; ++i) {
        x[i] = m_nodes[static_cast<std::size_t>(i)]->m_x;
        y[i] = m_nodes[static_cast<std::size_t>(i)]->m_y;
    }
    return 1;
}

// GetGlobalDisp fills three values per node, and only the first of each, u[0], u[3] and u[6], is
// compared. The sign is dropped: -4 and 3 give 4.
double CElePlateTriangle::GetMaxDisp() {
    double u[9];
    GetGlobalDisp(u);
    double largest = 0.0;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(u[3 * i]) > largest) largest = std::fabs(u[3 * i]);
    return largest;
}

namespace {
// Sizes the stack buffers below, so no derived class may return more than this from
// ValuesPerNode().
constexpr int kMostValues = 5;  // per node, the thick triangle's
}  // namespace

// Hands this element's own node values to AverageAtNodes, with a callback that supplies those of
// another element. The callback refuses an element of another type or value count, whose numbers
// could not be averaged component by component.
int CElePlateTriangle::GetNodeNeiLiEven(double* out) {
    const int nv = ValuesPerNode();
    double own[3 * kMostValues];
    GetNodeNeiLi(own);
    plates::AverageAtNodes(*this, nv, own, [this, nv](CFemElement* e, double* values) {
        if (e->m_nType != m_nType) return false;
        auto* same = dynamic_cast<CElePlateTriangle*>(e);
        return same && same->ValuesPerNode() == nv && same->GetNodeNeiLi(values);
    }, out);
    return 1;
}

namespace {
void Interpolate(CElePlateTriangle& e, const double* values, int stride, int count, double px, double py,
                 double* out) {
    double x[3], y[3], N[3];
    e.GetNodeXY(x, y);
    CPlanTri3().cal_N(N, x, y, px, py);
    // Values lie node after node, stride apart: with a stride of 5, component 1 of the third node
    // is values[11].
    for (int c = 0; c < count; ++c) out[c] = N[0] * values[c] + N[1] * values[stride + c] + N[2] * values[2 * stride + c];
}
}  // namespace

int CElePlateTriangle::GetMidNeiLi(double* out, double px, double py) {
    double values[3 * kMostValues];
    GetNodeNeiLi(values);
    Interpolate(*this, values, ValuesPerNode(), ValuesPerNode(), px, py, out);
    return 1;
}

int CElePlateTriangle::GetMidNeiLiEven(double* out, double px, double py) {
    double values[3 * kMostValues];
    GetNodeNeiLiEven(values);
    Interpolate(*this, values, ValuesPerNode(), ValuesPerNode(), px, py, out);
    return 1;
}

int CElePlateTriangle::GetMidWeiYi(double* out, double px, double py) {
    double u[9];
    GetGlobalDisp(u);
    // Displacements always come three to a node, whatever ValuesPerNode() says, hence the fixed
    // stride.
    Interpolate(*this, u, 3, 3, px, py, out);
    return 1;
}

double CElePlateTriangle::GetMaxFenBuLi() { return plates::LargestAreaOrLineLoad(*this, AreaTag(), LineTag()); }

double CElePlateTriangle::GetMaxJiZhongLi() { return plates::LargestPointLoad(*this, PointTag()); }
