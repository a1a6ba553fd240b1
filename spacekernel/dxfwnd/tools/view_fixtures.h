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

// The cube spans x 4.5...5.5, y 3...4, z 0...1; face k (entity ID k) is the
// one standard view k (CAMERA_POSITION k) looks at: 1 the face x = 5.5,
// 2 x = 4.5, 3 the top, 4 the bottom, 5 y = 4, 6 y = 3.
inline constexpr float kCubeMin[3] = {4.5f, 3.0f, 0.0f};

std::unique_ptr<CBase_SGT> SectionDrawing();
std::vector<std::unique_ptr<CYq3DGouJian>> Members();

// The files' bytes as written now.
std::string SectionDxfBytes();
std::string MembersFileBytes();

}  // namespace view_fixtures
