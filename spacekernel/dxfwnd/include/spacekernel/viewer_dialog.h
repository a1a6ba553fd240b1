#pragma once
// Show_Dxf3D_OGL: a drawing and a result field in a modal, resizable 3D
// viewer dialog whose DXF window fills the client area. The dialog keeps
// its last size for the next show within the process.

#include "spacekernel_export.h"

class CChang;
class DXF;

// Template and placeholder ids of the viewer: the low 16 bits of the
// numbers 2010028 and 2010027 the resources were first given.
inline constexpr int kViewerDialogId = 43948;
inline constexpr int kViewerPlaceholderId = 43947;

// Runs the viewer without a parent (a null drawing shows an empty scene): 1.
SPACEKERNEL_EXPORT int Show_Dxf3D_OGL(DXF* dxf, CChang* field);
