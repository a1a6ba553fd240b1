#pragma once
// C3DObjectWnd: a DXF window showing one host object in place of a drawing.

#include "spacekernel/dxf_wnd_gl.h"

// What a host object gives the window: a draw call that issues its GL
// commands, and its box.
class SPACEKERNEL_EXPORT CYq3DObjectBase {
public:
    virtual ~CYq3DObjectBase() = default;
    virtual void Draw() = 0;

    float m_fMaxX = 0, m_fMaxY = 0, m_fMaxZ = 0;
    float m_fMinX = 0, m_fMinY = 0, m_fMinZ = 0;
};

class SPACEKERNEL_EXPORT C3DObjectWnd : public CDxfWndGL {
public:
    C3DObjectWnd() = default;
    ~C3DObjectWnd() override = default;

    // 0 without an object; else its draw call in the first list: 1.
    int BuildListDxf() override;
    void DrawScene(unsigned mode) override;
    void FitToScene() override;

    CYq3DObjectBase* m_pObject = nullptr;  // the host's
};
