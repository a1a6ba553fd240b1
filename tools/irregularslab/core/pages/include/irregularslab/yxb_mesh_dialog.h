#pragma once
// "划分单元": the element length of the slab's mesh in a modal dialog that
// refuses a length the slab's edges and line loads cannot take.

#include <ui/dialog.h>

#include "irregularslab/yxb_object_grids.h"

inline constexpr int kYxbMeshDialogTemplate = 921;
inline constexpr int kYxbMeshGridId = 1103;

class CDlgYxbHuaFen : public ui::Dialog {
public:
    explicit CDlgYxbHuaFen(CYxbData* data, ui::Window* parent = nullptr);

    bool OnInitDialog() override;
    // Closes with IDOK when the data's mesh check passes; otherwise shows its
    // message (301) and stays open.
    void OnOK() override;

    CYxbData* m_pData;  // not owned; the grid edits its element length in place
    CTabYxbDanYuan m_table;
};

// The mesh button of the geometry page: the dialog on the data; OK divides
// every edge into ceil(length / element length) pieces, any other end puts
// the element length back. The dialog's result (0 without data).
int RunYxbMeshDivision(CYxbData* data, ui::Window* parent);
