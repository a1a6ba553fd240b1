// The geometry and soil-layer tables of one pile calculation.

#include "piercalc/pile_tables.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <calcframe/typed_format.h>
#include <piermodel/option_arrays.h>
#include <ui/messages.h>
#include <winport/message_box.h>

namespace {

// Lays out two editing tables over one pile calculation and carries edits on to the values derived
// from them. Each ReSetCellData clears its table and builds the rows anew from the present data,
// so which rows exist depends on pile type, core filling, batter and wall changes. AfterDataChange
// then updates what follows from an edit: tip elevation, wall change points or layer bottoms. The
// geometry table keeps section lengths of its own, while the pile stores change points measured
// from the top; Set_BJM converts one way and AfterDataChange the other.
constexpr double kLargest = 100000;
constexpr int kRefreshGeometry = 20110818;
constexpr const char* kPositiveTip = "此参数要求大于零。";

}  // namespace

void EnableTableGray(int flag, CETCell* cell) {
    if (flag == 1 && cell) cell->SetState(2);
}

int CTabJHXX::ShownSections() const {
    // n sections have n - 1 change points, hence the + 1 on the pile's capacity.
    return std::clamp(m_nJieMianShu, 1, std::min(kMaxSections, CPDQWZhuang::kMaxWallChanges + 1));
}

int CTabJHXX::ReSetCellData() {
    ClearEasyTable();
    const int positions[] = {0, 120, 230, 350, 460, -1};
    IniEasyTable(3, 0, positions, static_cast<const char* const*>(nullptr));
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddReact(5, ui::kMsgRefresh, kRefreshGeometry, 0);
    // Set before the null test, so a table without data ends up with no rows.
    m_nHangNum = 0;
    if (!m_pData) return 1;
    CJsBase_Zhuang& data = *m_pData;
    CPDQWZhuang& pile = data.m_Zhuang;
    const int fromModel = data.m_bFromModel;
    const int type = data.GetZhuangType();
    const bool steel = type == PDQW_ZHUANG_GANGGUAN;

    // The two blocks fill their rows independently; each caption advances its own counter, and the
    // value cell then uses the same row.
    int left = 0, right = 0;
    auto gray = [fromModel](CETCell* cell) {
        EnableTableGray(fromModel, cell);
        return cell;
    };
    // Limits are set only where the user may type; data built from the model is shown as it comes.
    auto limit = [fromModel](CETCell* cell, double low, double high) {
        if (fromModel != 1) cell->SetLimit(low, high);
        return cell;
    };
    // Used for the cells whose value decides which other rows exist: core filling, vertical pile,
    // changing wall and section count.
    auto rebuild = [](CETCell* cell) {
        cell->AddReact(4, 0, 0, 0);
        return cell;
    };
    auto number = [&](const std::string& caption, double* value, const char* format) {
        AddText(++left, 1, "%s", caption);
        return AddDouble(left, 2, value, format);
    };
    auto numberF = [&](const std::string& caption, float* value, const char* format) {
        AddText(++left, 1, "%s", caption);
        return AddFloat(left, 2, value, format);
    };
    auto rightCaption = [&](const std::string& caption) {
        CETCell* cell = AddText(++right, 3, "%s", caption);
        // Captions are more than display: AfterDataChange recognises the section rows by the same
        // text, so a changed wording must be changed there too.
        if (caption.find("截面") != std::string::npos && caption != "是否变截面") cell->SetTextColor(0);
    };
    auto outer = [&](const char* caption) {
        CETCell* cell = gray(number(caption, &pile.sect.B, "%.0f"));
        limit(cell, 0.2, kLargest)->SetTiShi(kPositiveTip);
    };

    // An unknown type gets a message and no section rows, but the rows after this chain are still
    // built.
    if (type < 0 || type > PDQW_ZHUANG_GANGGUAN) {
        winport::MessageBox(nullptr, "该截面不存在！", "", winport::MB_OK);
    } else if (type == 0 || type == 2) {
        outer("桩宽(mm)");
    } else if (type == 1 || type == 3) {
        outer("桩宽(mm)");
        CETCell* inner = gray(number("内直径(mm)", &pile.sect.H, "%.0f"));
        // The hole cannot be wider than the pile, so the present outer width is its upper limit.
        limit(inner, 0, pile.sect.B)->SetTiShi(kPositiveTip);
    } else if (type == PDQW_ZHUANG_GUANZHU) {
        outer("桩直径(mm)");
    } else {
        outer("桩外径(mm)");
        CETCell* wall = gray(numberF("壁厚(mm)", &m_fBiHou, "%.0f"));
        if (fromModel != 1) {
            // A wall thicker than half the outer diameter would leave no bore: 1200 mm allows at
            // most 600 mm.
            wall->SetLimit(0, pile.sect.B / 2);
            // The thickness is held by the table, not by the pile, so it is handed over on each
            // rebuild, except for data built from the model.
            data.SetNeiJingDim(m_fBiHou);
        }
        if (steel) wall->SetTiShi("此参数要求大于零，且钢桩径厚比不宜超过70。");
    }
    if (steel) {
        std::string tip = "吊运期和施工期计算采用实际壁厚，使用期计算采用计算壁厚。\n";
        if (!data.m_bPaiJiaZhuang)
            tip += "注意：该计算壁厚要与排架模块中“桩”->“计算桩嵌固深度”->“桩土参数”中的计算壁厚相协调。";
        // The calculation wall may not exceed the actual one. The cell is not grayed, so it stays
        // editable for data from the model.
        limit(numberF("计算壁厚(mm)", &data.m_fBiHouJS, "%.0f"), 0.01, m_fBiHou)->SetTiShi(tip);
        // This wall is used only in stage 1 of a steel pile with changing walls, so the row
        // appears only for such piles outside a bent frame.
        if (pile.BJM && !data.m_bPaiJiaZhuang)
            limit(numberF("施工期计算壁厚(mm)", &data.m_fBiHouSGQ, "%.0f"), 0.01, m_fBiHou)
                ->SetTiShi(std::string("注意：1 该参数用于变截面钢管桩施工期计算；\n") +
                           "      2 桩自重产生的内力不受此参数影响。\n");
    }

    gray(numberF("桩长(m)", &data.m_fL, "%.3f"))->SetLimit(0.1, kLargest);

    const int section = data.GetJieMianType();
    // The same two section types that Get_Kv treats as hollow; a core makes sense only there.
    if (section == 3 || section == 4) {
        AddText(++left, 1, "%s", "是否灌芯");
        rebuild(gray(AddCheck(left, 2, &pile.GX)));
        if (pile.GX) {
            limit(gray(number("灌芯长度(m)", &pile.GXLEN, "%.3f")), 0, data.m_fL);
            limit(gray(number("灌芯重度(kN/m3)", &data.m_Mat.GAMA, "%.3f")), 0, kLargest);
            if (data.m_PJ.m_nFlagP) {
                SetConDengJi(left, "灌芯混凝土", data.m_Mat.HNTGX, data.m_Mat.CSGX, data.m_Mat.NGX, &data.m_Mat.propGX,
                             0);
            } else {
                AddText(++left, 1, "%s", "灌芯砼等级");
                gray(Add_HunNingTu_JieBie(left, 2, &data.m_Mat.HNTGX));
            }
        }
    }

    rightCaption("是否直桩");
    rebuild(gray(AddCheck(right, 4, &pile.ZZ)));
    if (!pile.ZZ) {
        CETCell* slope = gray(number("坡比", &pile.PB, "%.3f"));
        // The limits follow the present sign, so typing a value cannot turn the lean to the other
        // side. A slope of 0 falls into the negative range.
        if (pile.PB > 1e-5)
            slope->SetLimit(0.1, 1000);
        else
            slope->SetLimit(-1000, -0.1);
    }

    if (steel) {
        rightCaption("是否变截面");
        rebuild(gray(AddCheck(right, 4, &pile.BJM)));
        if (pile.BJM) {
            rightCaption("截面数");
            CETCell* count = rebuild(gray(AddInt(right, 4, &m_nJieMianShu)));
            if (fromModel != 1) {
                count->SetLimit(1, 3);
                count->SetSelectList("1,2,3");
            }
            rightCaption("  截面1壁厚(mm)");
            // The same variable as the wall thickness in the left block, since the first section
            // is the pile's main wall.
            gray(AddFloat(right, 4, &m_fBiHou, "%.0f"))->SetLimit(0, kLargest);
            const int sections = ShownSections();
            // A single section runs the whole length, so its length is asked for only when there
            // is a change point.
            if (pile.BJMNUM >= 1) {
                rightCaption("  截面1长度(m)");
                limit(gray(AddFloat(right, 4, &m_fJieMianLen[0], "%.3f")), 0, kLargest);
            }
            for (int i = 2; i <= sections; ++i) {
                rightCaption(calcframe::FormatTyped("  截面%d壁厚(mm)", i));
                // The pile stores walls from the second section on, so section 2 is t[0] and
                // section 3 is t[1]; the first wall is m_fBiHou.
                limit(gray(AddDouble(right, 4, &pile.t[i - 2], "%.0f")), 0, kLargest);
                rightCaption(calcframe::FormatTyped("  截面%d长度(m)", i));
                if (i < sections)
                    limit(gray(AddFloat(right, 4, &m_fJieMianLen[i - 1], "%.3f")), 0, kLargest);
                else
                    gray(AddText(right, 4, "%s", "  由总长度推算"));
            }
        }
    }

    std::vector<const char*> closures;
    for (const std::string& s : pier::G_strZJFKType) closures.push_back(s.c_str());
    rightCaption("桩尖封口类型");
    gray(AddInt(right, 4, &pile.ZJFK, static_cast<int>(closures.size()), closures.data()));

    if (!pile.ZZ) {
        // Lifts slopes that are too flat to the smallest one the cell accepts, keeping the side:
        // 0.05 becomes 0.1 and -0.05 becomes -0.1. A slope of exactly 0 is left alone.
        if (pile.PB > 0 && pile.PB < 0.1) pile.PB = 0.1;
        if (pile.PB < 0 && pile.PB > -0.1) pile.PB = -0.1;
    }
    // The blocks share rows, so the longer one sets the table's height.
    m_nHangNum = std::max(left, right);
    return 1;
}

void CTabJHXX::AfterDataChange(int row, int column) {
    if (!m_pData) return;
    CPDQWZhuang& pile = m_pData->m_Zhuang;
    if (column == 2) m_pData->SetZhuangDiBG();
    if (column != 4) return;
    // The caption in column 3 tells which value of the right block was edited.
    const std::string caption = GetHangLieString(row, 3);
    // Must precede the loop below, which takes its number of change points from BJMNUM.
    if (caption == "截面数") pile.BJMNUM = ShownSections() - 1;
    if (caption.find("截面") == std::string::npos) return;
    const int boundaries = std::min(pile.BJMNUM, ShownSections() - 1);
    double position = 0;
    for (int k = 0; k < boundaries; ++k) {
        // Change points are running sums of the lengths: 10 and 8 give points at 10 and 18.
        position += m_fJieMianLen[k];
        pile.s[k] = position;
    }
}

// The way back from the sums in AfterDataChange: points at 10 and 18 give lengths 10 and 8 and a
// section count of 3. Lengths beyond the change points are left as they were.
void CTabJHXX::Set_BJM(CJsBase_Zhuang* data) {
    if (!data) return;
    const CPDQWZhuang& pile = data->m_Zhuang;
    const int boundaries = std::clamp(pile.BJMNUM, 0, std::min(kMaxSections - 1, CPDQWZhuang::kMaxWallChanges));
    m_nJieMianShu = boundaries + 1;
    for (int k = 0; k < boundaries; ++k)
        m_fJieMianLen[k] = static_cast<float>(k == 0 ? pile.s[0] : pile.s[k] - pile.s[k - 1]);
}

int CTabTUCENG::ReSetCellData() {
    ClearEasyTable();
    m_nHangNum = 0;
    if (!m_pData) return 1;
    CJsBase_Zhuang& data = *m_pData;
    const bool bored = data.GetZhuangType() == PDQW_ZHUANG_GUANZHU;
    // Grouting adds its two factor columns only for bored piles, even if the flag is set for
    // another type.
    const bool grouting = bored && data.m_bZhuJiang;
    std::vector<std::string> titles;
    // Begins with 0 and gets a closing -1 below, the form that the fixed positions of the geometry
    // table also have.
    std::vector<int> widths = {0};
    // Titles and widths grow together, so they cannot get out of step. The cells in the row loop
    // must follow the same order and conditions: 8 columns, 9 for bored piles, 11 with grouting.
    auto column = [&](const char* title, int width) {
        titles.emplace_back(title);
        widths.push_back(width);
    };
    const int wide = bored ? 52 : 60;
    column("层号", 40);
    column("土类名称", 60);
    column("层厚(m)", bored ? 50 : 60);
    column("层底标高\n(m)", bored ? 55 : 60);
    if (bored) column("土类型", 80);
    column("侧阻力\n(kPa)", wide);
    if (grouting) column("侧阻力\n增强系数", 52);
    column("端阻力\n(kPa)", wide);
    if (grouting) column("端阻力\n增强系数", 52);
    column("抗拔\n折减系数", bored ? 56 : 60);
    column("m\n(MN/m4)", bored ? 50 : 60);
    widths.push_back(-1);
    // Turns the widths into positions in place; from here on the vector no longer holds widths.
    LieWid2LiePos(widths.data());
    IniEasyTable(3, 0, widths.data(), titles);
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddReact(5, ui::kMsgRefresh, 0, 0);

    static const char* const kSoilKinds[] = {"黏性土、粉土", "砂土、碎石类土"};
    const std::string grouted = "依据《港口工程桩基规范》JTS 167-4-2012 表4.2.4-8\n";
    const int layers = data.GetNumTuCeng_HuiTian();
    for (int i = 0; i < layers; ++i) {
        const int row = i + 1;
        CPDQWBZDC& layer = data.m_ZK_HuiTian.DiCeng[static_cast<std::size_t>(i)];
        CPDQWBZDC_CS& p = *data.GetTuCengCSPtr_HuiTian(i);
        int col = 0;
        // Resistances, factors and m share the limits from 0 to 100000. They are not grayed, so
        // they stay editable even when the layers come from the model.
        auto parameter = [&](double* value) {
            CETCell* cell = AddDouble(row, ++col, value, "%.3f");
            cell->SetLimit(0, kLargest);
            return cell;
        };
        AddText(row, ++col, "%d", row);
        AddText(row, ++col, "%s", layer.MingCheng);
        CETCell* thickness = AddDouble(row, ++col, &layer.HouDu, "%.3f");
        if (data.m_bFromModel != 1) thickness->SetLimit(0, kLargest);
        EnableTableGray(data.m_bFromModel, thickness);
        // Read-only in every case, because the bottom follows from the thicknesses.
        AddFloat(row, ++col, &data.m_fDiBG_HuiTian[i], "%.3f")->SetState(2);
        if (bored)
            AddInt(row, ++col, &p.TLB, 2, kSoilKinds)
                ->SetTiShi("依据《港口工程桩基规范》JTS 167-4-2012 表4.2.4-4，用于计算尺寸效应系数");
        parameter(&p.CZ);
        if (grouting) {
            CETCell* side = parameter(&p.Further1);
            side->SetTiShi(grouted + "黏性土、粉土    1.3~1.4\n" + "        粉砂    1.5~1.6\n" +
                           "        细砂    1.5~1.7\n" + "        中砂    1.6~1.8\n" + "        粗砂    1.5~1.8\n" +
                           "        砾砂    1.6~2.0\n" + "      碎石土    1.5~1.6\n");
            side->SetSelectList("1.3,1.4,1.5,1.6,1.7,1.8,1.9,2.0");
        }
        parameter(&p.DZ);
        if (grouting) {
            CETCell* end = parameter(&p.Further2);
            end->SetTiShi(grouted + "黏性土、粉土    1.5~1.8\n" + "        粉砂    1.8~2.0\n" + "        细砂    1.8~2.1\n" +
                          "        中砂    2.0~2.3\n" + "        粗砂    2.2~2.4\n" + "        砾砂    2.2~2.4\n" +
                          "      碎石土    2.2~2.5\n");
            end->SetSelectList("1.5,1.6,1.7,1.8,1.9,2.0,2.1,2.2,2.3,2.4,2.5");
        }
        parameter(&p.KBXS)->SetTiShi(std::string("    依据《港口工程桩基规范》JTS 167-4-2012 条文4.2.6，\n") +
                                     "对粘性土取0.7~0.8；对砂性土取0.5~0.6。桩的入土深度\n" + "大时取大值，反之取小值。");
        parameter(&p.m);
    }
    m_nHangNum = layers;
    return 1;
}

void CTabTUCENG::AfterDataChange(int /*row*/, int column) {
    if (!m_pData) return;
    // Thickness is column 3 in every layout, since the optional columns all come after it.
    // Inserting a column in front would break this test.
    if (column == 3) m_pData->JsTuCengDiBG_HuiTian();
    // Runs after any edit, so the recomputed bottoms of the lower layers show as well.
    UpdateTable();
}
