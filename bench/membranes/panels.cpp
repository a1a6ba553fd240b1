// Membrane elements in a panel. Goals: forming every element stiffness and
// every element load of a 100 x 100 panel (50 x 50 for the six-node and the
// eight-node elements) within 0.3x the kernel's Calculate of the same
// model; one GetNodeNeiLiEven pass over every drilling element within 6x
// that Calculate.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../elemsolver/membranes/src/ele_plan_qua8_dce.h"
#include "../../elemsolver/membranes/src/plan_qua8_dc_dian_load.h"
#include "calcframe/globals.h"
#include "elemsolver/ele_plan_qua4_rot.h"
#include "elemsolver/ele_plan_qua4_rot_area.h"
#include "elemsolver/ele_plan_tri3.h"
#include "elemsolver/ele_plan_tri3_rot.h"
#include "elemsolver/ele_plan_tri6_dc.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/fem_plane_models.h"
#include "elemsolver/plan_qua4_rot_area_mian_load.h"
#include "elemsolver/plan_qua4_rot_mian_load.h"
#include "elemsolver/plan_tri3_mian_load.h"
#include "elemsolver/plan_tri3_rot_mian_load.h"
#include "elemsolver/plan_tri6_dc_mian_load.h"

namespace {

using Clock = std::chrono::steady_clock;
// Seconds as a double, from a clock that never steps back when the system time is adjusted.
double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

enum class Kind { Tri3, Tri3Rot, Qua4Rot, Qua4RotArea, Tri6, Qua8 };

// The model owns the nodes, elements and, through the elements, the loads. Set m before calling
// Node, which uses it as the row length.
struct Panel {
    CFemV2D model;
    int m = 0;  // nodes per side
    // Rows run along i: with m = 101, Node(2, 3) is entry 3 * 101 + 2 = 305. Build must push the
    // nodes in this same order.
    CFemNode& Node(int i, int j) { return *model.m_nodes[static_cast<std::size_t>(j * m + i)]; }
};

// Links both ways: the element lists its nodes and each node lists the element. The raw pointers
// stay valid when the model's vectors grow, because the objects live on the heap behind
// unique_ptr.
template <class Element>
Element& Bind(Panel& p, const std::vector<CFemNode*>& nodes) {
    auto e = std::make_unique<Element>();
    e->m_fE = 2.1e5, e->m_fMu = 0.25, e->m_fT = 0.3;
    for (CFemNode* node : nodes) {
        e->m_nodes.push_back(node);
        node->m_elements.push_back(e.get());
    }
    // Taken before the move, which leaves e null; the element itself stays at its address.
    Element& added = *e;
    p.model.m_elements.push_back(std::move(e));
    return added;
}

template <class Load>
void AreaLoad(CFemElement& e) {
    auto q = std::make_unique<Load>();
    q->m_fQ = -10.0, q->m_fTheta = 1.0;
    e.m_loads.push_back(std::move(q));
}

// An n x n panel of side 10 (quadratic kinds: 2n + 1 nodes a side), the
// edge x = 0 fixed, rotations held where the element has none, each
// element under an area (eight-node: point) load.
void Build(Panel& p, Kind kind, int n) {
    const bool quadratic = kind == Kind::Tri6 || kind == Kind::Qua8;
    const bool rotations = kind == Kind::Tri3Rot || kind == Kind::Qua4Rot || kind == Kind::Qua4RotArea;
    // Quadratic elements have nodes at mid-edge: n = 50 gives 101 nodes a side, the same grid as n
    // = 100 for the linear kinds.
    p.m = quadratic ? 2 * n + 1 : n + 1;
    for (int j = 0; j < p.m; ++j)
        for (int i = 0; i < p.m; ++i) {
            auto node = std::make_unique<CFemNode>(3);
            // The 0.01 * j term shears the panel, so the cells are parallelograms instead of
            // rectangles. The map is affine, so midside nodes stay halfway along their edges.
            node->m_x = 10.0 * i / (p.m - 1) + 0.01 * j, node->m_y = 10.0 * j / (p.m - 1);
            if (i == 0) node->AddYueShu(0, YUESHU_FIXED, 0.0), node->AddYueShu(1, YUESHU_FIXED, 0.0);
            // A rotation without element stiffness would leave a zero row in the system and make
            // it singular, so it is held at every node. Elements with rotations need it held only
            // on the fixed edge.
            if (i == 0 || !rotations) node->AddYueShu(2, YUESHU_FIXED, 0.0);
            p.model.m_nodes.push_back(std::move(node));
        }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // (a, b) is the cell's lower left node. Quadratic cells advance two nodes at a time,
            // so cell (1, 0) starts at node (2, 0) and shares its left edge with the cell before
            // it.
            const int s = quadratic ? 2 : 1, a = s * i, b = s * j;
            auto at = [&](int di, int dj) { return &p.Node(a + di, b + dj); };
            switch (kind) {
                case Kind::Tri3:
                    // The cell is cut along the diagonal from (0, 0) to (1, 1), both halves
                    // counterclockwise, so n = 100 gives 20000 triangles.
                    AreaLoad<CPlanTri3_MianLoad>(Bind<CElePlanTri3>(p, {at(0, 0), at(1, 0), at(1, 1)}));
                    AreaLoad<CPlanTri3_MianLoad>(Bind<CElePlanTri3>(p, {at(0, 0), at(1, 1), at(0, 1)}));
                    break;
                case Kind::Tri3Rot:
                    AreaLoad<CPlanTri3Rot_MianLoad>(Bind<CElePlanTri3Rot>(p, {at(0, 0), at(1, 0), at(1, 1)}));
                    AreaLoad<CPlanTri3Rot_MianLoad>(Bind<CElePlanTri3Rot>(p, {at(0, 0), at(1, 1), at(0, 1)}));
                    break;
                case Kind::Qua4Rot:
                    AreaLoad<CPlanQua4Rot_MianLoad>(Bind<CElePlanQua4Rot>(p, {at(0, 0), at(1, 0), at(1, 1), at(0, 1)}));
                    break;
                case Kind::Qua4RotArea:
                    AreaLoad<CPlanQua4RotArea_MianLoad>(
                        Bind<CElePlanQua4RotArea>(p, {at(0, 0), at(1, 0), at(1, 1), at(0, 1)}));
                    break;
                case Kind::Tri6:
                    // Corners first, then the midsides of edges 1-2, 2-3 and 3-1. Node (1, 1) lies
                    // on the diagonal, so both triangles share it.
                    AreaLoad<CPlanTri6DC_MianLoad>(
                        Bind<CElePlanTri6DC>(p, {at(0, 0), at(2, 0), at(2, 2), at(1, 0), at(2, 1), at(1, 1)}));
                    AreaLoad<CPlanTri6DC_MianLoad>(
                        Bind<CElePlanTri6DC>(p, {at(0, 0), at(2, 2), at(0, 2), at(1, 1), at(1, 2), at(0, 1)}));
                    break;
                case Kind::Qua8: {
                    // Four corners, four midsides, then the centre. The centre node belongs to
                    // this element alone.
                    auto& e = Bind<CElePlanQua8DCe>(p, {at(0, 0), at(2, 0), at(2, 2), at(0, 2), at(1, 0), at(2, 1),
                                                        at(1, 2), at(0, 1), at(1, 1)});
                    for (int f = 0; f < 5; ++f) e.m_nFlags[f] = 1;
                    auto load = std::make_unique<CPlanQua8DC_DianLoad>();
                    // The load takes its position from the third corner node itself, so it follows
                    // the shear exactly.
                    load->m_fP = 5.0, load->m_fX = e.m_nodes[2]->m_x, load->m_fY = e.m_nodes[2]->m_y;
                    e.m_loads.push_back(std::move(load));
                    break;
                }
            }
        }
}

// Forms every element stiffness and load vector; the sum keeps it alive.
double FormAll(CFemV2D& model, double& sink) {
    // Sized for the largest element, nine nodes with two unknowns each, and reused by all kinds.
    // Allocated before the clock starts, so only the forming is timed.
    std::vector<double> K(18 * 18), F(18);
    const auto start = Clock::now();
    for (const auto& e : model.m_elements) {
        e->GetEleStiff(K.data());
        sink += K[1];
        for (const auto& load : e->m_loads) {
            load->GetEquLoad(e.get(), F.data());
            sink += F[0];
        }
    }
    return Since(start);
}

// The cast is unchecked: Element must be the type Build gave every element of this model. The
// table in main keeps the kind and this instantiation paired.
template <class Element>
double AveragePass(CFemV2D& model, double& sink) {
    double s[12];
    const auto start = Clock::now();
    for (const auto& e : model.m_elements) {
        static_cast<Element&>(*e).GetNodeNeiLiEven(s);
        sink += s[0];
    }
    return Since(start);
}

}  // namespace

int main() {
    // mkdtemp overwrites the six X characters in place, so it needs a writable string that ends in
    // them.
    std::string folder = (std::filesystem::temp_directory_path() / "bench_membranes_XXXXXX").string();
    // Status 2 tells a setup failure from a missed goal, which returns 1.
    if (!::mkdtemp(folder.data())) return 2;
    calcframe::SetWorkPath(folder + "/");
    struct Case {
        const char* name;
        Kind kind;
        int n;
        // Null for the kinds that have no averaging goal; the loop then skips that pass.
        double (*average)(CFemV2D&, double&);
    };
    const Case cases[] = {
        {"CElePlanTri3 100x100", Kind::Tri3, 100, nullptr},
        {"CElePlanTri3Rot 100x100", Kind::Tri3Rot, 100, AveragePass<CElePlanTri3Rot>},
        {"CElePlanQua4Rot 100x100", Kind::Qua4Rot, 100, AveragePass<CElePlanQua4Rot>},
        {"CElePlanQua4RotArea 100x100", Kind::Qua4RotArea, 100, AveragePass<CElePlanQua4RotArea>},
        {"CElePlanTri6DC 50x50", Kind::Tri6, 50, nullptr},
        {"CElePlanQua8DCe 50x50", Kind::Qua8, 50, nullptr},
    };
    double sink = 0.0;
    bool met = true;
    for (const Case& c : cases) {
        // Declared inside the loop, so each model is freed before the next is built.
        Panel p;
        Build(p, c.kind, c.n);
        const double form = FormAll(p.model, sink);
        const auto start = Clock::now();
        if (!p.model.Calculate(nullptr, nullptr, nullptr)) {
            std::printf("bench_membrane_panels: %s: Calculate failed\n", c.name);
            // A failed solve counts as a miss and has no usable time to divide by; the remaining
            // cases still run.
            met = false;
            continue;
        }
        const double solve = Since(start);
        const double one = 1.0;
        // Called after the solve time is taken and before the averaging pass starts its own clock,
        // so neither includes it.
        p.model.Out_Disp(&one);
        std::printf("bench_membrane_panels: %s: Calculate %.3f s, forming %.3f s, ratio %.3f (goal <= 0.3)\n",
                    c.name, solve, form, form / solve);
        // Relative to this model's own solve: with Calculate at 0.5 s, forming may take 0.15 s.
        met = met && form / solve <= 0.3;
        if (c.average) {
            const double pass = c.average(p.model, sink);
            std::printf("bench_membrane_panels: %s: GetNodeNeiLiEven pass %.3f s, ratio %.3f (goal <= 6)\n", c.name,
                        pass, pass / solve);
            met = met && pass / solve <= 6.0;
        }
    }
    // Done after the loop, when no model is alive, and also reached when a case failed.
    std::filesystem::remove_all(folder);
    std::printf("bench_membrane_panels: [%g]\n", sink);
    return met ? 0 : 1;
}
