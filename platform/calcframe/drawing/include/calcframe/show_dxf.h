#pragma once
// Showing a drawing to the user. The programs install a viewer (a modal
// preview dialog); without one the drawing is written as show_<n>.dxf and
// show_<n>.png into the run's private temporary folder under the work path
// and an information line names them. Calculation code never blocks here
// unless a viewer was installed.

#include <functional>
#include <string>

#include "calcframe_export.h"

class CBase_SGT;
class CChang;
class DXF;

namespace calcframe {

// Shows the drawing (with an optional field under it); returns 1 when shown.
using DxfViewer = std::function<int(const DXF& dxf, const CChang* field)>;
// Installs the viewer (empty: back to writing files).
CALCFRAME_EXPORT void SetDxfViewer(DxfViewer viewer);
CALCFRAME_EXPORT bool HasDxfViewer();

// The run's private folder under G_strWorkPath (created once per work path
// with mkdtemp, mode 0700, ending with '/'); "" when the work path is empty
// or the folder cannot be made.
CALCFRAME_EXPORT std::string RunTempFolder();

}  // namespace calcframe

// 1 shown or written, 0 for a null drawing or when nothing could be written.
CALCFRAME_EXPORT int Show_DXF(DXF* dxf, int flag = 0, int reserved = 0);
// The canvas with the field: flag 0 draws the field's colour bands under the
// canvas (node positions × 1000, the drawing units of the callers), flag 1
// means the field is already drawn into the canvas.
CALCFRAME_EXPORT int Show_DXF1(CBase_SGT* canvas, CChang* field, int flag = 0, int reserved = 0);
