#pragma once
// What every plate element class shares whatever its node count: the
// node-averaged results and the single-precision load maxima.
#include <cstddef>

#include "elemsolver/fem_element.h"
#include "elemsolver/fem_node.h"

namespace elemsolver::plates {

constexpr int kMostNodeValues = 32;  // four nodes of eight values (flat shells)

// For each node i of self, the mean over the node's attached elements for
// which valuesOf(e, buffer) returns true (buffer: e's values node-major, nv
// per node, at most kMostNodeValues) of e's values at its first node with
// the same number (its node 0 when none has); self's own values at a node
// where no element counts (node lists not filled, as in a model read from
// a file).
template <class ValuesOf>
void AverageAtNodes(const CFemElement& self, int nv, const double* own, ValuesOf&& valuesOf, double* out) {
    // Each neighbour's values are taken once: a neighbour across an edge is
    // met at two of self's nodes, and taking them is the whole cost. Past
    // kRemembered neighbours the values are taken afresh each time.
    struct Taken {
        const CFemElement* element;
        bool counts;
        double values[kMostNodeValues];
    };
    constexpr int kRemembered = 16;
    Taken taken[kRemembered];
    int takenCount = 0;
    double other[kMostNodeValues];
    auto valuesAt = [&](CFemElement* e) -> const double* {
        for (int t = 0; t < takenCount; ++t)
            if (taken[t].element == e) return taken[t].counts ? taken[t].values : nullptr;
        if (takenCount == kRemembered) return valuesOf(e, other) ? other : nullptr;
        Taken& slot = taken[takenCount++];
        slot.element = e;
        slot.counts = valuesOf(e, slot.values);
        return slot.counts ? slot.values : nullptr;
    };
    for (std::size_t i = 0; i < self.m_nodes.size(); ++i) {
        const CFemNode* node = self.m_nodes[i];
        double sum[kMostNodeValues] = {};
        int count = 0;
        for (CFemElement* e : node->m_elements) {
            const double* values = own;
            if (e != &self) {
                values = valuesAt(e);
                if (!values) continue;
            }
            ++count;
            std::size_t j = 0;
            for (std::size_t k = 0; k < e->m_nodes.size(); ++k)
                if (e->m_nodes[k]->m_nNum == node->m_nNum) {
                    j = k;
                    break;
                }
            for (int c = 0; c < nv; ++c) sum[c] += values[static_cast<std::size_t>(nv) * j + c];
        }
        for (int c = 0; c < nv; ++c) {
            const std::size_t at = static_cast<std::size_t>(nv) * i + c;
            out[at] = count ? sum[c] / count : own[at];
        }
    }
}

// The element as class Element with its node coordinates, or null (its
// loads then give nothing).
template <class Element>
Element* PlateCoordinates(CFemElement* element, double* x, double* y) {
    auto* plate = dynamic_cast<Element*>(element);
    if (plate) plate->GetNodeXY(x, y);
    return plate;
}

// Raises largest to |value| rounded to single precision when strictly
// larger.
void KeepLarger(double& largest, double value);
// Largest |q| of the element's area loads and |q1|, |q2| of its line loads
// of the two tags; largest |P| of its point loads of the tag.
double LargestAreaOrLineLoad(const CFemElement& element, int areaTag, int lineTag);
double LargestPointLoad(const CFemElement& element, int pointTag);

}  // namespace elemsolver::plates
