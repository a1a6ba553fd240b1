#pragma once
// One earth-pressure profile drawn as a diagram along the wall, and the
// elevation labels of its key points.

#include <string>

#include "earththrust/tuyali_data.h"

class CBase_SGT;

namespace earththrust {

// The component (0 e, 1 eH, 2 eV) of the profile as a diagram at (x, y);
// a width below −0.00001 draws it to the other side. The title, when
// given, goes under the diagram.
void DrawProfileDiagram(CBase_SGT* canvas, const TYLProfile& profile, double width, double factor, double x, double y,
                        double scale, int component, const std::string& title);
// "%.2f" of top − depth at each key point, textFactor·scale high,
// xFactor·scale beside x.
void DrawDepthLabels(CBase_SGT* canvas, const TYLProfile& profile, double textFactor, double top, double xFactor,
                     double x, double y, double scale);

}  // namespace earththrust
