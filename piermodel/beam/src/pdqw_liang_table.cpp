// The beam table.

#include "piermodel/pdqw_liang_table.h"

#include <string>
#include <vector>

#include <ui/messages.h>

#include "piermodel/option_arrays.h"

namespace {
// Upper limit for the section sizes, in millimetres as they are stored.
constexpr double kLargestSectionSize = 1e7;
constexpr const char* kShapeCaption = "截面类型";
}  // namespace

// Rebuilds the whole table each time, since the rows present depend on the flags, the direction
// and the shape. Without a beam it stays empty and still returns 1.
int CPDQWLiangTable::ReSetCellData() {
    m_nCountFlag = 0;
    ClearEasyTable();
    int positions[] = {0, 120, 100, -1};
    LieWid2LiePos(positions);
    IniEasyTable(3, 0, positions, static_cast<const char* const*>(nullptr));
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    m_nHangNum = 0;
    if (!m_pLiang) return 1;
    CPDQWLiang& beam = *m_pLiang;
    CPDQWSection_L& s = beam.sect;

    int row = 0;
    // Moves on to a new row, so each helper calls it first and then puts its cell on the same row.
    auto caption = [this, &row](const std::string& text) { AddText(++row, 1, "%s", text); };
    auto check = [&](const char* text, int* value) {
        caption(text);
        CETCell* cell = AddCheck(row, 2, value);
        cell->AddReact(4, 0, 0, 0);
        return cell;
    };
    auto metres = [&](const char* text, double* value) {
        caption(text);
        CETCell* cell = AddDouble(row, 2, value, "%.0f");
        // The cell edits metres but shows millimetres: 0.25 appears as 250. The section sizes
        // below are stored in millimetres and need no factor.
        cell->SetDisplayFactor(1000);
        return cell;
    };
    auto size = [&](const char* text, double* value) {
        caption(text);
        CETCell* cell = AddDouble(row, 2, value, "%.0f");
        cell->SetLimit(0, kLargestSectionSize);
        return cell;
    };
    const bool upright = m_nFangXiang == 0;

    if (m_bPiLiang) {
        CETCell* cell = check("是否修改搁置长度", &m_bXiuGaiGZCD);
        if (!m_bEnable) cell->SetState(2);
    }
    // With m_bPiLiang set, each group of rows shows only while its check box is ticked; otherwise
    // all groups show.
    if (!m_bPiLiang || m_bXiuGaiGZCD) {
        // In the upright layout the upper row is the beam's end and the lower its start, so LE
        // comes before LS.
        CETCell* first = upright ? metres("上搁置长度(mm)", &beam.LE) : metres("左搁置长度(mm)", &beam.LS);
        CETCell* second = upright ? metres("下搁置长度(mm)", &beam.LS) : metres("右搁置长度(mm)", &beam.LE);
        if (!m_bEnable) {
            first->SetState(0);
            second->SetState(0);
        }
    }

    if (m_bPiLiang) check("是否修改截面参数", &m_bXiuGaiJM);
    if (!m_bPiLiang || m_bXiuGaiJM) {
        int shapes = 3;
        // Only directions 1 to 3 offer the last two shapes. In other directions a beam that has
        // one is changed to the T shape here, so building the table can alter the beam.
        if (m_nFangXiang >= 1 && m_nFangXiang <= 3) {
            shapes = 5;
        } else if (beam.GetType() == PDQW_LJM_DAOL || beam.GetType() == PDQW_LJM_DAOL2) {
            beam.SetType(PDQW_LJM_T);
            m_nJieMianType = PDQW_LJM_T;
        }
        std::vector<const char*> names;
        for (int i = 0; i < shapes; ++i) names.push_back(pier::G_strLJM[static_cast<std::size_t>(i)].c_str());
        caption(kShapeCaption);
        AddInt(row, 2, &m_nJieMianType, shapes, names.data())->AddReact(4, 0, 0, 0);

        // Read after the possible change above, so the rows match the shape the beam now has.
        const int shape = beam.GetType();
        size(shape == PDQW_LJM_JUXING ? "宽(mm)" : "腹板宽(mm)", &s.B);
        size("高(mm)", &s.H);
        // Relies on the enum values from PDQW_LJM_T to PDQW_LJM_DAOL2 being the shapes with a top
        // flange.
        if (shape >= PDQW_LJM_T && shape <= PDQW_LJM_DAOL2) {
            size("上翼缘宽(mm)", &s.Bt);
            size("上翼缘外缘高(mm)", &s.Ht1);
            size("上翼缘根部高(mm)", &s.Ht2);
        }
        if (shape == PDQW_LJM_GONGZI || shape == PDQW_LJM_DAOT) {
            size("下翼缘宽(mm)", &s.Bd);
            size("下翼缘外缘高(mm)", &s.Hd1);
            size("下翼缘根部高(mm)", &s.Hd2);
        }
        size("现浇层宽(mm)", &s.BXJ)->SetTiShi("相当于梁上板缝宽");
        size("现浇层高(mm)", &s.HXJ);
    }

    if (m_bPiLiang) check("是否修改垫块厚度", &m_bXiuGaiDK);
    if (!m_bPiLiang || m_bXiuGaiDK) {
        metres(upright ? "下垫块厚度(mm)" : "左垫块厚度(mm)", &beam.DKS);
        metres(upright ? "上垫块厚度(mm)" : "右垫块厚度(mm)", &beam.DKE);
    }
    m_nHangNum = row;
    return 1;
}

void CPDQWLiangTable::AfterDataChange(int row, int) {
    // The row is recognised by its caption because its number shifts with the groups shown.
    // SetType also updates the section code, which writing TYPE alone would not.
    if (m_pLiang && GetHangLieString(row, 1) == kShapeCaption) m_pLiang->SetType(static_cast<PDQW_LJM_TYPE>(m_nJieMianType));
}
