#pragma once
// CYqOpenGLView: the OpenGL window of the 3D member document. It shows the
// document through its camera, lets the user pan, rotate, zoom, zoom to a
// window, fit, take the eight standard views and switch projection, and
// implements IViewPort for the members and commands: picking by member id,
// screen and world points, snapping and the three work planes. It also
// keeps the running command's state with a stack of interrupted ones and
// writes the frame and driver dumps.
//
// Hosts construct the view (there is no run-time class to create it by
// name), attach a document through m_pDataBase and derive their own views,
// overriding the drawing and command hooks. The view owns its work planes,
// cursorer, selected list and stack items; not the document, the transform
// matrix or the current work.

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <calcframe/geo_types.h>
#include <ui/gl_view.h>

#include "spacekernel/camera.h"
#include "spacekernel/pixel_format.h"
#include "spacekernel/view_port.h"
#include "spacekernel/view_support.h"
#include "spacekernel/work_planes.h"

#include "spacekernel_export.h"

class CGouJian3D;
class CYqBox3D;
class CYqCursorer;
class CYqMatrix44;

enum HAND_ACTION : int {
    HAND_NONE = 0,
    HAND_MOVE = 1,
    HAND_ROTATE = 2,
    HAND_ZOOM = 3,
    HAND_ZOOM_WINDOW = 4,       // armed: the next left press starts the band
    HAND_ZOOM_WINDOW_DRAG = 5,  // the band is being dragged
};

// The view's object-snap mode; 0 takes points as they are.
enum SNAP_TYPE : int { SNAP_NONE = 0 };

// The whole selection buffer every view picks into (32-bit entries).
inline constexpr int kSelectBufferSize = 65535;

// The bytes of a 24-bit BMP file of the rows (bottom row first, blue,
// green, red, each padded to stride).
SPACEKERNEL_EXPORT std::string BmpFileBytes(const std::vector<std::uint8_t>& rows, int width, int height,
                                            int stride);

class SPACEKERNEL_EXPORT CYqOpenGLView : public ui::GLView, public IViewPort {
public:
    using SelectedList = std::list<CGouJian3D*>;

    // Whether a command is enabled and checked, for menus and tool bars.
    struct CommandUpdate {
        bool enabled = true;
        bool checked = false;
    };

    CYqOpenGLView();
    ~CYqOpenGLView() override;
    CYqOpenGLView(const CYqOpenGLView&) = delete;
    CYqOpenGLView& operator=(const CYqOpenGLView&) = delete;

    // IViewPort. The hot member is the highlighted one; the highlight colour
    // is the user colour of points, the selection colour that of lines.
    CYqViewColours GetViewColours() const override;
    void InvalidateViewPort() override;
    ui::Window* GetWindow() override { return this; }
    void UnProjectScreenPoint(int x, int y, double depth, CGeoVertex& out) override;
    void ProjectWorldPoint(const CGeoVertex& p, double& sx, double& sy, double& sz) override;
    VIEW_PORT_VIEW_TYPE GetViewPortViewType() override;
    void GetViewPortNormal(CGeoVector& out) override;
    int GetSnapSize() override;
    SELECT_BUFFER GetHitsInRect(const ui::Rect& rect, int mode) override;
    CGouJian3D* GetTopObject(SELECT_BUFFER buffer) override;
    CGouJian3D* GetTopObjectByType(SELECT_BUFFER buffer, std::uint8_t type) override;
    bool IsOnAnyObject(SELECT_BUFFER buffer) override;
    float GetGridSize() override;
    void GetWorldPointAfterSnap(const GET_SNAP_IN& in, GET_SNAP_OUT& out) override;
    bool ProjectScreenPointOnPlane(int x, int y, CGeoVector& normal, double d, CGeoVertex& out) override;
    bool ProjectScreenPointOnLine(int x, int y, const CGeoVertex& p, const CGeoVector& dir,
                                  CGeoVertex& out) override;
    // The base view keeps its hot and editable members as they are.
    void SetHotObject(CGouJian3D*) override {}
    void SetEditableObject(CGouJian3D*) override {}
    CGouJian3D* GetHotObject() override { return nullptr; }
    CGouJian3D* GetTopObject(SELECT_BUFFER buffer, int type) {
        return GetTopObjectByType(buffer, static_cast<std::uint8_t>(type));
    }

    // Hooks for derived views.
    virtual void ClearWork(int) {}
    virtual void DoWork(CDtWork3D* work);
    // Recompiles the render and selection lists from the document.
    virtual int BuildListDxf();
    virtual void DrawScene(unsigned mode, int unused);
    // The running command's rubber bands.
    virtual void DrawFromCommander() {}
    virtual void DrawAxis();
    // Painter overlays after the GL frame.
    virtual void DrawDC(ui::Painter&) {}

    void SetClearColor();
    void SetCurColor(float r, float g, float b);
    void SetLineWidth(float w);
    void SetPointWidth(float w);
    void SetTransformMatrix(const CYqMatrix44* m);
    void GetUserColorLines(float& r, float& g, float& b) const;
    void GetUserColorPoints(float& r, float& g, float& b) const;

    C3dCamera* GetCamera() { return &m_Camera; }
    void SetCamera(const C3dCamera& camera) { m_Camera = camera; }
    void FitToScene(const CYqBox3D& box);
    void RotateCamera(ui::Size d);
    void TranslateCamera(CGeoVector v);
    void ZoomCamera(ui::Size d);
    void MouseWheel(short delta, ui::Point point);

    int GetHandAction() const { return m_nHandAction; }
    CPlanes* GetWorkPlanes() { return m_pWorkPlanes.get(); }
    CYqCursorer* GetCursorer() { return m_pCursorer.get(); }
    int GetSnapType() const { return m_nSnapType; }

    // The 24 view commands (ids of view_resources.h) run through
    // ui::Window::SendCommand; this answers their update state.
    CommandUpdate QueryCommand(int id) const;
    // The pixel format chosen at creation (1-based among the surface's
    // configurations), 0 when none could be set.
    int GetPixelFormat() const { return m_nPixelFormat; }

    // Command state.
    void PushViewStack();
    // 0 with `item` untouched when the stack is empty.
    int PopViewStack(COperStackItem_3D& item);
    void SwitchState(COperStackItem_3D item, ui::WPARAM wParam);
    virtual bool IsStockObject(CDtWork3D*) { return false; }
    bool IsBusy() const { return m_nState == 1; }
    void ReSetToInitialState(int n);
    void RevokeCurCmd(int n);
    void ClearSelectedList();
    std::size_t ViewStackDepth() const { return m_ViewStack.size(); }

    // Output. ReadPixels fills `buffer` with the viewport's rows bottom-up
    // in blue, green, red order, each padded to `stride`; 0 without a context.
    int ReadPixels(std::vector<std::uint8_t>& buffer, int& width, int& height, int& stride);
    int ReadAndWriteToBmp(const std::string& path);
    // 0 when the file cannot be opened.
    int WritePfdToTxt(const std::string& path, const PIXELFORMATDESCRIPTOR* pfd, int format);
    // 0 without a context or when the file cannot be opened.
    int WriteExtInfoToFile(const std::string& path);
    bool IsExtEnable(const char* name);

    // Command state (derived views set them).
    CDtWork3D* m_pCurWork = nullptr;
    unsigned m_nMessage = 0;
    int m_nState = 0;
    int m_nSubState = 0;
    int m_nResetWord = 0;
    CFPoint m_Points[COperStackItem_3D::kMaxPoints];
    short m_nPointCount = 0;
    float m_CurPoint[3] = {0, 0, 0};
    float m_PointOffset[3] = {0, 0, 0};
    unsigned char m_bFlag = 255;
    std::vector<unsigned char> m_Bytes;
    int m_nExtraWord = 0;

    float m_fClearColor[3] = {1, 1, 1};
    float m_fUserColorPoints[3] = {1, 0, 0};
    float m_fUserColorLines[3] = {0, 1, 0};
    float m_fPointSize = 5.0f;
    float m_fLineWidth = 2.0f;
    float m_fSpareColour1[3] = {0, 0, 0};
    float m_fSpareColour2[3] = {0, 0, 0};
    CGouJian3D* m_pHotObject = nullptr;
    CGouJian3D* m_pEditableObject = nullptr;
    std::unique_ptr<SelectedList> m_pSelectedList;  // made by derived views

protected:
    void OnGLInit() override;
    void OnGLPaint() override;
    void OnGLResize(int width, int height) override;
    void OnOverlay(ui::Painter& painter) override;
    void OnGLMouse(const ui::MouseEvent& event) override;
    void OnTimer(int id) override;
    void OnDestroying() override;

private:
    void RegisterCommands();
    void StepMove(int dx, int dy);
    void StepRotate(const CGeoVector& axis);
    void OnMouseMove(ui::Point point);
    void OnLeftDown(ui::Point point);
    void OnLeftUp(ui::Point point);
    void GetPointAfterFixing(int x, int y, bool fixX, bool fixY, bool fixZ, const CGeoVertex& ref,
                             CGeoVertex& out);
    // The pick ray of a client pixel from the eye.
    void PickRay(int x, int y, CGeoVertex& start, CGeoVector& dir);

    int m_bListsBuilt = 0;
    int m_nListBase = -1;
    std::list<COperStackItem_3D> m_ViewStack;
    int m_nHandAction = HAND_NONE;
    ui::Point m_PressPoint;
    ui::Point m_LastPoint;
    C3dCamera m_Camera;
    std::unique_ptr<CPlanes> m_pWorkPlanes;
    int m_nSnapType = SNAP_NONE;
    std::unique_ptr<CYqCursorer> m_pCursorer;
    const CYqMatrix44* m_pTransform = nullptr;
    int m_nPixelFormat = 0;
    // The frame read at the zoom-window press, drawn back while the band moves.
    std::vector<std::uint8_t> m_Capture;
    int m_nCaptureWidth = 0;
    int m_nCaptureHeight = 0;
};
