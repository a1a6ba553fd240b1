#include "support/test_model.h"

#include <algorithm>
#include <memory>
#include <span>

#include "elemsolver/fem_messages.h"
#include "support/frame_beam.h"
#include "support/truss_bar.h"

namespace femtest {
namespace {

std::span<int> StoredNodeNumbers(CFemElement& element) {
    if (auto* bar = dynamic_cast<TrussBar*>(&element)) return bar->m_nodeNumbers;
    if (auto* beam = dynamic_cast<FrameBeam*>(&element)) return beam->m_nodeNumbers;
    return {};
}

}  // namespace

int TestModel::LoadElement(int count, std::FILE* file) {
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<CFemElement> element;
        switch (GetNextType(file)) {
            case kTrussBarType: element = std::make_unique<TrussBar>(); break;
            case kFrameBeamType: element = std::make_unique<FrameBeam>(); break;
            default: tell_js_msg(201, "类型错误在 TestModel::LoadElement "); return 0;
        }
        if (!element->LoadData(file)) return 0;
        m_elements.push_back(std::move(element));
    }
    return 1;
}

int TestModel::SetNodeInElement() {
    const int count = static_cast<int>(m_nodes.size());
    for (const auto& element : m_elements) {
        const std::span<int> numbers = StoredNodeNumbers(*element);
        if (std::any_of(numbers.begin(), numbers.end(), [count](int k) { return k < 1 || k > count; })) {
            tell_js_msg(201, "TestModel::SetNodeInElement 时单元节点编号超界!");
            return 0;
        }
        element->m_nodes.clear();
        for (int k : numbers) {
            CFemNode* node = m_nodes[static_cast<std::size_t>(k - 1)].get();
            element->m_nodes.push_back(node);
            if (std::find(node->m_elements.begin(), node->m_elements.end(), element.get()) == node->m_elements.end())
                node->m_elements.push_back(element.get());
        }
    }
    return 1;
}

}  // namespace femtest
