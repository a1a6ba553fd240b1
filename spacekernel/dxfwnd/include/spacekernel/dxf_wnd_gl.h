#pragma once
// CDxfWndGL: a child window showing an in-memory drawing (and a result
// field) in 3D. The drawing is recorded into display list base; a pick
// drawing, when set, into base + 1 with selection names. The user turns,
// pans and zooms with the mouse, picks with select enabled, and the parent
// hears of every left and right button event and every paint by message
// kDxfWndNotify (wParam the event, lParam x | y << 16).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glport/pick_names.h>
#include <ui/gl_view.h>

#include "spacekernel/camera.h"
#include "spacekernel/gl_background.h"
#include "spacekernel/legend.h"
#include "spacekernel/view_frame.h"
#include "spacekernel/view_port.h"

#include "spacekernel_export.h"

class CChang;
class DXF;
class ACAD_ENTITY;

inline constexpr unsigned kDxfWndNotify = 0x829;
// wParam of kDxfWndNotify.
enum DXFWND_EVENT : int {
    DXFWND_PAINTED = 0,
    DXFWND_LBUTTON_DOWN = 1,
    DXFWND_RBUTTON_DOWN = 2,
    DXFWND_MOUSE_MOVE = 3,
    DXFWND_LBUTTON_UP = 4,
    DXFWND_RBUTTON_UP = 6,
};

enum GLWND_PROJECT_TYPE : int { GLWND_PERSPECTIVE = 0, GLWND_PARALLEL = 1 };

// Mouse modes of the window.
enum DXFWND_MOUSE_MODE : int {
    DXFWND_IDLE = 0,
    DXFWND_PAN = 1,
    DXFWND_ROTATE = 2,
    DXFWND_ZOOM = 3,
    DXFWND_ZOOM_WINDOW_DRAG = 4,
    DXFWND_ZOOM_WINDOW_ARMED = 5,
    DXFWND_NO_PAINT = 8,  // set by a host; the next left press clears it
};

using SELECT_BUFFER_DXFWND = IViewPort::SELECT_BUFFER;

// A host's picture over the window: a registered image (ui::RegisterImage)
// drawn at its own size from the client's top left, before the window's
// other overlay layers.
struct CYqPic {
    std::string imageName;
    ui::Size size;
};

class SPACEKERNEL_EXPORT CDxfWndGL : public ui::GLView {
public:
    CDxfWndGL();
    ~CDxfWndGL() override;

    // The window over r in the parent, with context, scene, lists, tool bar
    // and first size: 1, 0 when the window or its GL context cannot be made,
    // -1 when the tool bar cannot be made.
    int Create(const ui::Rect& r, ui::Window* parent, int id);

    // null main: 0. Else stores both, rebuilds the lists, fits, repaints: 1.
    int ImportDXF(DXF* main, DXF* pick);
    void SetProjectMode(GLWND_PROJECT_TYPE type);
    void SetCameraPos(CAMERA_POSITION position);
    void RotateCamera(ui::Size s);
    void TranslateCamera(CGeoVector d);
    void ZoomCamera(ui::Size s);

    SELECT_BUFFER_DXFWND GetHitsInRect(const ui::Rect& r, int mode);
    // The nearest hit's selection name (>= 1), -1 without hits.
    int GetTopObjectID(SELECT_BUFFER_DXFWND buffer) const;
    // The pick drawing's entity of the last pick, null for none.
    const ACAD_ENTITY* GetPickedEntity() const;

    void EnableSelect() { m_bSelectEnabled = 1; }
    void DisableSelect() {
        m_bSelectEnabled = 0;
        m_nPickedID = -1;
    }

    // Slots of the window's scene.
    virtual int BuildListDxf();
    virtual void DrawScene(unsigned mode);
    virtual void KillScene() {}
    virtual void InitScene();
    virtual void FitToScene();
    virtual void MouseWheel(unsigned flags, short delta, ui::Point point);

    // Screen labels: texts at world points, drawn over the frame.
    void AddLabel(float x, float y, float z, const char* text);
    void DrawLabel(ui::Painter& painter);
    void ClearLabel();
    // The scene frame, painted again, as a 24-bit BMP file: 1, 0 without a
    // context or when the file cannot be written.
    int SaveToBmp(const std::string& path);
    // The axis tripod in the lower-left corner, turned with the view.
    void DrawAxis();

    C3dCamera& Camera() { return m_Camera; }
    CViewToolBar* ToolBar() { return m_pToolBar.get(); }

    static int m_nCount;  // live windows

    DXF* m_pDxf = nullptr;
    DXF* m_pPickDxf = nullptr;
    CChang* m_pChang = nullptr;
    CYqYuTuTuLi m_TuLi;  // the legend, drawn when m_bShowTuLi
    int m_bShowTuLi = 0;
    std::unique_ptr<CGLBackGround> m_pBackGround;  // made by Create
    int m_bShowBackGround = 0;
    unsigned long m_nBackColor = 0;  // 0x00BBGGRR
    int m_bSelectEnabled = 0;
    int m_bShowToolBar = 1;
    int m_nToolBarType = 0;  // 0: bar 20136, else 4398
    int m_bListsBuilt = 0;
    int m_nListBase = -1;
    int m_nBatch = 1;
    int m_nMouseMode = DXFWND_IDLE;
    ui::Window* m_pParent = nullptr;
    ui::Point m_BandStart;
    ui::Point m_BandEnd;  // also the previous mouse point
    float m_fRotateFactor = 0.5f;
    float m_fDragZoomFactor = 0.5f;
    float m_fZoomFactor = 0.05f;
    int m_nPickedID = -1;
    float m_fMaxX = 0, m_fMaxY = 0, m_fMaxZ = 0;
    float m_fMinX = 0, m_fMinY = 0, m_fMinZ = 0;
    const CYqPic* m_pPicture = nullptr;  // the host's, drawn on every paint

protected:
    void OnGLInit() override;
    void OnGLPaint() override;
    void OnGLResize(int width, int height) override;
    void OnGLMouse(const ui::MouseEvent& event) override;
    void OnPaint(ui::Painter& painter) override;
    void OnOverlay(ui::Painter& painter) override;
    void OnTimer(int id) override;
    void OnDestroying() override;

    void Notify(int event, ui::Point point);
    void DrawPicture(ui::Painter& painter) const;
    // On taking the focus (a click, Tab, a host's SetFocus): with other
    // windows alive (each its own context), this context made current and
    // the view reset to the client size.
    void OnSetFocus() override;
    // The twelve edges of the box, dashed grey: what is drawn while moving
    // with the simplified drawing on.
    static void DrawBox(float minX, float minY, float minZ, float maxX, float maxY, float maxZ);

    C3dCamera m_Camera;

private:
    void RegisterCommands();
    void ExportDxf();
    void ToggleSelect();

    std::unique_ptr<CViewToolBar> m_pToolBar;
    std::vector<std::unique_ptr<CYqScreenLabel>> m_aLabels;
    // The frame as the window zoom's press found it (BMP rows), shown
    // under the band while it is drawn.
    std::vector<std::uint8_t> m_Capture;
    int m_nCaptureWidth = 0, m_nCaptureHeight = 0;
    glport::PickNames m_PickNames;  // names of the pick drawing's list
    int m_nContextMade = 0;
};

// The window over the parent's child control `id` (its rectangle in the
// parent's client coordinates), then shown or hidden: 1.
SPACEKERNEL_EXPORT int CreateDxfWndGL(ui::Window* parent, CDxfWndGL* wnd, int id, int show);
// Moves the window onto the control's current rectangle and repaints: 1.
SPACEKERNEL_EXPORT int MoveDxfWndGL(ui::Window* parent, CDxfWndGL* wnd, int id);
