// A contour field as triangles coloured by value in twenty levels.

#include <algorithm>
#include <cmath>

#include <calcframe/cad_color.h>
#include <glport/immediate.h>
#include <glport/state.h>

#include "dxf_painter_context.h"

namespace spacekernel::view3d {

// Level 1 (the maximum) … 20 (the minimum); a field of one value is all
// level 1.
int ChangLevel(double value, double max, double range) {
    // Written as a negation so that a NaN range also ends here, as does the negative range of a
    // field without nodes.
    if (!(range > 0)) return 1;
    // With max = 10 and range = 10, the value 5 gives 1 - trunc(-9.5) = 10, and the minimum 0
    // gives 1 + 19 = 20.
    const double m = 1.0 - std::trunc(-19.0 * (max - value) / range);
    return static_cast<int>(std::clamp(m, 1.0, 20.0));
}

}  // namespace spacekernel::view3d

int CDxfPainterGL::DrawChang(GLenum, CChang* field) {
    if (!field) return 0;
    glport::PushAttrib(GL_ENABLE_BIT);
    glport::Enable(GL_DEPTH_TEST);
    glport::Disable(GL_BLEND);
    const int slot = field->m_nSelect;
    double max = -1e30, min = 1e30;
    // The range covers every node, including those that no triangle uses.
    for (const CChangNode& node : field->m_aNode) {
        max = std::max(max, double(node.Value(slot)));
        min = std::min(min, double(node.Value(slot)));
    }
    const double range = max - min;
    const int nodes = static_cast<int>(field->m_aNode.size());
    const double scale = field->m_fVertFactor;
    for (const CChangTri& tri : field->m_aTri) {
        const int* n = tri.m_nNode;
        // Node numbers start at 1. A triangle that names a node outside the array is skipped and
        // the rest are still drawn.
        if (n[0] < 1 || n[1] < 1 || n[2] < 1 || n[0] > nodes || n[1] > nodes || n[2] > nodes) continue;
        glport::Begin(GL_TRIANGLES);
        for (int k = 0; k < 3; ++k) {
            const CChangNode& node = field->m_aNode[static_cast<std::size_t>(n[k] - 1)];
            int r = 0, g = 0, b = 0;
            // Levels map to colour indices in steps of ten, from 10 at the maximum to 200 at the
            // minimum.
            Get_AcadRGB(10 * spacekernel::view3d::ChangLevel(node.Value(slot), max, range), r, g, b);
            glport::Color3f(r / 255.0f, g / 255.0f, b / 255.0f);
            // Only z takes the extra factor, so heights can be stretched without changing the
            // plan.
            glport::Vertex3d(node.x() * 1000.0, node.y() * 1000.0, node.z() * scale * 1000.0);
        }
        glport::End();
    }
    glport::PopAttrib();
    return 1;
}
