// Plate triangles and quadrilaterals. Goals per kind on a 100 x 100 simply
// supported slab: forming every element stiffness and load at most 0.3 x
// the kernel's Calculate of the same model; one GetNodeNeiLiEven pass over
// every element at most 4 x that Calculate (the thin quadrilateral has
// element moments only and no such pass).

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "alternating_rounds.h"
#include "goal_report.h"
#include "calcframe/messages.h"
#include "elemsolver/ele_plate_qua4.h"
#include "elemsolver/ele_plate_qua4_thick.h"
#include "elemsolver/ele_plate_tri3.h"
#include "elemsolver/ele_plate_tri3_thick.h"
#include "elemsolver/fem_base.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/plate_qua4_mian_load.h"
#include "elemsolver/plate_qua4_thick_mian_load.h"
#include "elemsolver/plate_tri3_mian_load.h"
#include "elemsolver/plate_tri3_thick_mian_load.h"

namespace {

constexpr int kCells = 100;

// The slab model: elements built in place with their nodes bound.
class SlabModel : public CFemBase {
public:
    // The elements are bound as they are built; listing them at the nodes
    // is all that is left.
    int SetNodeInElement() override {
        for (const auto& e : m_elements)
            for (CFemNode* node : e->m_nodes) node->m_elements.push_back(e.get());
        return 1;
    }
    // The benchmark builds its model in memory and reads no file.
    int LoadElement(int, std::FILE*) override { return 0; }
};

// Each cell as two triangles or one quadrilateral.
template <class Element>
constexpr int kNodes = sizeof(Element::m_nNodeNum) / sizeof(int);

template <class Element, class Load>
void Build(SlabModel& model) {
    // The default block size: the 30 603 equations go through block files
    // in the solver's own temporary folder (no work path is set).
    model.m_nNodeFreeNum = 3;
    model.m_nFreedomMap[0] = 2, model.m_nFreedomMap[1] = 3, model.m_nFreedomMap[2] = 4;
    const double h = 10.0 / kCells;
    for (int j = 0; j <= kCells; ++j)
        for (int i = 0; i <= kCells; ++i) {
            auto node = std::make_unique<CFemNode>(3);
            node->m_x = i * h, node->m_y = j * h;
            node->m_nNum = static_cast<int>(model.m_nodes.size()) + 1;
            const bool onX = i == 0 || i == kCells, onY = j == 0 || j == kCells;
            if (onX || onY) node->AddYueShu(0, YUESHU_FIXED, 0.0);
            if (onX) node->AddYueShu(1, YUESHU_FIXED, 0.0);
            if (onY) node->AddYueShu(2, YUESHU_FIXED, 0.0);
            model.m_nodes.push_back(std::move(node));
        }
    auto at = [&](int i, int j) { return model.m_nodes[static_cast<std::size_t>(j * (kCells + 1) + i)].get(); };
    for (int j = 0; j < kCells; ++j)
        for (int i = 0; i < kCells; ++i) {
            CFemNode* triangles[2][4] = {{at(i, j), at(i + 1, j), at(i + 1, j + 1)},
                                         {at(i, j), at(i + 1, j + 1), at(i, j + 1)}};
            CFemNode* quad[1][4] = {{at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)}};
            const int n = kNodes<Element>;
            for (auto& corners : n == 4 ? std::span<CFemNode* [4]>(quad) : std::span<CFemNode* [4]>(triangles)) {
                auto e = std::make_unique<Element>();
                e->m_fE = 3e7, e->m_fMu = 0.2, e->m_fT = 0.3;
                e->m_nNum = static_cast<int>(model.m_elements.size()) + 1;
                for (int k = 0; k < n; ++k) {
                    e->m_nodes.push_back(corners[k]);
                    e->m_nNodeNum[k] = corners[k]->m_nNum;
                }
                auto load = std::make_unique<Load>();
                load->m_fQ = -10.0;
                e->m_loads.push_back(std::move(load));
                model.m_elements.push_back(std::move(e));
            }
        }
    model.SetNodeInElement();
}

// Rounds of the solution, the forming and the averaging, alternating (the
// medians are compared).
constexpr int kRounds = 3;

// Solves the slab; false (reported) when it does not solve.
bool Solve(SlabModel& model, const char* name) {
    if (model.Calculate(nullptr, nullptr, nullptr)) return true;
    const auto& messages = calcframe::Messages();
    std::printf("bench_plates: %s: the slab did not solve: %s\n", name,
                messages.empty() ? "" : messages.back().text.c_str());
    return false;
}

template <class Element, class Load, bool Averaged = true>
void Measure(const char* name, benchrounds::GoalReport& goals) {
    // The forming runs on a solved model; each round of the solution solves
    // a model of its own, built outside the timing.
    SlabModel model;
    Build<Element, Load>(model);
    if (!goals.Holds(std::string(name) + ": the slab did not solve", Solve(model, name))) return;
    const double one = 1.0;
    model.Out_Disp(&one);

    double sink = 0.0, K[144], F[12], M[20];
    bool solved = true;
    std::vector<std::function<double()>> contenders = {
        [&] {
            SlabModel fresh;
            Build<Element, Load>(fresh);
            return benchrounds::TimeOnce([&] { solved = Solve(fresh, name) && solved; });
        },
        [&] {
            return benchrounds::TimeOnce([&] {
                for (const auto& e : model.m_elements) {
                    e->GetEleStiff(K);
                    e->m_loads[0]->GetEquLoad(e.get(), F);
                    sink += K[10] + F[0];
                }
            });
        }};
    // Each averaging round reads a model of its own, built before the rounds
    // with the solved displacements: an element may keep the values it
    // recovered while its inputs stay the same, and a round must not start
    // from the last one's. (Copied, not solved again: no solve runs beside
    // the timed rounds.)
    std::vector<std::unique_ptr<SlabModel>> toAverage;
    if constexpr (Averaged) {
        for (int round = 0; round < kRounds; ++round) {
            auto copy = std::make_unique<SlabModel>();
            Build<Element, Load>(*copy);
            for (std::size_t n = 0; n < model.m_nodes.size(); ++n)
                std::copy(std::begin(model.m_nodes[n]->m_fDisp), std::end(model.m_nodes[n]->m_fDisp),
                          std::begin(copy->m_nodes[n]->m_fDisp));
            toAverage.push_back(std::move(copy));
        }
        contenders.push_back([&, next = std::size_t{0}]() mutable {
            const SlabModel& averaged = *toAverage[next++];
            return benchrounds::TimeOnce([&] {
                for (const auto& e : averaged.m_elements) {
                    static_cast<Element&>(*e).GetNodeNeiLiEven(M);
                    sink += M[0];
                }
            });
        });
    }
    const std::vector<double> medians = benchrounds::AlternatingMedians(kRounds, contenders);
    if (!goals.Holds(std::string(name) + ": the slab did not solve", solved)) return;
    const double solve = medians[0], forming = medians[1];
    const double formRatio = forming / solve;
    std::printf("bench_plates: %s: Calculate %.1f ms; forming %.1f ms, ratio %.3f (goal <= 0.3)", name,
                solve * 1e3, forming * 1e3, formRatio);
    goals.AtMost(std::string(name) + " forming / Calculate", formRatio, 0.3);
    if (!Averaged) {
        std::printf("   [%g]\n", sink);
        return;
    }
    const double averaging = medians[2];
    const double averageRatio = averaging / solve;
    std::printf("; averaged results %.1f ms, ratio %.2f (goal <= 4)   [%g]\n", averaging * 1e3, averageRatio, sink);
    goals.AtMost(std::string(name) + " averaged results / Calculate", averageRatio, 4.0);
}

}  // namespace

int main() {
    benchrounds::GoalReport goals("bench_plates");
    Measure<CElePlateTri3, CPlateTri3_MianLoad>("thin triangle", goals);
    Measure<CElePlateTri3thick, CPlateTri3thick_MianLoad>("thick triangle", goals);
    Measure<CElePlateQua4, CPlateQua4_MianLoad, false>("thin quadrilateral", goals);
    Measure<CElePlateQua4thick, CPlateQua4thick_MianLoad>("TACQ quadrilateral", goals);
    return goals.Finish();
}
