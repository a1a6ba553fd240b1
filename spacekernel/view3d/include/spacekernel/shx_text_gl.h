#pragma once
// Painter text: shape-font strokes into a painter's text array, and flat
// text rendered into a one-bit bitmap put on screen with Bitmap.
//
// The stroke routines walk the GBK bytes of a text (TextToFontBytes): with
// a big font, a byte ≥ 0xA1 followed by another ≥ 0xA1 is one double-byte
// glyph; each pen-down move appends two records, the old and the new pen
// position. A shape step (dx, dy) moves the pen by
// (dx·kx·cos a + dy·ky·sin a, dx·kx·sin a + dy·k·cos a), k = height /
// character height, kx = k × width factor, ky = −k when upright is 1.

#include <string>
#include <vector>

#include <calcframe/shx.h>

#include "spacekernel/dxf_painter_gl.h"
#include "spacekernel/view_font.h"

#include "spacekernel_export.h"

// Western font only; 0 when its tables are not loaded.
SPACEKERNEL_EXPORT int DrawShxText(const CShx* font, float x, float y, float z, const char* s, float height,
                                   float angle, float width, int upright, const float* colour,
                                   GLVertexC3V3Array& out);
// Mixed single- and double-byte text; 0 when the Western or the big font's
// tables are not loaded.
SPACEKERNEL_EXPORT int DrawShxTextHZ(const CShx* font, float x, float y, float z, const char* s, float height,
                                     float angle, float width, int upright, const float* colour,
                                     GLVertexC3V3Array& out);
// One shape (the offset of its name in shapes); the pen (x, y) moves on.
SPACEKERNEL_EXPORT int DrawShxTextOne(const std::vector<unsigned char>& shapes, int offset, float& x, float& y,
                                      float z, float m11, float m12, float m21, float m22, const float* colour,
                                      GLVertexC3V3Array& out);

// The text in the font (null: the default font, 16-pixel "Arial") in the
// current raster colour, its lower-left corner at the raster position
// (x, y). Transparent or not, the bitmap has no background: uncovered bits
// are 0 and Bitmap leaves their pixels alone.
SPACEKERNEL_EXPORT void DrawTextDCToBMP(int x, int y, const char* text, const ViewFont* font, int transparent);
