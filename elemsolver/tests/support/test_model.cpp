/*
 * Keeps a table from type tag to element kind, which supplies both the factory for loading and the
 * access to stored node numbers for binding. Loading fills the model's element list; binding then
 * turns the numbers into node pointers and enters each element in its nodes' own lists, so nodes
 * and elements must be loaded before it.
 */
#include "support/test_model.h"

#include <algorithm>
#include <map>

#include "elemsolver/ele_beam_v2d.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/fem_node.h"
#include "support/truss_bar.h"

namespace femtest {
namespace {

std::map<int, ElementKind>& Registry() {
    // Built on first call, so registrations made during static initialization of other test files
    // find the table ready, whatever the order.
    static std::map<int, ElementKind> kinds = {
        {kTrussBarType,
         {[]() -> std::unique_ptr<CFemElement> { return std::make_unique<TrussBar>(); },
          [](CFemElement& e) { return std::span<int>(static_cast<TrussBar&>(e).m_nodeNumbers); }}},
        {CEleBeamV2D::kType,
         {[]() -> std::unique_ptr<CFemElement> { return std::make_unique<CEleBeamV2D>(); },
          [](CFemElement& e) { return std::span<int>(static_cast<CEleBeamV2D&>(e).m_nNodeNum); }}},
    };
    return kinds;
}

}  // namespace

bool RegisterElementKind(int tag, ElementKind kind) {
    Registry()[tag] = kind;
    return true;
}

int TestModel::LoadElement(int count, std::FILE* file) {
    for (int i = 0; i < count; ++i) {
        const auto kind = Registry().find(GetNextType(file));
        if (kind == Registry().end()) {
            tell_js_msg(201, "类型错误在 TestModel::LoadElement ");
            return 0;
        }
        std::unique_ptr<CFemElement> element = kind->second.make();
        if (!element->LoadData(file)) return 0;
        // Elements read before a failing record stay in the model.
        m_elements.push_back(std::move(element));
    }
    return 1;
}

int TestModel::SetNodeInElement() {
    const int count = static_cast<int>(m_nodes.size());
    for (const auto& element : m_elements) {
        const auto kind = Registry().find(element->m_nType);
        const std::span<int> numbers = kind != Registry().end() ? kind->second.nodeNumbers(*element) : std::span<int>();
        // All numbers of an element are checked before its links change, but elements bound
        // earlier in the loop stay bound on failure.
        if (numbers.empty() ||
            std::any_of(numbers.begin(), numbers.end(), [count](int k) { return k < 1 || k > count; })) {
            tell_js_msg(201, "TestModel::SetNodeInElement 时单元节点编号超界!");
            return 0;
        }
        element->m_nodes.clear();
        for (int k : numbers) {
            CFemNode* node = m_nodes[static_cast<std::size_t>(k - 1)].get();
            element->m_nodes.push_back(node);
            // An element is listed once per node even if it names the node twice or binding runs
            // again.
            if (std::find(node->m_elements.begin(), node->m_elements.end(), element.get()) == node->m_elements.end())
                node->m_elements.push_back(element.get());
        }
    }
    return 1;
}

}  // namespace femtest
