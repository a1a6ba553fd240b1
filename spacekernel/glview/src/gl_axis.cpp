/*
 * Draws a small three-armed axis symbol in the lower-left corner of the viewport, turned by the
 * caller's angles. It replaces both matrices with its own and puts them back, leaving GL_MODELVIEW
 * as the current mode. Colour and matrix mode are not restored here, so the caller saves the
 * attributes it needs.
 */
#include "gl_axis.h"

#include <utility>

#include <glport/frame.h>
#include <glport/immediate.h>
#include <glport/matrix.h>

#include "spacekernel/shx_text_gl.h"
#include "spacekernel/view_font.h"

namespace gl_axis {

void DrawTripod(double width, double height, double aboutX, double aboutY, double aboutZ, const float colour[3]) {
    const double w = width, h = height > 0 ? height : 1;
    const bool wide = h < w;
    glport::MatrixMode(GL_PROJECTION);
    glport::PushMatrix();
    glport::LoadIdentity();
    // The shorter side spans 100 units, so the symbol keeps its proportions: 800 by 400 gives x
    // from -100 to 100 and places the origin at (-93, -43), 7 units from both edges.
    if (wide) glport::Ortho(-50 * w / h, 50 * w / h, -50, 50, -14, 14);
    else glport::Ortho(-50, 50, -50 * h / w, 50 * h / w, -14, 14);
    glport::MatrixMode(GL_MODELVIEW);
    glport::PushMatrix();
    glport::LoadIdentity();
    if (wide) glport::Translated(7 - 50 * w / h, -43, 0);
    else glport::Translated(-43, 7 - 50 * h / w, 0);
    glport::Rotated(aboutX, 1, 0, 0);
    glport::Rotated(aboutY, 0, 1, 0);
    glport::Rotated(aboutZ, 0, 0, 1);
    glport::Color3f(colour[0], colour[1], colour[2]);
    const double tips[3][3] = {{7, 0, 0}, {0, 7, 0}, {0, 0, 7}};
    glport::Begin(GL_LINES);
    for (const auto& tip : tips) {
        glport::Vertex3d(0, 0, 0);
        glport::Vertex3d(tip[0], tip[1], tip[2]);
    }
    glport::End();
    const ViewFont labels{"Times New Roman", 24, 500};
    const char* names[3] = {"x", "z", "y"};
    for (int i = 0; i < 3; ++i) {
        glport::PushMatrix();
        glport::Translated(tips[i][0], tips[i][1], tips[i][2]);
        DrawTextDCToBMP(0, 0, names[i], &labels, 1);
        glport::PopMatrix();
    }
    glport::PopMatrix();
    glport::MatrixMode(GL_PROJECTION);
    glport::PopMatrix();
    glport::MatrixMode(GL_MODELVIEW);
}

}  // namespace gl_axis
