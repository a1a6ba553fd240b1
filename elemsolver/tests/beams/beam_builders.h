#pragma once
// Loads attached to an element in the beam tests.

#include <cstdint>
#include <memory>

#include "elemsolver/fem_element.h"

namespace femtest {

template <class LoadT>
LoadT& AddLoad(CFemElement& element, int loadCase = 1) {
    auto load = std::make_unique<LoadT>();
    load->m_nCase = static_cast<std::int16_t>(loadCase);
    LoadT& added = *load;
    element.m_loads.push_back(std::move(load));
    return added;
}

}  // namespace femtest
