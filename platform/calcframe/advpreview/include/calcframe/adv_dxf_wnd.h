#pragma once
// The selecting preview: a drawing preview whose owner reads and writes its
// state directly (the drawing control). Entities of the shown drawing are
// picked by their 1-based place in it; drawings shown as background layers
// under it are never picked.
//
// Messages to the owner (0x1680, wParam the code, lParam the value):
// 1 left button down, 5 double click, 101 the selection changed, 102 a
// one-time multiple selection ended (lParam its command id), 103 an entity
// was hit (lParam its ID).
//
// Mouse modes (m_nMouseMode): 0 select, 1 pan by dragging, 2 zoom in and
// 3 zoom out about the clicked point, 4 zoom to a dragged window.

#include <cstdint>
#include <map>
#include <vector>

#include "calcframe/dxf_wnd.h"

#include "calcframe_export.h"

class CALCFRAME_EXPORT CAdvDxfWnd : public CDxfWnd {
public:
    // Key-state bits of the last mouse event (the window system's MK_ values).
    static constexpr unsigned kMkLButton = 0x01;
    static constexpr unsigned kMkRButton = 0x02;
    static constexpr unsigned kMkShift = 0x04;
    static constexpr unsigned kMkControl = 0x08;
    static constexpr unsigned kMkMButton = 0x10;

    enum class Cursor { Arrow, Hand, ZoomIn, ZoomOut, Cross };

    // An entity of the shown drawing: its ID (1-based place), its DXF kind
    // and its group (the entity ID current when it was drawn).
    struct SelEntity {
        int id = 0;
        int type = 0;
        int group = 0;
    };

    CAdvDxfWnd();
    ~CAdvDxfWnd() override;

    // State the owner reads and writes (the drawing shown is m_pDxf, the
    // background colour m_crBack).
    int m_b3D = 0;
    int m_nViewOption = 0;
    unsigned m_nKeyFlags = 0;  // of the last mouse event
    int m_nX = 0;              // pixel point of the last mouse event
    int m_nY = 0;
    int m_nMouseMode = 0;
    int m_nSubMode = 0;        // 1 while a drag of modes 1 and 4 runs
    std::int16_t m_bSingleSelect = 0;
    int m_nSelectMode = 0;
    int m_bSelectGroup = 0;
    // Group IDs when m_bSelectGroup is 1, else entity IDs.
    std::vector<int> m_aSelList;
    Cursor m_cursor = Cursor::Arrow;

    // The record of an entity ID of the shown drawing; ID 0 when there is
    // no such entity.
    SelEntity EntityRecord(int id) const;
    // The group of selection element i (the element itself in group mode);
    // -1 when i is outside the list.
    int SelectedGroup(int i) const;

    // Shows the drawing as background layer `layer` (null removes it).
    void SetDispDxf(const DXF* dxf, int layer);
    const DXF* GetDispDxf(int layer) const;

    void ClearSelList();
    // Selects the entity (its group in group mode); a single-select view
    // keeps it alone. Unknown IDs are ignored.
    void AddSelEnt(int id);
    void DelSelEnt(int id);
    // 1 when the entity (its group in group mode) is selected, else 0.
    std::int16_t IfEntSelected(int id) const;
    // Left clicks add entities until a right click or Enter, which sends
    // 102 with the command id and returns to mode 0.
    void BeginOneTimeMutipleSelect(int cmdId);
    bool InOneTimeSelect() const { return m_bOneTime; }

    // The entity within 4 pixels of the pixel point (the smallest whose
    // extents hold it), or 0.
    int HitEntity(ui::Point at) const;

    void OnMouse(const ui::MouseEvent& event) override;
    void OnKey(const ui::KeyEvent& event) override;
    // The drawing, then a dashed frame round every selected entity.
    void OnPaint(ui::Painter& painter) override;

protected:
    void PaintUnder(ui::Painter& painter) override;

private:
    int Key(int id) const;  // what the list holds for an entity
    void SelectClicked(int id);
    void EndOneTimeSelect();
    void ZoomToPixels(ui::Point a, ui::Point b);

    std::map<int, const DXF*> m_aDispDxf;
    bool m_bOneTime = false;
    int m_nOneTimeCmd = 0;
    ui::Point m_ptDrag;
};
