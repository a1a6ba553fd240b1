// The editing table of one pile.

#include "piermodel/pdqw_zhuang_table.h"

#include <algorithm>
#include <vector>

#include <calcframe/typed_format.h>
#include <ui/messages.h>

#include "piermodel/option_arrays.h"
#include "piermodel/pile_database.h"

namespace {

// Upper bound of the open-ended size fields, in whichever unit the field has: mm for widths and
// diameters, m for section lengths.
constexpr double kLargestSize = 1e7;

bool IsDatabaseType(int type) { return type == PDQW_ZHUANG_PHC || type == PDQW_ZHUANG_DAGUAN; }

// The database kind of a pile type: 1 PHC, 0 large tubular piles.
int KindOf(int type) { return type == PDQW_ZHUANG_PHC ? 1 : 0; }

// The pointers borrow the strings' own buffers, so they hold only while options lives and its
// strings stay unchanged.
template <std::size_t N>
std::vector<const char*> Names(const std::array<std::string, N>& options) {
    std::vector<const char*> names;
    for (const std::string& s : options) names.push_back(s.c_str());
    return names;
}

}  // namespace

// The list is cleared first because a failed lookup leaves its output untouched: without that, the
// names of the other kind would stay on offer. Callers therefore test for an empty list.
void CPDQWZhuangTable::FillStandardTypes(int pileType) {
    m_aBiaoZhunXing.clear();
    GetCylinderPileType(pier::StandardDatabasePath(), KindOf(pileType), m_aBiaoZhunXing);
}

// Overwrites the outer size, wall and inner size of a database pile with those of the row named by
// PileType. Other types, and names that yield no row, keep their sizes.
void CPDQWZhuangTable::UpdateSection() {
    if (!m_pZhuang || !IsDatabaseType(m_pZhuang->ZX)) return;
    CPDQWZhuang& pile = *m_pZhuang;
    const int kind = KindOf(pile.ZX);
    CPileSpecification row;
    if (!GetCylinderPile(pier::StandardDatabasePath(), kind, pile.PileType, row)) return;
    // The database answers a type it does not hold with an untouched record.
    if (!(row.outerD > 0)) return;
    pile.sect.B = row.outerD;
    // PHC rows carry the wall itself, the large piles only both diameters: outer 1200 and inner
    // 910 give a wall of 145, and the next line leads back to 910.
    m_dBiHou = kind == 1 ? row.thickness : (row.outerD - row.innerD) / 2;
    pile.sect.H = pile.sect.B - 2 * m_dBiHou;
}

// Builds the rows anew from the pile's present values, which decide what rows exist. Cells edit
// the pile directly or a member of the table; AfterDataChange carries the member values over into
// the pile.
int CPDQWZhuangTable::ReSetCellData() {
    m_nCountFlag = 0;
    ClearEasyTable();
    int positions[] = {0, 120, 133, -1};
    LieWid2LiePos(positions);
    IniEasyTable(3, 0, positions, static_cast<const char* const*>(nullptr));
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddReact(5, ui::kMsgRefresh, 0, 0);
    m_nHangNum = 0;
    // −1 stands for a row that is not built, so the comparisons in AfterDataChange cannot match a
    // row number left from an earlier fill.
    m_nBiHouRow = -1;
    m_nWaiJingRow = -1;
    m_nXiuGaiZhuangXingRow = -1;
    if (!m_pZhuang) return 1;
    CPDQWZhuang& pile = *m_pZhuang;
    CPDQWSection_Z& sect = pile.sect;

    // Filling can change the pile: a name missing from the list gives way to the first one, and
    // the sizes follow the database. With an empty list the name and sizes stay. This happens even
    // when the type rows are not shown.
    if (IsDatabaseType(pile.ZX)) {
        FillStandardTypes(pile.ZX);
        if (!m_aBiaoZhunXing.empty()) {
            if (pile.PileType.empty() ||
                std::find(m_aBiaoZhunXing.begin(), m_aBiaoZhunXing.end(), pile.PileType) == m_aBiaoZhunXing.end())
                pile.PileType = m_aBiaoZhunXing.front();
            UpdateSection();
        }
    }

    int row = 0;
    // Moves on to the next row before writing, so afterwards row is the line just captioned: the
    // value cell and the remembered row numbers rely on that.
    auto caption = [this, &row](const std::string& text) { AddText(++row, 1, "%s", text); };
    // Put on cells whose value decides which rows exist or what other cells show.
    auto refresh = [](CETCell* cell) {
        cell->AddReact(4, 0, 0, 0);
        return cell;
    };
    auto check = [&](const char* text, int* value) {
        caption(text);
        refresh(AddCheck(row, 2, value));
    };
    auto number = [&](const std::string& text, double* value, const char* format) {
        caption(text);
        return AddDouble(row, 2, value, format);
    };

    // The centre.
    if (m_bPiLiang) check("是否修改桩心位置", &m_bXiuGaiZhuangXin);
    // With m_bPiLiang set, each group of fields appears only once its own check is ticked;
    // otherwise the fields are shown without asking.
    if (!m_bPiLiang || m_bXiuGaiZhuangXin) {
        static const char* const kModes[] = {"偏转半径+偏转角度", "偏移距离+偏转角度"};
        caption("桩心输入方式");
        refresh(AddCheck(row, 2, &pile.Off, kModes));
        auto hint = [this](CETCell* cell, const char* text) {
            if (!m_nTiShiBmp) return;
            cell->SetTiShi(text);
            cell->SetTiShi_BMP(m_nTiShiBmp);
        };
        // Offsets are edited in the pile itself. Angle and radius are held in the table's members
        // and reach the pile through SetJZBOff in AfterDataChange.
        if (pile.Off != 0) {
            hint(number("桩心纵向偏移(m)", &pile.XOFF, "%.3f"), "桩心距桩帽形心纵向距离，上正下负");
            hint(number("桩心横向偏移(m)", &pile.YOFF, "%.3f"), "桩心距桩帽形心横向距离，右正左负");
            hint(number("桩水平偏转角(度)", &pile.ALFA, "%.3f"), "水平轴正向起，逆时针(度)");
        } else {
            hint(number("桩心偏转角(度)", &m_dPianZhuanJiao, "%.3f"), "　");
            hint(number("桩心偏转半径(m)", &m_dPianZhuanBanJing, "%.3f"), "　");
        }
    }

    // The tip elevation.
    if (m_bPiLiang) check("是否修改桩底标高", &m_bXiuGaiZhuangDi);
    if (!m_bPiLiang || m_bXiuGaiZhuangDi) number("桩底标高(m)", &pile.DBG, "%.3f");

    // Vertical or raking.
    if (m_bPiLiang) check("是否修改坡比", &m_bXiuGaiPoBi);
    if (!m_bPiLiang || m_bXiuGaiPoBi) {
        check("是否直桩", &pile.ZZ);
        if (pile.ZZ != 0) {
            caption("坡比");
            AddText(row, 2, "---");
        } else {
            number("坡比", &pile.PB, "%.3f")->SetLimit(0.1, 100000);
        }
    }

    // Type and section.
    if (m_bPiLiang) {
        check("是否修改桩型", &m_bXiuGaiZhuangXing);
        m_nXiuGaiZhuangXingRow = row;
    }
    // The size rows are not built here, so their remembered numbers stay −1.
    if (m_bPiLiang && !m_bXiuGaiZhuangXing) {
        m_nHangNum = row;
        return 1;
    }
    const std::vector<const char*> types = Names(pier::G_strZType);
    caption("桩类型");
    // The cell edits a member, not pile.ZX, so that AfterDataChange can still tell the old type
    // from the new one. The rows below go by pile.ZX.
    refresh(AddInt(row, 2, &m_nZhuangXing, static_cast<int>(types.size()), types.data()));
    const int type = pile.ZX;
    if (IsDatabaseType(type)) {
        std::string list;
        for (std::size_t i = 0; i < m_aBiaoZhunXing.size(); ++i) list += (i ? "," : "") + m_aBiaoZhunXing[i];
        caption("桩型");
        refresh(AddCStringEx(row, 2, &pile.PileType, list));
    }
    if (type >= 0 && type <= 3) number("桩宽(mm)", &sect.B, "%.0f")->SetLimit(0, kLargestSize);
    if (type == 1 || type == 3) number("内直径(mm)", &sect.H, "%.0f")->SetLimit(0, sect.B);
    if (type >= 4 && type <= 7) {
        CETCell* outer = number("桩外径(mm)", &sect.B, "%.0f");
        // The lower limit leaves an inner diameter of at least 1 mm: a wall of 110 asks for an
        // outer diameter of 221 or more.
        outer->SetLimit(2 * m_dBiHou + 1, kLargestSize);
        m_nWaiJingRow = row;
        if (IsDatabaseType(type)) {
            outer->SetState(2);
            number("壁厚(mm)", &m_dBiHou, "%.0f")->SetLimit(0, sect.B - 1);
            GetCell(row, 2)->SetState(2);
            m_nBiHouRow = row;
        }
    }
    if (type == PDQW_ZHUANG_GANGGUAN) {
        check("是否变截面", &pile.BJM);
        if (pile.BJM) {
            caption("截面数");
            CETCell* pieces = AddInt(row, 2, &m_nJieMianShu);
            pieces->SetLimit(1, 3);
            pieces->SetSelectList("1,2,3");
            refresh(pieces);
            number("  截面1壁厚(mm)", &m_dBiHou, "%.0f")->SetLimit(0, sect.B - 1);
            m_nBiHouRow = row;
            // BJMNUM counts the wall changes, one fewer than the sections. The clamp keeps the
            // array indexes below in range whatever number the pile holds.
            const int changes = std::clamp(pile.BJMNUM, 0, CPDQWZhuang::kMaxWallChanges);
            if (changes > 0) {
                number("  截面1长度(m)", &m_dJieMianChang[0], "%.3f")->SetLimit(0, kLargestSize);
                // Section 1 uses m_dBiHou, so section k finds its wall in t[k − 2] and its length
                // in m_dJieMianChang[k − 1]. With two changes, sections 2 and 3 edit t[0] and
                // t[1]; section 3 gets no length cell, as the total length settles it.
                for (int k = 2; k <= changes + 1; ++k) {
                    number(calcframe::FormatTyped("  截面%d壁厚(mm)", k), &pile.t[k - 2], "%.0f")
                        ->SetLimit(0, sect.B - 1);
                    const std::string length = calcframe::FormatTyped("  截面%d长度(m)", k);
                    if (k <= changes) {
                        number(length, &m_dJieMianChang[k - 1], "%.3f")->SetLimit(0, kLargestSize);
                    } else {
                        caption(length);
                        AddText(row, 2, "  由总长度推算");
                    }
                }
            }
        } else {
            number("壁厚(mm)", &m_dBiHou, "%.0f")->SetLimit(0, sect.B - 1);
            m_nBiHouRow = row;
        }
    }
    if (pile.IsGuanXinEnable()) {
        check("是否灌芯", &pile.GX);
        if (pile.GX) number("灌芯长度(m)", &pile.GXLEN, "%.3f")->SetLimit(0, pile.GetLength());
    }
    if (type == PDQW_ZHUANG_GANGGUAN) {
        const std::vector<const char*> closures = Names(pier::G_strZJFKType);
        caption("桩尖封口类型");
        AddInt(row, 2, &pile.ZJFK, static_cast<int>(closures.size()), closures.data())
            ->SetTiShi("此选项仅对桩自重计算有影响。");
    }
    m_nHangNum = row;
    return 1;
}

// Finds most edited values by their caption, since row numbers shift with the rows shown. A
// caption changed in ReSetCellData must be changed here too, or its edit no longer takes effect.
void CPDQWZhuangTable::AfterDataChange(int row, int column) {
    if (!m_pZhuang) return;
    CPDQWZhuang& pile = *m_pZhuang;
    const std::string caption = GetHangLieString(row, 1);
    if ((caption == "桩心偏转角(度)" || caption == "桩心偏转半径(m)") && pile.Off == 0)
        pile.SetJZBOff(m_dPianZhuanJiao, m_dPianZhuanBanJing);
    if (caption == "桩类型") {
        // Must come before SetType, while pile.ZX is still the old type. A name of the other kind
        // would not be found in the new kind's table, so the first name of the new list replaces
        // it.
        if (IsDatabaseType(m_nZhuangXing) && m_nZhuangXing != pile.ZX) {
            FillStandardTypes(m_nZhuangXing);
            if (!m_aBiaoZhunXing.empty()) pile.PileType = m_aBiaoZhunXing.front();
        }
        pile.SetType(static_cast<PDQW_ZHUANG_TYPE>(m_nZhuangXing));
    }
    // Runs after SetType because UpdateSection picks the database table by pile.ZX.
    if (caption == "桩型" || caption == "桩类型") UpdateSection();
    // Set before the sums below, which run over the new number of changes.
    if (caption == "截面数") pile.BJMNUM = m_nJieMianShu - 1;
    // Matches the section count, the check for a varying section and each section's wall and
    // length. Lengths are entered singly but stored as running sums: 10 and 15 m become s = 10,
    // 25. The last section has no entry.
    if (caption.find("截面") != std::string::npos) {
        double sum = 0;
        const int changes = std::clamp(pile.BJMNUM, 0, CPDQWZhuang::kMaxWallChanges);
        for (int i = 0; i < changes; ++i) {
            sum += m_dJieMianChang[i];
            pile.s[i] = sum;
        }
    }
    const bool wallOrOuter = row == m_nBiHouRow || row == m_nWaiJingRow;
    const bool typeCheck = row == m_nXiuGaiZhuangXingRow && pile.IsGuanXinEnable();
    // Keeps the inner diameter in step with the outer one and the first wall: 1000 and 16 give
    // 968. Walls of further sections do not enter.
    if (column == 2 && (wallOrOuter || typeCheck)) pile.sect.H = pile.sect.B - 2 * m_dBiHou;
}
