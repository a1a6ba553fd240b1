/*
 * Shows one 3D object by compiling its Draw into a single display list and replaying that list in
 * DrawScene. BuildListDxf must succeed before anything appears, and must run again when the
 * object's drawing changes. The object's extents frame the camera and also give the box drawn in
 * place of the list during camera moves, if simplifying is on and selection is off.
 */
#include "spacekernel/object_wnd.h"

#include <glport/lists.h>
#include <glport/matrix.h>
#include <glport/selection.h>
#include <glport/state.h>

#include "spacekernel/dxf_painter_gl.h"

int C3DObjectWnd::BuildListDxf() {
    if (!m_pObject || !MakeCurrent()) return 0;
    // Frees the previous list, so rebuilding does not pile up lists.
    if (m_bListsBuilt) glport::DeleteLists(GLuint(m_nListBase), 1);
    m_nListBase = int(glport::GenLists(1));
    glport::NewList(GLuint(m_nListBase), GL_COMPILE);
    glport::InitNames();
    glport::PushAttrib(GL_ENABLE_BIT);
    m_pObject->Draw();
    glport::PopAttrib();
    glport::EndList();
    m_bListsBuilt = 1;
    return 1;
}

void C3DObjectWnd::FitToScene() {
    if (!m_pObject) return;
    const CYq3DObjectBase& o = *m_pObject;
    m_Camera.FitBounds(o.m_fMinX, o.m_fMinY, o.m_fMinZ, o.m_fMaxX, o.m_fMaxY, o.m_fMaxZ);
}

void C3DObjectWnd::DrawScene(unsigned) {
    if (!m_pObject || !m_bListsBuilt) return;
    glport::PushMatrix();
    // Arming or dragging a zoom window leaves the camera still, so neither counts as moving.
    const bool moving = m_nMouseMode != DXFWND_IDLE && m_nMouseMode != DXFWND_ZOOM_WINDOW_DRAG &&
                        m_nMouseMode != DXFWND_ZOOM_WINDOW_ARMED;
    if (G_cPainterGLOption.m_nSimplifyWhileMoving && moving && !m_bSelectEnabled) {
        const CYq3DObjectBase& o = *m_pObject;
        DrawBox(o.m_fMinX, o.m_fMinY, o.m_fMinZ, o.m_fMaxX, o.m_fMaxY, o.m_fMaxZ);
    } else {
        glport::CallList(GLuint(m_nListBase));
    }
    glport::PopMatrix();
}
