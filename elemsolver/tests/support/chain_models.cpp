/*
 * Builds a spring chain whole or cut in two, and reads back what is needed to compare the results.
 * All three models come from one builder with the same spring and load formulas, so the
 * substructure and the rest together carry exactly the springs and loads of the whole chain. The
 * substructure is condensed into a super element by Calculate, while the dense assembly and the
 * displacement reader work on a model that has already been numbered or solved.
 */
#include "support/chain_models.h"

#include <algorithm>
#include <map>

#include "support/dense_element.h"
#include "support/model_builders.h"

namespace femtest {
namespace {

// Adds the nodes of the ids in order, the springs whose ends are both among
// them (keep decides), node 0 fixed and the loads of the loaded ids.
void BuildPart(TestModel& model, const std::vector<int>& ids, bool withSpring34, const std::vector<int>& loaded) {
    MakeSpaceModel(model);
    std::map<int, int> number;
    for (int id : ids) {
        CFemNode& node = AddNode(model, id, 0.1 * id * id, 0.0);
        // Ids and node numbers differ when a part does not start at id 0: in substructure A id 3
        // becomes node 1, so the springs must be translated through this map.
        number[id] = node.m_nNum;
        if (id == 0) Fix(node, {0, 1, 2, 3, 4, 5});
        if (std::find(loaded.begin(), loaded.end(), id) != loaded.end())
            AddNodeLoad(node, 1, {1.0 * id, -1.0, 0.5 * id, 0.1, 0.0, -0.2 * id});
    }
    for (int a = 0; a < 8; ++a)
        for (int b : {a + 1, a + 2}) {
            // The ids 8 and 9 reached by b, and those of the other part, are dropped by the map
            // lookup. Spring 3-4 has both ends in both parts, so one part must leave it out or its
            // stiffness would count twice.
            if (!number.count(a) || !number.count(b) || (a == 3 && b == 4 && !withSpring34)) continue;
            // Stiffness and twist vary along the chain: spring 3-5 gets 100 * (1 + 8 % 3) = 300
            // with twist 0, spring 3-4 gets 200 with twist 2.
            AddDense(model, {number[a], number[b]}, SpaceSpring(100.0 * (1 + (a + b) % 3), (a * b) % 5));
        }
}

}  // namespace

void BuildFullChain(TestModel& model) { BuildPart(model, {0, 1, 2, 3, 4, 5, 6, 7}, true, {1, 2, 3, 4, 5, 6, 7}); }

void BuildSubstructureA(TestModel& model) {
    // Ids 3 and 4 are not loaded here because BuildRestB already loads them.
    BuildPart(model, {3, 4, 5, 6, 7}, false, {5, 6, 7});
    model.m_boundaryNodes = {model.m_nodes[0].get(), model.m_nodes[1].get()};
}

void BuildRestB(TestModel& model) { BuildPart(model, {0, 1, 2, 3, 4}, true, {1, 2, 3, 4}); }

std::unique_ptr<CEleSuper3D> CondenseA(TestModel& a, int number) {
    auto super = std::make_unique<CEleSuper3D>();
    super->m_nSuperNum = number;
    auto load = std::make_unique<CSuper3D_EqLoad>();
    if (!a.Calculate(super.get(), load.get(), nullptr)) return nullptr;
    load.release();  // the super element owns its load now
    return super;
}

DenseSystem AssembleDense(CFemBase& model) {
    DenseSystem system;
    int n = 0;
    // The highest equation number is the system size. Numbers below 1 mark freedoms without an
    // equation, which are skipped in both sums below.
    for (const auto& node : model.m_nodes)
        for (int p = 0; p < model.m_nNodeFreeNum; ++p) n = std::max(n, node->m_nEq[p]);
    system.n = n;
    system.K.assign(static_cast<std::size_t>(n) * n, 0.0);
    system.rhs.assign(static_cast<std::size_t>(n), 0.0);
    for (const auto& element : model.m_elements) {
        const int nf = element->GetNumFreedom();
        std::vector<int> eq(static_cast<std::size_t>(nf));
        std::vector<double> K(static_cast<std::size_t>(nf) * nf);
        element->Get_ijk_fr(eq.data(), model.m_nNodeFreeNum, model.m_nFreedomMap);
        element->GetEleStiff(K.data());
        // K is added as GetEleStiff gives it, with no turning by GetEleLamda, so the elements must
        // already work in global axes.
        for (int i = 0; i < nf; ++i)
            for (int j = 0; j < nf; ++j)
                if (eq[i] >= 1 && eq[j] >= 1) system.K[(eq[i] - 1) * n + eq[j] - 1] += K[i * nf + j];
    }
    for (const auto& node : model.m_nodes)
        for (const auto& load : node->m_loads)
            for (int p = 0; p < model.m_nNodeFreeNum; ++p)
                if (load->m_nCase == 1 && node->m_nEq[p] >= 1) system.rhs[node->m_nEq[p] - 1] += load->m_fValue[p];
    return system;
}

std::vector<double> Displacements(CFemBase& model, const std::vector<int>& nodes) {
    const double one = 1.0;
    std::vector<double> u;
    if (!model.Out_Disp(&one)) return u;
    for (int k : nodes) {
        const CFemNode& node = *model.m_nodes[static_cast<std::size_t>(k - 1)];
        u.insert(u.end(), node.m_fDisp, node.m_fDisp + 6);
    }
    return u;
}

}  // namespace femtest
