// CFem3D: element factory, node binding, hinge treatment and the crossing
// beams' check.

#include "elemsolver/fem_3d.h"

#include <algorithm>
#include <memory>
#include <span>

#include "calcframe/messages.h"
#include "calcframe/typed_format.h"
#include "elemsolver/beam_crossings.h"
#include "elemsolver/ele_beam3d.h"
#include "elemsolver/ele_shell_qua4_thick.h"
#include "elemsolver/ele_shell_tri3_thick.h"
#include "elemsolver/ele_super3d.h"
#include "elemsolver/fem_node.h"
#include "winport/message_box.h"

namespace {

// The stored node numbers of the element kinds that are bound to nodes.
std::span<int> NodeNumbers(CFemElement& element) {
    // The span views the element's own array, so it must not outlive the element. The casts rely
    // on m_nType matching the real class. Other kinds give an empty span, which SetNodeInElement
    // takes as the sign to skip them.
    switch (element.m_nType) {
    case CEleBeam3D::kType: return static_cast<CEleBeam3D&>(element).m_nNodeNum;
    case CEleShellTri3Thick::kType: return static_cast<CEleShellTri3Thick&>(element).m_nNodeNum;
    case CEleShellQua4Thick::kType: return static_cast<CEleShellQua4Thick&>(element).m_nNodeNum;
    default: return {};
    }
}

std::unique_ptr<CFemElement> MakeElement(int tag) {
    switch (tag) {
    case CEleBeam3D::kType: return std::make_unique<CEleBeam3D>();
    case CEleShellTri3Thick::kType: return std::make_unique<CEleShellTri3Thick>();
    case CEleShellQua4Thick::kType: return std::make_unique<CEleShellQua4Thick>();
    case FEM_TYPE_SUPER_ELEMENT: return std::make_unique<CEleSuper3D>();
    default: return nullptr;
    }
}

// The warning lists at most this many crossings, which keeps the message box readable on a model
// with many of them.
constexpr int kListedCrossings = 19;

}  // namespace

CFem3D::CFem3D() {
    m_nNodeFreeNum = 6;
    for (int k = 0; k < 6; ++k) m_nFreedomMap[k] = k;
}

int CFem3D::LoadElement(int count, std::FILE* file) {
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<CFemElement> element = MakeElement(GetNextType(file));
        if (!element) {
            tell_error1(201, "类型错误在 CFem3D::LoadElement ");
            return 0;
        }
        // A record joins m_elements after it has loaded completely. On a failure the half-read
        // element is destroyed, but those read before it stay in the model.
        if (!element->LoadData(file)) return 0;
        m_elements.push_back(std::move(element));
    }
    return 1;
}

int CFem3D::SetNodeInElement() {
    const int count = static_cast<int>(m_nodes.size());
    for (const auto& elementPtr : m_elements) {
        CFemElement& element = *elementPtr;
        const std::span<int> numbers = NodeNumbers(element);
        if (numbers.empty()) continue;
        // All numbers of an element are checked before its binding changes, so a bad element keeps
        // its former nodes. Elements earlier in the list are already rebound by then.
        if (std::any_of(numbers.begin(), numbers.end(), [count](int k) { return k < 1 || k > count; })) {
            tell_error1(201, "CFem3D::SetNodeInElement 时单元节点编号超界!");
            return 0;
        }
        // The element is first taken off its former nodes, so binding again after the numbers
        // changed leaves no stale entry behind.
        for (CFemNode* node : element.m_nodes) std::erase(node->m_elements, &element);
        element.m_nodes.clear();
        for (int k : numbers) {
            CFemNode* node = m_nodes[static_cast<std::size_t>(k - 1)].get();
            // The element's node list keeps the order and any repetition of its numbers, while the
            // node lists the element once. Numbers 4, 4, 5, 6 give four node pointers but a single
            // entry at node 4.
            element.m_nodes.push_back(node);
            if (std::find(node->m_elements.begin(), node->m_elements.end(), &element) == node->m_elements.end())
                node->m_elements.push_back(&element);
        }
    }
    return 1;
}

void CFem3D::ReleaseHingeFixings() {
    // Undone in reverse order, so the last change made is the first taken back.
    for (auto it = m_hingeFixings.rbegin(); it != m_hingeFixings.rend(); ++it) {
        // The index is checked first, then the stored address is compared without being
        // dereferenced, since the node it pointed to may be gone. A record whose node was removed
        // or replaced is dropped.
        if (it->node >= m_nodes.size() || m_nodes[it->node].get() != it->at) continue;
        CFemNode& node = *m_nodes[it->node];
        const auto p = static_cast<std::size_t>(it->position);
        // A support that is no longer fixed at zero was changed after the hinge treatment, and
        // that later setting is kept.
        if (node.m_nYueShu[p] != YUESHU_FIXED || node.m_fYueShu[p] != 0.0) continue;
        node.m_nYueShu[p] = it->kind;
        node.m_fYueShu[p] = it->value;
    }
    m_hingeFixings.clear();
}

int CFem3D::DealJiaoJie() {
    // Must come first: otherwise the supports recorded below would be the fixings of the previous
    // call, and the original ones would be lost.
    ReleaseHingeFixings();
    for (std::size_t n = 0; n < m_nodes.size(); ++n) {
        CFemNode& node = *m_nodes[n];
        const int number = static_cast<int>(n) + 1;
        // One rigid holder is enough. A node without elements has none, so its rotations are fixed
        // as well.
        const bool rigid = std::any_of(node.m_elements.begin(), node.m_elements.end(), [number](CFemElement* e) {
            switch (e->m_nType) {
            case CEleShellTri3Thick::kType:
            case CEleShellQua4Thick::kType:
            case FEM_TYPE_SUPER_ELEMENT: return true;
            case CEleBeam3D::kType: {
                const auto& beam = static_cast<const CEleBeam3D&>(*e);
                // The end is found by comparing stored one-based numbers; a zero release flag
                // means that the end is held. Both ends are tested because the node may be either
                // of them.
                return (beam.m_nNodeNum[0] == number && !beam.m_nRelease[0]) ||
                       (beam.m_nNodeNum[1] == number && !beam.m_nRelease[1]);
            }
            default: return false;
            }
        });
        if (rigid) continue;
        for (int position = 3; position < 6; ++position) {
            const auto p = static_cast<std::size_t>(position);
            // The old support is copied before AddYueShu can overwrite it, and it is recorded only
            // when AddYueShu reports success, so that a later release undoes just what was done
            // here.
            const HingeFixing before{n, &node, position, node.m_nYueShu[p], node.m_fYueShu[p]};
            if (node.AddYueShu(position, YUESHU_FIXED, 0.0)) m_hingeFixings.push_back(before);
        }
    }
    return 1;
}

void CFem3D::Clear() {
    // The records hold indices and addresses of the nodes about to go, so there is nothing to
    // restore.
    m_hingeFixings.clear();
    CFemBase::Clear();
}

std::string CFem3D::CrossingWarning() {
    std::vector<elemsolver::BeamSegment> beams;
    for (const auto& element : m_elements) {
        // Beams not yet bound to two nodes are passed over, so SetNodeInElement has to run before
        // this check can see them.
        if (element->m_nType != CEleBeam3D::kType || element->m_nodes.size() < 2) continue;
        const CFemNode& a = *element->m_nodes[0];
        const CFemNode& b = *element->m_nodes[1];
        beams.push_back({element->m_nNum, CFPoint(static_cast<float>(a.m_x), static_cast<float>(a.m_y),
                                                  static_cast<float>(a.m_z)),
                         CFPoint(static_cast<float>(b.m_x), static_cast<float>(b.m_y), static_cast<float>(b.m_z))});
    }
    const std::vector<elemsolver::BeamCrossing> crossings =
        elemsolver::FindBeamCrossings(beams, static_cast<float>(m_fCoordTol));
    if (crossings.empty()) return {};
    std::string text = "警告：\n    两杆件相交而未在交点断开，请判断是否计算模型有错误 !\n";
    for (std::size_t i = 0; i < crossings.size() && i < kListedCrossings; ++i) {
        const elemsolver::BeamCrossing& c = crossings[i];
        // The crossing gives positions in the local beams list, which leaves out other element
        // kinds; the element number shown to the user is taken from there.
        text += calcframe::FormatTyped("      杆件%d与杆件%d交点坐标:(%.2f %.2f %.2f)\n", beams[c.first].number,
                                       beams[c.second].number, double(c.at.x), double(c.at.y), double(c.at.z));
    }
    text += "      如果确实为模型错误，请利用“简图线断线功能”将这两条线在交点打断!";
    text += "\n\n是否继续计算 ?";
    return text;
}

int CFem3D::CheckData() {
    // The question about crossings comes up only for a model that passes the base check, and a
    // model without crossings goes on without asking.
    if (!CFemBase::CheckData()) return 0;
    const std::string warning = CrossingWarning();
    if (warning.empty()) return 1;
    return winport::MessageBox(nullptr, warning, "提示", winport::MB_YESNO) == winport::IDYES ? 1 : 0;
}
