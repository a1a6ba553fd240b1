#pragma once
// The model's elements read in one walk, for the walks of the preparation
// that follow it: the node graph of the renumbering and the skyline
// addresses. Each element keeps the model indices of its nodes (node number
// minus 1, as the nodes are numbered at the time of the walk) and the model
// node positions its own node freedoms take, so that its equation numbers
// can be read from a flat table of the nodes' numbers instead of through
// the element and node objects, which lie anywhere in memory.
//
// That table is read once the freedoms are numbered (ReadEquations); from
// then on ForEachEquation gives an element's equations as its own
// Get_ijk_fr does.

#include <memory_resource>
#include <span>
#include <vector>

class CFemBase;

class ElementNodeLists {
public:
    // Reads every element of the model in model order; the lists take
    // their memory from `memory`.
    explicit ElementNodeLists(CFemBase& model,
                              std::pmr::memory_resource* memory = std::pmr::get_default_resource());

    int ElementCount() const { return static_cast<int>(starts_.size()) - 1; }
    // Where the lists' memory comes from, for the work arrays built from them.
    std::pmr::memory_resource* Memory() const { return nodes_.get_allocator().resource(); }
    // The element's node indices; -1 for a node whose number lies outside
    // 1..node count. Super elements list no nodes.
    std::span<const int> Nodes(int element) const {
        const auto first = static_cast<std::size_t>(starts_[static_cast<std::size_t>(element)]);
        const auto end = static_cast<std::size_t>(starts_[static_cast<std::size_t>(element) + 1]);
        return std::span<const int>(nodes_).subspan(first, end - first);
    }
    // The model node position of each node freedom of the element (-1: none
    // of the model's), or an empty span for an element whose equations must
    // be read from the element itself: a super element, or one with a node
    // that is not the model's node at its index.
    std::span<const int> Positions(int element) const {
        const int map = maps_[static_cast<std::size_t>(element)];
        if (map < 0) return {};
        const auto first = static_cast<std::size_t>(mapStarts_[static_cast<std::size_t>(map)]);
        const auto end = static_cast<std::size_t>(mapStarts_[static_cast<std::size_t>(map) + 1]);
        return std::span<const int>(positions_).subspan(first, end - first);
    }

    // Element `element`'s equations read from the element itself, as many
    // as its Get_ijk_fr writes: the way for an element without positions.
    static void ReadFromElement(const CFemBase& model, int element, std::vector<int>& equations);

    // Takes the nodes' equation numbers into the table, after the numbering.
    void ReadEquations(const CFemBase& model);
    // f(e) for each equation of an element with positions, in the order and
    // with the values of the element's Get_ijk_fr (-1 for a freedom the
    // model's nodes lack), from the table.
    template <class F>
    void ForEachEquation(int element, F&& f) const {
        const std::span<const int> positions = Positions(element);
        for (const int node : Nodes(element)) {
            const int* numbered = equations_.data() + static_cast<std::size_t>(node) * freedoms_;
            for (const int p : positions) f(p >= 0 ? numbered[p] : -1);
        }
    }

private:
    std::pmr::vector<int> nodes_;      // element after element
    std::pmr::vector<int> starts_;     // element e is [starts_[e], starts_[e + 1])
    std::pmr::vector<int> maps_;       // per element: its position list, -1 for none
    std::pmr::vector<int> positions_;  // the distinct position lists, one after the other
    std::pmr::vector<int> mapStarts_;  // list k is [mapStarts_[k], mapStarts_[k + 1])
    std::pmr::vector<int> equations_;  // node index * freedoms_ + position -> equation
    int freedoms_ = 0;                 // the model's node freedoms
};
