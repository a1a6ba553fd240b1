// The plate model on ElemSolver: nodes, restraints, four triangles per
// cell, the pressure per triangle at its centroid, the solution and the
// averaged nodal moments.

#include "plate_model.h"

#include <cstdio>
#include <memory>

#include <elemsolver/ele_plate_tri3.h>
#include <elemsolver/fem_base.h>
#include <elemsolver/fem_node.h>
#include <elemsolver/plate_tri3_mian_load.h>

namespace plategen {
namespace {

class PlateModel : public CFemBase {
public:
    int SetNodeInElement() override {
        for (const auto& e : m_elements)
            for (CFemNode* node : e->m_nodes) node->m_elements.push_back(e.get());
        return 1;
    }
    // The model is built in memory.
    int LoadElement(int, std::FILE*) override { return 0; }
};

// Freedom positions of a plate node: deflection, rotation about x (the
// slope along y) and rotation about y (the slope along x).
constexpr int kW = 0, kRotX = 1, kRotY = 2;

// The restraints an edge puts on its nodes. Along an edge the slope in its
// own direction follows the deflection, so a simply supported edge holds
// that rotation with w (edges 0 and 2 run along x, 1 and 3 along y).
void Restrain(CFemNode& node, int edge, int code) {
    if (code == 0) return;
    node.AddYueShu(kW, YUESHU_FIXED, 0.0);
    const bool alongX = edge == 0 || edge == 2;
    node.AddYueShu(alongX ? kRotY : kRotX, YUESHU_FIXED, 0.0);
    if (code == 2) node.AddYueShu(alongX ? kRotX : kRotY, YUESHU_FIXED, 0.0);
}

}  // namespace

bool SolvePlate(const PlateSpec& spec, int nx, int ny, MomentField& field) {
    PlateModel model;
    model.m_nNodeFreeNum = 3;
    model.m_nFreedomMap[0] = 2, model.m_nFreedomMap[1] = 3, model.m_nFreedomMap[2] = 4;
    model.m_nBlockSize = 16'000'000;  // the whole store in memory
    const double hx = spec.lx / nx, hy = spec.ly / ny;

    // Grid nodes and cell centres, numbered row by row across the shorter
    // side so that the profile stays narrow.
    const bool rowsAlongY = nx > ny;
    const int fast = rowsAlongY ? ny : nx, slow = rowsAlongY ? nx : ny;
    std::vector<CFemNode*> grid(static_cast<std::size_t>((nx + 1) * (ny + 1)));
    std::vector<CFemNode*> centre(static_cast<std::size_t>(nx * ny));
    auto add = [&](double x, double y) {
        auto node = std::make_unique<CFemNode>(3);
        node->m_x = x, node->m_y = y;
        node->m_nNum = static_cast<int>(model.m_nodes.size()) + 1;
        CFemNode* raw = node.get();
        model.m_nodes.push_back(std::move(node));
        return raw;
    };
    for (int s = 0; s <= slow; ++s) {
        for (int f = 0; f <= fast; ++f) {
            const int i = rowsAlongY ? s : f, j = rowsAlongY ? f : s;
            CFemNode* node = add(i * hx, j * hy);
            grid[static_cast<std::size_t>(j * (nx + 1) + i)] = node;
            const int onEdge[4] = {j == 0, i == nx, j == ny, i == 0};
            for (int e = 0; e < 4; ++e)
                if (onEdge[e]) Restrain(*node, e, spec.edges[static_cast<std::size_t>(e)]);
            const bool corner[4] = {i == 0 && j == 0, i == nx && j == 0, i == nx && j == ny, i == 0 && j == ny};
            for (int k = 0; k < 4; ++k)
                if (corner[k] && spec.cornerPoints[static_cast<std::size_t>(k)]) node->AddYueShu(kW, YUESHU_FIXED, 0.0);
        }
        if (s == slow) break;
        for (int f = 0; f < fast; ++f) {
            const int i = rowsAlongY ? s : f, j = rowsAlongY ? f : s;
            centre[static_cast<std::size_t>(j * nx + i)] = add((i + 0.5) * hx, (j + 0.5) * hy);
        }
    }

    auto at = [&](int i, int j) { return grid[static_cast<std::size_t>(j * (nx + 1) + i)]; };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            CFemNode* c = centre[static_cast<std::size_t>(j * nx + i)];
            CFemNode* ring[4] = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
            for (int k = 0; k < 4; ++k) {
                CFemNode* tri[3] = {ring[k], ring[(k + 1) % 4], c};
                auto e = std::make_unique<CElePlateTri3>();
                e->m_fE = 3e7, e->m_fMu = 0.0, e->m_fT = 0.3;
                e->m_nNum = static_cast<int>(model.m_elements.size()) + 1;
                double yc = 0.0;
                for (int n = 0; n < 3; ++n) {
                    e->m_nodes.push_back(tri[n]);
                    e->m_nNodeNum[n] = tri[n]->m_nNum;
                    yc += tri[n]->m_y / 3.0;
                }
                auto load = std::make_unique<CPlateTri3_MianLoad>();
                const double q = spec.load == Load::kUniform ? 1.0 : 1.0 - yc / spec.ly;
                load->m_fQ = -q;  // downward
                e->m_loads.push_back(std::move(load));
                model.m_elements.push_back(std::move(e));
            }
        }
    model.SetNodeInElement();
    if (!model.Calculate(nullptr, nullptr, nullptr)) return false;
    const double one = 1.0;
    model.Out_Disp(&one);

    // An element's corner values are the averages at its nodes; each grid
    // node takes them from the first element that holds it (elements whose
    // grid nodes are all taken are skipped).
    field.nx = nx, field.ny = ny;
    field.mx.assign(grid.size(), 0.0);
    field.my.assign(grid.size(), 0.0);
    std::vector<bool> filled(grid.size(), false);
    std::vector<int> gridIndex(model.m_nodes.size() + 1, -1);
    for (std::size_t g = 0; g < grid.size(); ++g) gridIndex[static_cast<std::size_t>(grid[g]->m_nNum)] = static_cast<int>(g);
    double M[9];
    for (const auto& e : model.m_elements) {
        bool needed = false;
        for (CFemNode* node : e->m_nodes) {
            const int g = gridIndex[static_cast<std::size_t>(node->m_nNum)];
            needed = needed || (g >= 0 && !filled[static_cast<std::size_t>(g)]);
        }
        if (!needed) continue;
        static_cast<CElePlateTri3&>(*e).GetNodeNeiLiEven(M);
        for (int n = 0; n < 3; ++n) {
            const int g = gridIndex[static_cast<std::size_t>(e->m_nodes[static_cast<std::size_t>(n)]->m_nNum)];
            if (g < 0 || filled[static_cast<std::size_t>(g)]) continue;
            filled[static_cast<std::size_t>(g)] = true;
            // Sagging gives negative moments in the element: turned over.
            field.mx[static_cast<std::size_t>(g)] = -M[3 * n];
            field.my[static_cast<std::size_t>(g)] = -M[3 * n + 1];
        }
    }
    return true;
}

}  // namespace plategen
