#pragma once
// The GL views' frame read back and put back: the viewport's pixels as BMP
// rows (bottom-up, blue, green, red, each padded to a stride of 4 bytes),
// and such rows drawn over the viewport (the frozen frame a zoom band is
// drawn over).

#include <cstdint>
#include <vector>

namespace gl_frame {

// With the view's context current: the viewport's pixels.
void ReadViewport(std::vector<std::uint8_t>& rows, int& width, int& height, int& stride);
// With the view's context current: the rows over the viewport from its
// lower-left corner, with depth test, texturing, lighting and blending off
// and both matrices kept. Nothing for no rows.
void DrawOverViewport(const std::vector<std::uint8_t>& rows, int width, int height);

}  // namespace gl_frame
