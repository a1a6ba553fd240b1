// The berthing member table.

#include "piermodel/pdqw_kcgj_table.h"

#include <string>

#include <ui/messages.h>

namespace {
// Builds a table whose cells are given the addresses of the fields of the member in m_pKCGJ, so
// that member must outlive the rows. ReSetCellData adds rows from the top down, and those below a
// check only while its flag is set, so it has to run again after a flag changes. AfterDataChange
// then carries the edited LEAR and LEARSPC over to REAR and REARSPC, which have no rows.
constexpr double kLargest = 1e6;
}  // namespace

int CPDQWKCGJTable::ReSetCellData() {
    m_nCountFlag = 0;
    ClearEasyTable();
    int positions[] = {0, 120, 100, -1};
    LieWid2LiePos(positions);
    IniEasyTable(3, 0, positions, static_cast<const char* const*>(nullptr));
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    m_nHangNum = 0;
    if (!m_pKCGJ) return 1;
    CPDQWKCGJ& m = *m_pKCGJ;
    int row = 0;
    const auto number = [&](const char* caption, double* value, const char* format, double factor) {
        AddText(++row, 1, "%s", std::string(caption));
        CETCell* cell = AddDouble(row, 2, value, format);
        cell->SetLimit(0, kLargest);
        // With a factor of 1000 a stored 0.45 is shown as 450.
        if (factor != 1) cell->SetDisplayFactor(factor);
        return cell;
    };
    const auto check = [&](const char* caption, int* value) {
        AddText(++row, 1, "%s", std::string(caption));
        AddCheck(row, 2, value)->AddReact(4, 0, 0, 0);
    };
    const auto corbel = [&](const char* const captions[4], CPDQWKJEar& ear) {
        double* values[4] = {&ear.BT, &ear.HT, &ear.HB, &ear.T};
        for (int i = 0; i < 4; ++i) {
            CETCell* cell = number(captions[i], values[i], "%.3f", 1000);
            // The picture goes with BT, HT and HB; index 3 is the thickness T and gets none.
            if (i < 3 && m_nHintBitmap) {
                cell->SetTiShi_BMP(m_nHintBitmap);
                cell->SetTiShi(" ");
            }
        }
    };
    number("b(mm)", &m.B, "%.0f", 1000);
    number("b1(mm)", &m.B1, "%.0f", 1000);
    number("b2(mm)", &m.B2, "%.0f", 1000);
    number("b4(mm)", &m.B4, "%.0f", 1000);
    if (!m_bHide) number("t(mm)", &m.T, "%.0f", 1000);
    number("h(mm)", &m.H, "%.0f", 1000);
    number("h1(mm)", &m.H1, "%.0f", 1000);
    number("h2(mm)", &m.H2, "%.0f", 1000);
    number("h3(mm)", &m.H3, "%.0f", 1000);
    if (!m_bHide) {
        check("水平撑", &m.SPC);
        if (m.SPC) {
            number("  截面宽(mm)", &m.LSPC, "%.3f", 1);
            number("  截面高(mm)", &m.HSPC, "%.3f", 1);
            number("  水平距离(m)", &m.XSPC, "%.3f", 1)->SetTiShi("水平撑中心距码头前沿距离(m)");
            number("  竖向距离(m)", &m.YSPC, "%.3f", 1)->SetTiShi("水平撑中心距靠件底边距离(m)");
            const char* const captions[4] = {"  牛腿顶宽(mm)", "  牛腿顶高(mm)", "  牛腿底高(mm)", "  牛腿厚(mm)"};
            corbel(captions, m.LEARSPC);
        }
        check("前边梁牛腿", &m.EAR);
        if (m.EAR) {
            const char* const captions[4] = {"  顶宽(mm)", "  顶高(mm)", "  底高(mm)", "  牛腿厚(mm)"};
            corbel(captions, m.LEAR);
        }
    }
    // The hidden form has 8 rows. The full form has 11 with both checks off and 23 with both on,
    // as SPC adds 8 and EAR adds 4.
    m_nHangNum = row;
    return 1;
}

void CPDQWKCGJTable::AfterDataChange(int, int) {
    if (!m_pKCGJ) return;
    // The assignment takes the whole corbel, including BB, X and Y, which the table does not show.
    // While a flag is off, the second corbel keeps its values.
    if (m_pKCGJ->EAR) m_pKCGJ->REAR = m_pKCGJ->LEAR;
    if (m_pKCGJ->SPC) m_pKCGJ->REARSPC = m_pKCGJ->LEARSPC;
}
