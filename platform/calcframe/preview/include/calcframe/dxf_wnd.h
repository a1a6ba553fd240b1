#pragma once
// The drawing preview: a painted view that shows a drawing (not owned)
// with an optional field under it, zooms and pans, and reports mouse
// events to its owner with message 0x1680 (ui::kMsgPicked), wParam:
// 1 left button down, 2 right button down or Esc, 3 mouse moved while a
// pick runs, 5 double click.

#include <string_view>

#include <ui/painter.h>

#include "calcframe/dxf_render.h"
#include "calcframe/geo_types.h"

#include "calcframe_export.h"

class CChang;
class DXF;

// World ↔ pixel mapping of the preview (world y up, pixel y down).
class CFCoor {
public:
    double m_dScale = 1.0;  // pixels per drawing unit
    double m_dX0 = 0.0;     // world point at pixel (0, 0)
    double m_dY0 = 0.0;

    ui::PointF ToPixel(double x, double y) const { return {(x - m_dX0) * m_dScale, (m_dY0 - y) * m_dScale}; }
    CFPoint ToWorld(double px, double py) const {
        return {static_cast<float>(m_dX0 + px / m_dScale), static_cast<float>(m_dY0 - py / m_dScale), 0.0f};
    }
};

class CALCFRAME_EXPORT CDxfWnd : public ui::PaintedView {
public:
    CDxfWnd();
    ~CDxfWnd() override;

    // Creates the view as a child of the parent; 1, or 0 when it exists.
    int Create(const ui::Rect& rect, ui::Window* parent, int id = 1001);

    // What is shown: the drawing (not owned), a field drawn under it (not
    // owned), the background colour (0x00BBGGRR) and two switches: the field
    // and the world axes through the origin.
    const DXF* m_pDxf = nullptr;
    const CChang* m_pChang = nullptr;
    ui::Colour m_crBack = ui::RGB(255, 255, 255);
    int m_bShowField = 1;
    float m_fFieldScale = 1000.0f;  // field node positions × this (drawing units)
    int m_bShowAxis = 0;
    // Set while a pick runs: mouse moves are reported (code 3).
    int m_bPick = 0;
    // The last mouse point in pixels; pickers may move it (snapping).
    ui::Point m_ptMouse;
    CFCoor m_cCoor;

    void SetDxf(const DXF* dxf) { m_pDxf = dxf; }
    // The drawing's extents centred with a 5 % margin on each side.
    void All();
    // Zooms by 1.25 per notch (120) about the pixel point, which keeps the
    // world point under it.
    void MouseWheel(int delta, ui::Point at);
    // Pans by a tenth of the view.
    void Left();
    void Right();
    void Up();
    void Down();

    // The world point under the mouse (z 0) and the ID of the pickable
    // entity (> 0) whose extents lie within 4 pixels of it, else 0.
    int PickObject(float world[3]) const;

    // Drawing on top of the preview: kept until the next Refresh (a
    // repaint of the view's own), painted after the drawing.
    ui::Painter& Overlay() { return overlay_; }
    // Clears the overlay and repaints now.
    void Refresh();

    void OnPaint(ui::Painter& painter) override;
    void OnMouse(const ui::MouseEvent& event) override;
    void OnKey(const ui::KeyEvent& event) override;

protected:
    // A view showing the whole drawing shows it whole at its new size.
    void OnSize(ui::Size client) override;
    // Sends the owner message 0x1680 with the code and the value.
    void Report(int code, ui::LPARAM value = 0);
    // Painted over the background, under the drawing (nothing here).
    virtual void PaintUnder(ui::Painter& painter);
    // Paints a drawing in the current view, without a background fill.
    void PaintDrawing(ui::Painter& painter, const DXF& dxf) const;

private:
    void Pan(double fx, double fy);
    calcframe::RenderView View() const;

    ui::RecordingPainter overlay_;
    bool fitted_ = false;
    bool showingAll_ = false;  // All() and no zoom or pan since
};

// Creates the view over the page's placeholder control (hidden; the view
// takes its id and rectangle); 1, or 0 when the page, the view or the
// placeholder is missing.
CALCFRAME_EXPORT int CreateDxfWnd(ui::Window* page, CDxfWnd* wnd, int placeholderId, int style = 5);

// Measures multi-line marked-up text (calcframe/markup.h) in the font;
// draws it with its top-left corner at (x, y) in the colour when draw is 1.
// Its size in pixels.
CALCFRAME_EXPORT ui::Size Draw_Text_Ext(ui::Painter& painter, std::string_view text, const ui::Font& font, ui::Colour colour, int x,
                       int y, int draw);

namespace calcframe {
// Viewer mode: Show_DXF and Show_DXF1 open a modal dialog with a preview.
CALCFRAME_EXPORT void EnableDxfViewerMode();
}  // namespace calcframe
