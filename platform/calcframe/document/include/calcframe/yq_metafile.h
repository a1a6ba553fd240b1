#pragma once
// CYqMetaFile: a Windows metafile read into a drawing, for the previews
// (CDxfWnd shows it as any drawing) and for pictures rendered again as PNG.
// Read: the placeable or standard header; poly-lines, polygons,
// poly-polygons, rectangles, ellipses, arcs, pies, chords, MoveTo/LineTo,
// pens, brushes, fonts, window origin and extent, TextOut and ExtTextOut
// (drawn with the shape fonts). Other records are skipped. Drawing units
// are mm with y up: the picture covers (0, −height)…(width, 0).

#include <string>
#include <string_view>

#include "calcframe/dxf.h"

#include "calcframe_export.h"

class CALCFRAME_EXPORT CYqMetaFile : public DXF {
public:
    // Empties the drawing; width and height become 0.
    void Clear();
    // 1 when read (width and height > 0), else 0 with width and height −1
    // and an empty drawing.
    int LoadData(const std::string& path);
    int LoadBytes(std::string_view bytes);

    // The picture's window in drawing units.
    CFRect GetFrame() const;

    double m_dWidth = 0;   // mm, ≤ 0 when nothing was read
    double m_dHeight = 0;
};
