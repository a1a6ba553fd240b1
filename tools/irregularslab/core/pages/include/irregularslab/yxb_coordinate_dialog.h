#pragma once
// "坐标快速输入": the corners of one region typed as a start point and two
// number sequences, shown at once, on a full copy of the slab data that the
// dialog owns; the real data changes only when the caller takes the edited
// coordinate input back after IDOK.

#include <functional>
#include <memory>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_wnd.h>
#include <ui/dialog.h>

#include "irregularslab/yxb_display_grids.h"

inline constexpr int kYxbCoordinateDialogTemplate = 132;
inline constexpr int kYxbCoordinateGridId = 1103;
inline constexpr int kYxbCoordinateSwitchesId = 1104;
inline constexpr int kYxbCoordinateViewId = 1000;
inline constexpr int kYxbRelativePictureId = 1016;  // bitmap 160
inline constexpr int kYxbPolarPictureId = 1015;     // bitmap 161

class CDlgYxbZuoBiao : public ui::Dialog {
public:
    explicit CDlgYxbZuoBiao(ui::Window* parent = nullptr);
    ~CDlgYxbZuoBiao() override;

    bool OnInitDialog() override;
    // Closes with IDOK when the sequences pass their check; otherwise shows
    // the check's message (301) and stays open.
    void OnOK() override;
    // The copy's sketch without corner numbers, the edited region thick.
    void RedrawSketch();
    // The explanation of the current input mode shown, the other hidden.
    void ShowModePicture();

    CYxbData m_data;                      // the caller's copy
    CYxbZuoBiao* m_pZuoBiao = nullptr;    // edited, inside the copy
    CYxbQuYu* m_pQuYu = nullptr;          // its region, inside the copy
    CTabYxbZuoBiao m_coordTable;
    CTabYxbJianTuXianShi m_switchTable;
    CDxfWnd m_view;
    std::unique_ptr<CBase_SGT> m_pCanvas;
};

// The coordinate buttons of the geometry page for polygon `polygon` (0 the
// boundary, i the opening i): the corners written into the coordinate
// input of the data and of a full copy, the dialog on the copy (selection
// cleared); IDOK takes the copy's coordinate input back and rebuilds the
// region's corners from it. The dialog's result; 0 (nothing done) for a
// polygon the data does not hold.
int RunYxbCoordinateInput(CYxbData* data, int polygon, ui::Window* parent);
// The same for the region `regionOf` finds in a slab data object (in the
// data and in the copy alike); 0 when it finds none in the data.
int RunYxbRegionInput(CYxbData* data, const std::function<CYxbQuYu*(CYxbData&)>& regionOf, ui::Window* parent);
