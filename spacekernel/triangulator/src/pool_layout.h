#pragma once
// Address arithmetic inside pool blocks.

#include "tricore/handles.h"

namespace tricore {

inline Word* align_up(Word* address, int alignBytes) {
    const Word a = reinterpret_cast<Word>(address);
    const Word align = static_cast<Word>(alignBytes);
    return reinterpret_cast<Word*>((a + align - 1) / align * align);
}

// The first item of a block: the first aligned address after the link word.
inline Word* first_item(Word* block, int alignBytes) { return align_up(block + 1, alignBytes); }

}  // namespace tricore
