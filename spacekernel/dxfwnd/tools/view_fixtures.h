#pragma once
// The drawings the 3D view's tests and dxfview3d show: a caisson-like
// section with a unit cube of pickable faces standing on it, and a member
// file of two boxes (one transparent), lines and points around x 1000...1010.

#include <memory>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>

#include "spacekernel/gl_wnd.h"

namespace view_fixtures {

// The cube's faces carry entity IDs 1...6 in this order: front (y = 3),
// back, left, right, bottom, top; the cube spans x 4.5...5.5, y 3...4,
// z 0...1.
inline constexpr float kCubeMin[3] = {4.5f, 3.0f, 0.0f};

std::unique_ptr<CBase_SGT> SectionDrawing();
std::vector<std::unique_ptr<CYq3DGouJian>> Members();

// The files' bytes as written now.
std::string SectionDxfBytes();
std::string MembersFileBytes();

}  // namespace view_fixtures
