#pragma once
// The camera moves both GL views make from a drag: turning about the
// look-at point, shifting eye and look-at point together, and zooming.

#include "spacekernel/camera.h"

namespace gl_camera {

// Turns the camera about its look-at point: pitch up by `pitch`, yaw back
// by `yaw` degrees (a drag's pixels times the view's factor).
void Turn(C3dCamera& camera, double pitch, double yaw);
// Moves eye and look-at point by −d and sets the camera, on a fresh
// model-view matrix when the view's context is current.
void Shift(C3dCamera& camera, CGeoVector d, bool contextCurrent);
// Perspective: the focal length grows by `step` times half itself, held to
// 1 … the far plane. Parallel: the field of view likewise, held to
// 0 … 180°, and the view reset (the caller makes its context current).
// `step` is a drag's pixels times the view's factor.
void Zoom(C3dCamera& camera, double step);

}  // namespace gl_camera
