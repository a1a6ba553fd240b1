#pragma once
// The section illustration of an input page: a "WMF" resource of the module
// read from memory (no file) into the picture and shown on white.

#include <string_view>

#include <calcframe/dxf_wnd.h>
#include <calcframe/yq_metafile.h>

namespace sectionkit {

// Clears the picture, reads the named resource into it (an empty name or a
// missing resource leaves it empty) and shows it zoomed to its extents.
// 1 when a picture was read, else 0.
int ShowSectionPicture(CDxfWnd& view, CYqMetaFile& picture, std::string_view resourceName);

}  // namespace sectionkit
