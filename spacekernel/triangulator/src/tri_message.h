#pragma once
// Definition of CTriangulator::tri_message for the core's sources.

#include "frame_services.h"
#include "tricore/triangulator.h"

namespace tricore {

template <class... Args>
void CTriangulator::tri_message(int level, const char* format, const Args&... args) {
    show_message(level, frame::format(format, args...));
}

// The address of a record as the trace dumps print it ("x%lx").
inline unsigned long record_address(const void* record) {
    return static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(record));
}

}  // namespace tricore
