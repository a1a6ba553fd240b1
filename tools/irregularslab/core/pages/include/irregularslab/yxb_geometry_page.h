#pragma once
// "基本信息": the first tab of the slab's input page. Thickness and boundary
// corner count, the boundary's corners and edges, the openings and the
// current opening's corners; a chosen corner row marks its edge in the
// sketch; buttons for the mesh division and the quick coordinate input of
// the boundary and of the current opening.

#include <toolframe/tool_sub_page.h>

#include "irregularslab/yxb_list_grids.h"
#include "irregularslab/yxb_object_grids.h"

inline constexpr int kYxbGeometryTemplate = 913;
inline constexpr int kYxbMeshButtonId = 1012;
inline constexpr int kYxbBoundaryCoordsId = 1014;
inline constexpr int kYxbOpeningCoordsId = 1013;
inline constexpr int kYxbThicknessGridId = 1103;
inline constexpr int kYxbBoundaryGridId = 1104;
inline constexpr int kYxbOpeningsGridId = 1105;
inline constexpr int kYxbOpeningCornersGridId = 1106;

class CDlgYxbJiHe : public CToolSubPage {
public:
    CDlgYxbJiHe();

    bool OnInitDialog() override;
    // UpdateTable on the four grids.
    void RefreshGrids();
    // The refresh a grid's change asks for (0x1601, the grid in lParam).
    void OnGridChanged(ui::Window* grid);
    // A chosen row (0x1611): a corner row of the boundary or the current
    // opening becomes the sketch's selection and the page redraws (once:
    // the same row again changes nothing).
    void OnGridRow(int row, ui::Window* grid);
    void OnMeshButton();
    void OnBoundaryCoords();
    void OnOpeningCoords();

    CYxbData* m_pData = nullptr;  // set by the input page before creation
    CTabYxbBanHou m_thickness;
    CTabYxbBianJie m_boundary;
    CTabYxbKaiDong m_openings;
    CTabYxbDongJiao m_openingCorners;
};
