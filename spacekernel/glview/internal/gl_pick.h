#pragma once
// The selection pass every GL view picks with: one process-wide selection
// buffer, the pass over a client rectangle, and the nearest hit record.

#include <cstdint>
#include <functional>

#include <ui/types.h>

#include "spacekernel/opengl_view.h"
#include "spacekernel/view_port.h"

namespace gl_pick {

inline constexpr std::uint32_t kNoName = 0xFFFFFFFFu;

// With the view's context current: the selection buffer cleared, the
// projection narrowed to `rect` (client pixels) and scissored, draw() run in
// GL_SELECT mode, the projection restored. The records stay valid until the
// next pick by any view.
IViewPort::SELECT_BUFFER PickInRect(const ui::Rect& rect, const std::function<void()>& draw);

// The hit record nearest the viewer (smallest minimum depth, the first of
// equals) among those `accept` takes; its last name, or kNoName.
template <typename Accept>
std::uint32_t NearestName(const IViewPort::SELECT_BUFFER& buffer, Accept accept) {
    if (buffer.hits <= 0 || !buffer.records) return kNoName;
    const std::uint32_t* record = buffer.records;
    const std::uint32_t* end = buffer.records + kSelectBufferSize;
    bool found = false;
    std::uint32_t bestDepth = 0, bestName = kNoName;
    for (int i = 0; i < buffer.hits && record + 3 <= end; ++i) {
        const std::uint32_t count = record[0];
        if (record + 3 + count > end) break;
        const std::uint32_t name = count > 0 ? record[2 + count] : kNoName;
        if (accept(name) && (!found || record[1] < bestDepth)) {
            found = true;
            bestDepth = record[1];
            bestName = name;
        }
        record += 3 + count;
    }
    return bestName;
}

}  // namespace gl_pick
