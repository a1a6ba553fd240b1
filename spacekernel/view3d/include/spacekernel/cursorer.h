#pragma once
// CYqCursorer: the pick-box cursor of the 3D views, a square or round box of
// half size 0..15 pixels in two colours of the library's colour index, as a
// 32 × 32 image with a mask and its hot spot at the box centre. The half
// size is also the views' object-snap size.

#include <cstdint>
#include <memory>
#include <vector>

#include "spacekernel_export.h"

struct CURSOR_STRUCTURE {
    std::uint32_t shape = 1;             // 0 square, otherwise round
    std::uint16_t size = 4;              // half size in pixels, 0..15
    std::uint16_t ringColourIndex = 15;  // 0..239
    std::uint16_t outerColourIndex = 0;  // 0..239
};

// A cursor for the windows: 0xAARRGGBB pixels row by row from the top, a
// mask (1 transparent) and the hot spot.
struct CursorImage {
    static constexpr int kSize = 32;
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint8_t> mask;
    int hotX = 0, hotY = 0;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * kSize + x)]; }
    bool Transparent(int x, int y) const { return mask[static_cast<std::size_t>(y * kSize + x)] != 0; }
};

// The colour of an index as three floats 0..1 (byte / 255): 0 is
// RGB(1, 1, 1), so that it is never the transparent black; 1..239 are the
// AutoCAD colours of those numbers. false (nothing written) above 239.
SPACEKERNEL_EXPORT bool GetColorByIndex(unsigned int index, float* rgb);

class SPACEKERNEL_EXPORT CYqCursorer {
public:
    CYqCursorer();
    CYqCursorer(const CYqCursorer& other);
    CYqCursorer& operator=(const CYqCursorer& other);
    virtual ~CYqCursorer();

    const CursorImage* GetCursor() const { return m_Cursor.get(); }
    const CURSOR_STRUCTURE* GetCursorStructure() const { return &m_Structure; }
    // false, nothing changed, for a size above 15 or a colour index above
    // 239; otherwise the structure and a new cursor, true.
    bool SetCursorStructure(const CURSOR_STRUCTURE& s);

private:
    CURSOR_STRUCTURE m_Structure;
    std::unique_ptr<CursorImage> m_Cursor;
};
