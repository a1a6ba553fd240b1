#pragma once
// The axis tripod the GL views draw in the lower-left corner of their
// client area: three lines of length 7 on an orthographic frame 100 units
// high (or wide, when the client is taller than wide), labelled "x", "z"
// and "y" at the ends of its x, y and z lines, as the host programs show them.

namespace gl_axis {

// With the view's context current, both matrices kept: the tripod of a
// client of width × height pixels, turned by `aboutX`, then `aboutY`, then
// `aboutZ` degrees, in the given colour (attributes are the caller's).
void DrawTripod(double width, double height, double aboutX, double aboutY, double aboutZ, const float colour[3]);

}  // namespace gl_axis
