// The plane problem models: element factory, node binding and hinge
// treatment.

#include "elemsolver/fem_plane_models.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "calcframe/messages.h"
#include "elemsolver/fem_node.h"

namespace {

// Entry i is the framework freedom behind a node's local freedom i. The rotation lists below hold
// local positions, not these values: horizontal positions 1 and 2 stand for freedoms 3 and 4, and
// vertical position 2 for freedom 5.
constexpr int kHorizontalMap[3] = {2, 3, 4};
constexpr int kVerticalMap[3] = {0, 1, 5};
// Positions of the rotations among a node's three freedoms.
constexpr int kHorizontalRotations[] = {1, 2};
constexpr int kVerticalRotations[] = {2};

}  // namespace

CFemPlane2D::CFemPlane2D(PlaneModelKind kind, const char* name, const int freedomMap[3])
    : m_kind(kind), m_name(name) {
    m_nNodeFreeNum = 3;
    std::copy(freedomMap, freedomMap + 3, m_nFreedomMap);
}

CFemH2D::CFemH2D() : CFemPlane2D(PlaneModelKind::Horizontal, "CFemH2D", kHorizontalMap) {}

CFemV2D::CFemV2D() : CFemPlane2D(PlaneModelKind::Vertical, "CFemV2D", kVerticalMap) {}

// The lookup depends on the model kind as well as the element type. It can give null, which
// callers must test before using the family.
const PlaneElementFamily* CFemPlane2D::Family(CFemElement& element) const {
    return FindPlaneElement(m_kind, element.m_nType);
}

// Reads a type and then that element's own data, count times. An unknown type or a failed read
// ends the loop with 0, while elements already read remain in m_elements.
int CFemPlane2D::LoadElement(int count, std::FILE* file) {
    for (int i = 0; i < count; ++i) {
        const PlaneElementFamily* family = FindPlaneElement(m_kind, GetNextType(file));
        if (!family) {
            tell_error1(201, "类型错误在 %s::LoadElement ", m_name);
            return 0;
        }
        std::unique_ptr<CFemElement> element = family->make();
        if (!element->LoadData(file)) return 0;
        // An appended file numbers its nodes from 1 again, so its numbers are shifted past the
        // existing nodes: with 100 nodes before, 3 becomes 103. The references write directly into
        // the element.
        if (m_appending)
            for (int& number : family->nodeNumbers(*element)) number += static_cast<int>(m_nodesBefore);
        m_elements.push_back(std::move(element));
    }
    return 1;
}

// Turns node numbers into pointers in both directions. While appending, only the new elements are
// bound; otherwise all are bound afresh.
int CFemPlane2D::SetNodeInElement() {
    const int count = static_cast<int>(m_nodes.size());
    const std::size_t first = m_appending ? m_elementsBefore : 0;
    for (std::size_t e = first; e < m_elements.size(); ++e) {
        CFemElement& element = *m_elements[e];
        const PlaneElementFamily* family = Family(element);
        if (!family) continue;
        const std::span<int> numbers = family->nodeNumbers(element);
        // Numbers count from 1. All of an element's numbers are tested before its links are
        // touched, so a bad element keeps its old binding.
        if (std::any_of(numbers.begin(), numbers.end(), [count](int k) { return k < 1 || k > count; })) {
            tell_error1(201, "%s::SetNodeInElement 时单元节点编号超界!", m_name);
            return 0;
        }
        // The back links have to go before the list that leads to them is cleared, or former nodes
        // would still point to this element.
        for (CFemNode* node : element.m_nodes) std::erase(node->m_elements, &element);
        element.m_nodes.clear();
        for (int k : numbers) {
            CFemNode* node = m_nodes[static_cast<std::size_t>(k - 1)].get();
            element.m_nodes.push_back(node);
            // An element that names a node twice is entered in that node's list once, though its
            // own list keeps both entries.
            if (std::find(node->m_elements.begin(), node->m_elements.end(), &element) == node->m_elements.end())
                node->m_elements.push_back(&element);
        }
    }
    return 1;
}

// The two sizes must be taken before the base class adds anything, since LoadElement and
// SetNodeInElement use them as the border between old and new. The flag is reset on failure too.
int CFemPlane2D::LoadData(std::FILE* file) {
    m_appending = true;
    m_nodesBefore = m_nodes.size();
    m_elementsBefore = m_elements.size();
    const int result = CFemBase::LoadData(file);
    m_appending = false;
    return result;
}

// Undoes the restraints DealJiaoJie added, newest first, so that if a freedom was recorded twice
// its oldest state is the one that remains.
void CFemPlane2D::ReleaseHingeFixings() {
    for (auto it = m_hingeFixings.rbegin(); it != m_hingeFixings.rend(); ++it) {
        // Index and address must both still match, so a record whose node was removed or replaced
        // is dropped.
        if (it->node >= m_nodes.size() || m_nodes[it->node].get() != it->at) continue;
        CFemNode& node = *m_nodes[it->node];
        const auto p = static_cast<std::size_t>(it->position);
        // A restraint that is no longer fixed at zero was changed since, and that later change is
        // kept.
        if (node.m_nYueShu[p] != YUESHU_FIXED || node.m_fYueShu[p] != 0.0) continue;
        node.m_nYueShu[p] = it->kind;
        node.m_fYueShu[p] = it->value;
    }
    m_hingeFixings.clear();
}

// Fixes the rotations of every node at which no element keeps them, since nothing there would
// resist the turning. Its own earlier fixings are released first, so repeated calls start from the
// model's own restraints.
int CFemPlane2D::DealJiaoJie() {
    m_hingeTreatment = true;
    ReleaseHingeFixings();
    std::vector<char> kept(m_nodes.size(), 0);
    for (const auto& element : m_elements) {
        const PlaneElementFamily* family = Family(*element);
        if (!family || !family->keepsRotation) continue;
        const std::span<int> numbers = family->nodeNumbers(*element);
        // One element keeping the rotation is enough to spare the node. The range test is needed
        // because the numbers may not have been checked yet.
        for (std::size_t i = 0; i < numbers.size(); ++i)
            if (numbers[i] >= 1 && numbers[i] <= static_cast<int>(kept.size()) &&
                family->keepsRotation(*element, static_cast<int>(i)))
                kept[static_cast<std::size_t>(numbers[i] - 1)] = 1;
    }
    const std::span<const int> rotations = m_kind == PlaneModelKind::Horizontal
                                               ? std::span<const int>(kHorizontalRotations)
                                               : std::span<const int>(kVerticalRotations);
    for (std::size_t n = 0; n < m_nodes.size(); ++n) {
        if (kept[n]) continue;
        CFemNode& node = *m_nodes[n];
        for (int position : rotations) {
            const auto p = static_cast<std::size_t>(position);
            // The state is copied before AddYueShu overwrites it, and recorded only if that call
            // reports success.
            const HingeFixing before{n, &node, position, node.m_nYueShu[p], node.m_fYueShu[p]};
            if (node.AddYueShu(position, YUESHU_FIXED, 0.0)) m_hingeFixings.push_back(before);
        }
    }
    return 1;
}

// The records are dropped rather than released, because they refer to nodes of the model being
// cleared.
void CFemPlane2D::Clear() {
    m_hingeFixings.clear();
    m_hingeTreatment = false;
    CFemBase::Clear();
}

// Once hinge treatment has been requested it is repeated before each check, so it reflects the
// present nodes and elements.
int CFemPlane2D::CheckData() {
    if (m_hingeTreatment) DealJiaoJie();
    return CFemBase::CheckData();
}

// Expresses a single case as a combination: with three cases, case 1 gives the factors 0, 1, 0.
// Cases count from 0, and one out of range is refused before the factors change.
bool CFemPlane2D::SelectCase(int loadCase) {
    const int cases = GetLoadCaseNum();
    if (loadCase < 0 || loadCase >= cases) return false;
    m_drawFactors.assign(static_cast<std::size_t>(cases), 0.0);
    m_drawFactors[static_cast<std::size_t>(loadCase)] = 1.0;
    return Out_Disp(m_drawFactors.data()) != 0;
}
