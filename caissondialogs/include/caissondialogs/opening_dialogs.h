#pragma once
// The opening dialogs: the opening sizes (edit or select mode), the
// arrangement of a wall's holes with a drawing of them, and the vertical
// holes of one face.

#include <memory>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_wnd.h>
#include <gravitymodel/wall_opens.h>
#include <ui/dialog.h>

#include "caissondialogs/opening_tables.h"

namespace gravitymodel {
class CGRQWChenXiang_JuXing;
}

// "孔洞参数": the list of opening sizes beside a drawing of the selected one.
class CDlgKongDongCanShu : public ui::Dialog {
public:
    static constexpr int kEditMode = 1;
    static constexpr int kSelectMode = 0;

    explicit CDlgKongDongCanShu(ui::Window* owner = nullptr);
    bool OnInitDialog() override;
    // The selected size drawn (nothing for a position beyond the list).
    void Draw();
    const CBase_SGT* Drawing() const { return m_pDrawing.get(); }

    std::vector<gravitymodel::CGRQWCXOpen> m_Sizes;
    int m_nMode = kEditMode;
    int m_nSel = 0;
    CKongDongChiCunTable m_table;
    CDxfWnd m_dxfWnd;

private:
    void DeleteSelected();

    std::unique_ptr<CBase_SGT> m_pDrawing;
};

// "孔洞设置": the clear distances and sizes of one face's vertical holes,
// on copies that the caller takes back on OK.
class CDlgKongDongSheZhi : public ui::Dialog {
public:
    explicit CDlgKongDongSheZhi(ui::Window* owner = nullptr);
    bool OnInitDialog() override;

    std::vector<gravitymodel::CGRQWCXOpen> m_Sizes;
    std::vector<double> m_Gaps;
    std::vector<int> m_SizeIndices;
    CCaptionTable m_table;
};

// "孔洞排列参数": a wall's faces and their holes, edited in place, with the
// wall's openings drawn on the caisson's elevation.
class CDlgKongDongPaiLie : public ui::Dialog {
public:
    CDlgKongDongPaiLie(gravitymodel::CGRQWWallOpens* opens, gravitymodel::CGRQWChenXiang_JuXing* caisson, int code,
                       int wall, ui::Window* owner = nullptr);
    bool OnInitDialog() override;
    void Draw();
    const CBase_SGT* Drawing() const { return m_pDrawing.get(); }
    // The position handed to the caisson's opening drawing: across for the
    // front wall and a longitudinal partition (the middle of the front wall,
    // of the partition's cell row), along for a transverse partition (the
    // middle of its cell column).
    double WallPosition() const;

    gravitymodel::CGRQWWallOpens* m_pOpens;
    gravitymodel::CGRQWChenXiang_JuXing* m_pChenXiang;
    int m_nCode;
    int m_nWall;
    CKongDongPaiLieTable m_table;
    CDxfWnd m_dxfWnd;

private:
    void EditFace(int row);

    std::unique_ptr<CBase_SGT> m_pDrawing;
};
