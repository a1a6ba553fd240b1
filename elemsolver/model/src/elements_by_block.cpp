#include "elements_by_block.h"

#include <algorithm>
#include <utility>

namespace elemsolver {
namespace {

// The equations an element lists: as many as its positions give, or as
// its own Get_ijk_fr writes at most.
std::size_t EquationCount(const CFemBase& model, const ElementNodeLists& lists, int j) {
    const std::size_t positions = lists.Positions(j).size();
    if (positions > 0) return lists.Nodes(j).size() * positions;
    return static_cast<std::size_t>(std::max(model.m_elements[static_cast<std::size_t>(j)]->GetNumFreedom(), 1));
}

std::size_t TotalEquations(const CFemBase& model, const ElementNodeLists& lists) {
    std::size_t total = 0;
    for (int j = 0; j < lists.ElementCount(); ++j) total += EquationCount(model, lists, j);
    return total;
}

// The bytes the lists take, about (every element listed in two blocks at most).
std::size_t ListBytes(const CFemBase& model, const ElementNodeLists& lists, std::size_t equations) {
    const auto elements = static_cast<std::size_t>(lists.ElementCount());
    return sizeof(int) * (equations + 3 * elements + static_cast<std::size_t>(model.m_nBlockNum) + 2);
}

}  // namespace

template <class Block>
void ElementsByBlock::ForEachBlockOf(const int* bounds, int blocks, std::size_t j, Block&& block) {
    const auto numbered = [&](int e) { return e > bounds[0] && e <= bounds[blocks]; };
    const auto blockOf = [&](int e) {
        return static_cast<int>(std::lower_bound(bounds + 1, bounds + blocks + 1, e) - bounds);
    };
    // Most elements lie in one block: the one of their first equation.
    const int* first = equations_.data() + starts_[j];
    const int* last = equations_.data() + starts_[j + 1];
    const int* firstNumbered = std::find_if(first, last, numbered);
    if (firstNumbered == last) return;
    const int only = blockOf(*firstNumbered);
    if (std::all_of(firstNumbered, last,
                    [&](int e) { return !numbered(e) || (e > bounds[only - 1] && e <= bounds[only]); })) {
        block(only);
        return;
    }
    touched_.clear();
    for (const int* e = firstNumbered; e != last; ++e)
        if (numbered(*e)) touched_.push_back(blockOf(*e));
    std::sort(touched_.begin(), touched_.end());
    touched_.erase(std::unique(touched_.begin(), touched_.end()), touched_.end());
    for (const int k : touched_) block(k);
}

ElementsByBlock::ElementsByBlock(const CFemBase& model, const ElementNodeLists& lists)
    : ElementsByBlock(model, lists, TotalEquations(model, lists)) {}

ElementsByBlock::ElementsByBlock(const CFemBase& model, const ElementNodeLists& lists, std::size_t equations)
    : arena_(ListBytes(model, lists, equations)),
      equations_(arena_.Memory()),
      starts_(arena_.Memory()),
      elements_(arena_.Memory()),
      blockStarts_(arena_.Memory()) {
    const int blocks = model.m_nBlockNum;
    const int* bounds = model.m_blockBounds.data();
    const int count = lists.ElementCount();
    equations_.reserve(equations);
    starts_.reserve(static_cast<std::size_t>(count) + 1);
    starts_.push_back(0);
    blockStarts_.assign(static_cast<std::size_t>(blocks) + 1, 0);
    std::vector<int> own;
    for (int j = 0; j < count; ++j) {
        // A diagonal element is assembled apart from the lists: it has none.
        if (lists.Positions(j).empty() && !model.m_elements[static_cast<std::size_t>(j)]->IsDiagonalStiff()) {
            ElementNodeLists::ReadFromElement(model, j, own);
            equations_.insert(equations_.end(), own.begin(), own.end());
        } else {
            lists.ForEachEquation(j, [this](int e) { equations_.push_back(e); });
        }
        starts_.push_back(static_cast<int>(equations_.size()));
        ForEachBlockOf(bounds, blocks, static_cast<std::size_t>(j),
                       [&](int k) { ++blockStarts_[static_cast<std::size_t>(k)]; });
    }
    // blockStarts_[k] counts block k's elements; as running sums it becomes
    // where each block's list starts, and once the lists are filled, where
    // each ends (where the next starts).
    int sum = 0;
    for (int& at : blockStarts_) sum += std::exchange(at, sum);
    elements_.resize(static_cast<std::size_t>(sum));
    for (int j = 0; j < count; ++j)
        ForEachBlockOf(bounds, blocks, static_cast<std::size_t>(j), [&](int k) {
            elements_[static_cast<std::size_t>(blockStarts_[static_cast<std::size_t>(k)]++)] = j;
        });
}

}  // namespace elemsolver
