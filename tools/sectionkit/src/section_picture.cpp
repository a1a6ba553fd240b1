// The section illustration from the module's resources.

#include "sectionkit/section_picture.h"

#include <calcframe/resources.h>

namespace sectionkit {

// Loads an embedded illustration into the caller's picture and shows it; the view then points at
// that picture, which must outlive its use there.
int ShowSectionPicture(CDxfWnd& view, CYqMetaFile& picture, std::string_view resourceName) {
    picture.Clear();
    int read = 0;
    if (!resourceName.empty())
        if (const auto bytes = calcframe::FindResourceData("WMF", resourceName))
            read = picture.LoadBytes(*bytes) == 1 ? 1 : 0;
    // Drops anything a refused load left, so 0 goes with an empty picture.
    if (read == 0) picture.Clear();
    view.m_crBack = ui::RGB(255, 255, 255);
    view.SetDxf(&picture);
    view.All();
    view.Invalidate();
    return read;
}

}  // namespace sectionkit
