#pragma once
// An arena on large pages for the short-lived work arrays of one step of a
// calculation (the preparation's lists and graph, the blocked assembly's
// element lists).

#include <cstddef>
#include <memory_resource>
#include <optional>

#include <winport/large_memory.h>

namespace elemsolver {

// Work arrays of about `bytes` take an arena over large pages when they
// fill a good part of one (256 KiB and more) and come to no more than
// `most` (any size when not given); otherwise they stay on the C heap. In
// memory the heap has given back to the system each 4 KiB page costs a
// fault on its first touch, and the large-page resource keeps its last page
// mapped for the next arena.
class WorkArena {
public:
    static constexpr std::size_t kFromBytes = std::size_t{256} << 10;

    WorkArena(std::size_t bytes, std::size_t most = static_cast<std::size_t>(-1)) {
        if (bytes >= kFromBytes && bytes <= most) arena_.emplace(bytes, winport::LargePageResource());
    }
    WorkArena(const WorkArena&) = delete;
    WorkArena& operator=(const WorkArena&) = delete;

    std::pmr::memory_resource* Memory() { return arena_ ? &*arena_ : std::pmr::get_default_resource(); }

private:
    std::optional<std::pmr::monotonic_buffer_resource> arena_;
};

}  // namespace elemsolver
