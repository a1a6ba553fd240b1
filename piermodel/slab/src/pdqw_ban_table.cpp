// The deck slab table.

#include "piermodel/pdqw_ban_table.h"

#include <ui/messages.h>
#include <winport/format.h>

#include "piermodel/option_arrays.h"

namespace {

// Builds the form for editing one slab, with captions in column 1 and editors working on the
// slab's own fields in column 2. Which rows appear depends on the kind, on batch mode and on the
// slab's current values. Building also resets fields that the chosen layout rules out, so it can
// change the slab as well as show it. After an edit, the row is recognised by its caption and the
// dependent piece data is brought into line.
constexpr double kLargestSlabValue = 1e6;
// These captions double as keys: AfterDataChange compares the end of a row's caption with them. A
// prefix such as the batch indent does no harm, but text added after them would break the match.
constexpr const char* kPieceCountCaption = "布板块数";
constexpr const char* kTypeCaption = "板类型";
constexpr const char* kPrecastCaption = "预制板厚(mm)";
constexpr const char* kOffsetTip = "此数据只有在对应的轴线没有梁时才起作用，\n用于在一些情况下调节板的尺寸\n正为向内，负为向外";


}  // namespace

// Rows are added from top to bottom, and the early blocks settle FX, JZ and SLABTYPE before later
// blocks decide on the type, hollow-core, lap and topping rows. Keep that order when adding rows.
// In batch mode a yes/no row precedes each group and the group appears only when it is ticked.
int CPDQWBanTable::ReSetCellData() {
    m_nCountFlag = 0;
    ClearEasyTable();
    int widths[] = {0, 150, 110, -1};
    LieWid2LiePos(widths);
    IniEasyTable(3, 0, widths, static_cast<const char* const*>(nullptr));
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    // Zeroed before the null test, so a table without a slab reports no rows.
    m_nHangNum = 0;
    if (!pBan) return 1;
    CPDQWBan& b = *pBan;
    const std::string p = bBatch ? "  " : "";
    int row = 0;
    // Advances the row before writing, so the first caption lands in row 1. An editor must be
    // added after its caption, as it uses the same row variable.
    const auto text = [&](const std::string& caption) { AddText(++row, 1, "%s", caption); };
    const auto check = [&](const std::string& caption, int* value, const char* const* labels = nullptr) {
        text(caption);
        CETCell* cell = AddCheck(row, 2, value, labels);
        cell->AddReact(4, 0, 0, 0);
        return cell;
    };
    // For values that cannot be negative. The axis offsets are signed and therefore bypass this
    // helper.
    const auto real = [&](const std::string& caption, double* value, const char* format) {
        text(caption);
        CETCell* cell = AddDouble(row, 2, value, format);
        cell->SetLimit(0, kLargestSlabValue);
        return cell;
    };
    // The buttons share one text, so the code is what tells them apart.
    const auto button = [&](const std::string& caption, int code) {
        text(caption);
        AddCString(row, 2, &buttonText)->SetButton(1, code);
    };
    // True for kind 0, 4 and other values not listed. These kinds get a choice of layout
    // direction.
    const bool general = !(kind == 1 || kind == 2 || kind == 3 || kind == 5 || kind == 6 || kind == 7);
    const char* const typeNames[] = {pier::G_aSlabType[0].c_str(), pier::G_aSlabType[1].c_str()};

    if (bBatch) check("是否修改布板方式", &bEditLayout);
    const bool layout = !bBatch || bEditLayout;
    if (layout) {
        if (general) {
            text(winport::Format("%s布板方向", p.c_str()));
            AddInt(row, 2, &b.FX, 2, layoutNames)->AddReact(4, 0, 0, 0);
            if (b.FX == 0) b.SLABTYPE = 0;
        }
        if (kind == 1 || kind == 5) {
            const char* const labels[] = {"悬臂", "简支"};
            text(winport::Format("%s%s板形式", p.c_str(), kind == 1 ? "边" : "区间"));
            CETCell* cell = AddCheck(row, 2, &b.JZ, labels);
            cell->SetTiShi("边板是否跨结构段或桩台布置");
            // For these slabs the support form affects the type: with JZ = 0, SLABTYPE falls back
            // to 0. Elsewhere in kind 1 this block leaves the type alone.
            if (kind == 5 || b.WZ == 3 || b.WZ == 4) {
                cell->AddReact(4, 0, 0, 0);
                if (b.JZ == 0) b.SLABTYPE = 0;
            }
        }
        if (kind != 2) {
            text(winport::Format("%s%s", p.c_str(), kPieceCountCaption));
            CETCell* count = AddInt(row, 2, &b.NUM);
            count->SetLimit(1, CPDQWBan::kMaxPieces);
            count->SetSelectList("1,2,3,4,5,6,7,8,9,10,15,20");
            count->AddReact(5, ui::kMsgPieceCount, 0, 0);
            count->AddReact(4, 0, 0, 0);
            // Kind 7 gets its type row here, next to the piece count; the other kinds get theirs
            // after the layout block.
            if (kind == 7 && b.SUPPORTAIR) {
                if (bBatch) check(winport::Format("%s是否修改板类型", p.c_str()), &bEditType);
                if (!bBatch || bEditType) check(winport::Format("%s%s", p.c_str(), kTypeCaption), &b.SLABTYPE, typeNames);
            }
            // Unequal widths need at least two pieces. The upper bound keeps a count beyond the
            // limit from sizing the arrays and producing rows.
            const bool pieces = b.NUM > 1 && b.NUM <= CPDQWBan::kMaxPieces;
            if (pieces && kind == 7) check(winport::Format("%s是否板宽不同", p.c_str()), &b.MB);
            if (pieces && kind == 7 && b.MB) {
                const char* const signs[] = {"+", "-"};
                check(winport::Format("%s展开板参数", p.c_str()), &bExpand, signs);
                // Both vectors reach NUM entries before the loop passes out addresses of their
                // elements, because resizing afterwards could move the storage.
                if (b.DBK.size() != static_cast<std::size_t>(b.NUM) || b.BJJ.size() != static_cast<std::size_t>(b.NUM))
                    b.SetBanNum(b.NUM);
                pieceEdit.resize(static_cast<std::size_t>(b.NUM), 0);
                // Collapsed details add no rows. Captions and button codes count from 1 and the
                // vectors from 0, so piece 3 uses element 2 and code kPieceButton + 3.
                for (int i = 1; bExpand && i <= b.NUM; ++i) {
                    const std::size_t k = static_cast<std::size_t>(i - 1);
                    real(winport::Format("  %s板%d--间距(m)", p.c_str(), i), &b.BJJ[k], "%.3f");
                    real(winport::Format("  %s板%d--宽(m)", p.c_str(), i), &b.DBK[k], "%.3f");
                    if (bBatch && b.IsHollow()) check(winport::Format("  %s板%d--是否修改空心板", p.c_str(), i), &pieceEdit[k]);
                    if (b.IsHollow()) button(winport::Format("  %s板%d--空心板信息", p.c_str(), i), kPieceButton + i);
                }
            } else {
                real(winport::Format("%s板间净距(m)", p.c_str()), &b.JJ, "%g")->SetTiShi("板间净距只有在布板块数大于1时才有效。");
            }
            // One shared hollow-core button serves a single piece or equal widths. Otherwise the
            // pieces have their own buttons in the loop above.
            if (kind == 7 && b.IsHollow() && (b.NUM == 1 || !b.MB)) {
                if (bBatch) check(winport::Format("%s是否修改空心板", p.c_str()), &bEditAir);
                if (!bBatch || bEditAir) button(winport::Format("%s%s空心板信息", p.c_str(), ""), kSlabButton);
            }
        }
    }
    if (kind != 7) {
        // Where hollow cores are ruled out, the type is reset as well as left off the form, so an
        // earlier choice cannot linger.
        if (!b.SUPPORTAIR || kind == 2 || b.WZ == 1 || b.WZ == 2) {
            b.SLABTYPE = 0;
        } else {
            if (bBatch) check("是否修改板类型", &bEditType);
            if (!bBatch || bEditType) {
                text(winport::Format("%s%s", p.c_str(), kTypeCaption));
                CETCell* cell = AddCheck(row, 2, &b.SLABTYPE, typeNames);
                // Kind 0 needs a nonzero FX, and kinds 1 and 5 need a nonzero JZ; other kinds
                // pass. Kind 5 with JZ = 0 therefore shows a disabled cell.
                const bool enabled = (kind != 0 || b.FX) && ((kind != 1 && kind != 5) || b.JZ);
                if (!enabled) {
                    cell->SetState(0);
                } else if (b.pJGD) {
                    cell->AddReact(4, 0, 0, 0);
                } else {
                    cell->SetTiShi("板宽不同不能布置空心板!");
                }
            }
            if (b.IsHollow()) {
                if (bBatch) check("是否修改空心板", &bEditAir);
                if (!bBatch || bEditAir) button(winport::Format("%s空心板信息", p.c_str()), kSlabButton);
            }
        }
    }
    if (layout && kind != 2 && kind != 7) {
        text(winport::Format("%s非布板方向是否搭接", p.c_str()));
        CETCell* cell = AddCheck(row, 2, &b.DJ);
        cell->AddReact(4, 0, 0, 0);
        if (b.IsHollow()) {
            // A hollow-core slab takes no lap in the other direction, so the value is cleared and
            // the cell disabled.
            b.DJ = 0;
            cell->SetState(0);
        } else {
            cell->SetTiShi("当非布板方向没有梁时，此选项无效。");
        }
    }
    if (bBatch) check("是否修改板厚", &bEditThick);
    if (!bBatch || bEditThick) {
        if (bThickOnly) {
            real(winport::Format("%s板厚(mm)", p.c_str()), &b.H, "%.0f");
        } else {
            real(winport::Format("%s%s", p.c_str(), kPrecastCaption), &b.HYZ, "%.0f");
            // A hollow-core slab has no cast-in-place layer here: HXJ becomes 0 and its row is
            // left out.
            if (b.IsHollow())
                b.HXJ = 0;
            else
                real(winport::Format("%s现浇层厚(mm)", p.c_str()), &b.HXJ, "%.0f");
        }
    }
    if (!bThickOnly) {
        if (bBatch) check("是否修改轴线关系", &bEditAxis);
        if (!bBatch || bEditAxis) {
            if (kind == 5 || kind == 6) {
                std::vector<const char*> names;
                for (const std::string& n : axisNames) names.push_back(n.c_str());
                text(winport::Format("%s起始纵轴线号", p.c_str()));
                AddInt(row, 2, &b.ZIDS, static_cast<int>(names.size()), names.data());
                text(winport::Format("%s终止纵轴线号", p.c_str()));
                AddInt(row, 2, &b.ZIDE, static_cast<int>(names.size()), names.data());
            }
            const auto offset = [&](const char* caption, double* value) {
                text(winport::Format("%s%s", p.c_str(), caption));
                AddDouble(row, 2, value, "%.3f")->SetTiShi(kOffsetTip);
            };
            // The upper line edits the end offset OZE and the lower line the start offset OZS.
            // Left and right map to OHS and OHE, and kind 7 does without them.
            offset("上轴线偏移(mm)", &b.OZE);
            offset("下轴线偏移(mm)", &b.OZS);
            if (kind != 7) {
                offset("左轴线偏移(mm)", &b.OHS);
                offset("右轴线偏移(mm)", &b.OHE);
            }
        }
    }
    m_nHangNum = row;
    return 1;
}

void CPDQWBanTable::AfterDataChange(int row, int column) {
    if (!pBan || column != 2) return;
    CPDQWBan& b = *pBan;
    const std::string caption = GetHangLieString(row, 1);
    // The count row is handled first and alone, since a new count resizes the width and gap lists
    // and, for a hollow-core slab, the pieces.
    if (caption.ends_with(kPieceCountCaption)) {
        b.SetBanNum(b.NUM);
        if (b.IsHollow()) b.InitAirSlab(b.NUM);
        return;
    }
    buttonText = "点右侧按钮编辑";
    // The batch row "是否修改板类型" only gates the group.
    const bool typeRow = caption.ends_with(kTypeCaption) && caption.find("是否") == std::string::npos;
    if (b.IsHollow()) {
        if (typeRow && b.pJGD) b.InitAirSlab(b.NUM);
        // The pieces carry their own height, so a new precast thickness has to be copied into
        // them.
        if (caption.ends_with(kPrecastCaption))
            for (CPDQWAirSlab& piece : b.pAirSlab) piece.H = b.HYZ;
    } else if (typeRow) {
        // Switching away from hollow core drops the pieces.
        b.pAirSlab.clear();
    }
}

// With equal widths, or no slab, used equals total. With unequal widths it is the sum of widths
// and gaps: widths 2.5 and 2.5 with gaps 0 and 0.02 give 5.02. A width without a matching gap
// counts a gap of 0.
void CPDQWBanTable::GetDBLength(double& total, double& used) const {
    total = totalLength;
    used = total;
    if (!pBan || !pBan->MB) return;
    used = 0;
    for (std::size_t i = 0; i < pBan->DBK.size(); ++i)
        used += pBan->DBK[i] + (i < pBan->BJJ.size() ? pBan->BJJ[i] : 0);
}
