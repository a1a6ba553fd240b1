/*
 * Fills the editing grids for the parts of a gravity wharf section: breast wall, cover slab,
 * caisson, cell fill, rubble bed, corbels and wall openings. A fill starts with BeginTableFill, so
 * the columns exist even when the data pointer is null and the fill stops with 0. Otherwise it
 * hands the addresses of model fields to the cells, counts the rows it writes and closes by
 * storing that count in m_nHangNum and calling SetIfInvalidate(1). Rows and dashes follow the
 * model's current flags and counts, so a change to one of these calls for a new fill. The
 * AfterDataChange methods then bring dependent model values into line with what was entered.
 */
#include "gravitymodel/structure_tables.h"

#include <algorithm>
#include <cfloat>
#include <string>

#include <ui/messages.h>
#include <winport/format.h>

#include "gravitymodel/table_fill.h"
#include "gravitymodel/table_pictures.h"

namespace gravitymodel {

namespace {
constexpr int kInactive = 0;
constexpr const char* kSizeList = "1,2,3,4";
constexpr const char* kCellCountList = "1,2,3,4,5,6,7,8               ";
constexpr int kFillPicture = 18011;
constexpr int kHolePicture = 18013;
constexpr int kTrenchPicture = 18014;
constexpr int kInsertPicture = 18019;

// A label and a "%.3f" value cell of range 0 … the largest double.
CETCell* Size(CMTTable& t, int row, int labelColumn, const std::string& label, double* value) {
    // The value cell is returned, not the label, so callers can chain a tip, a picture or a
    // tighter limit onto it.
    CETCell* cell = AddLabelledValue(t, row, labelColumn, label, value);
    cell->SetLimit(0, DBL_MAX);
    return cell;
}
}  // namespace

// ---- breast wall -----------------------------------------------------------

int CGRQWXiongQiangTable::GetBMP(int shape) {
    // The ids do not rise with the shape: shape 0 shows 18017 and shape 3 shows 18015. The order
    // has to match kSizePictures in table_pictures.cpp, or the dimension picture would belong to
    // another shape. A shape outside 0 to 3 gives 0.
    static constexpr int kPictures[4] = {18017, 18018, 18016, 18015};
    return shape >= 0 && shape < 4 ? kPictures[shape] : 0;
}

// Lays the wall out from top to bottom with one running row number, so rows that a shape or a
// switch leaves out make no gap. Shape 0 without trench and hole takes 9 rows: the shape, four
// sizes, two embedding rows and the two check rows. Turning both checks on adds 3 and 4 rows,
// which makes 16.
int CGRQWXiongQiangTable::ReSetCellData() {
    RegisterTablePictures();
    BeginTableFill(*this, {180, 220}, {});
    if (!m_pXiongQiang) return 0;
    CGRQWXiongQiang& w = *m_pXiongQiang;
    SendChangeMessages(*this);
    int row = 0;
    ++row;
    AddText(row, 1, "胸墙形式");
    static const char* const kShapes[] = {"0", "1", "2", "3"};
    static const int kShapePictures[] = {18000, 18001, 18002, 18003};
    // The shape decides which size rows follow, so this cell carries a reaction; the trench and
    // hole checks carry the same one for the same reason.
    AddInt(row, 2, &w.m_nType, 4, kShapes, kShapePictures)->AddReact(4, 0, 0, 0);
    const int shape = w.m_nType;
    // Steps to the next row before writing, through the captured row counter. The picture follows
    // the shape read at the start of this fill.
    auto size = [&](const char* label, double* value) {
        CETCell* cell = Size(*this, ++row, 1, label, value);
        cell->SetSelectList(kSizeList);
        cell->SetTiShi_BMP(GetBMP(shape));
    };
    size("胸墙尺寸b(m)", &w.m_b);
    // Shape 0 has neither b1 nor h1, shape 1 adds b1, shape 2 adds b1 and h1, and shape 3 adds b1,
    // b2, h1 and h2. These conditions agree with the dimensions drawn by ShapeSizes.
    if (shape >= 1 && shape <= 3) size("胸墙尺寸b`1~(m)", &w.m_b1);
    if (shape == 3) size("胸墙尺寸b`2~(m)", &w.m_b2);
    size("胸墙尺寸h(m)", &w.m_h);
    if (shape == 3) size("胸墙尺寸h`2~(m)", &w.m_h2);
    if (shape == 2 || shape == 3) size("胸墙尺寸h`1~(m)", &w.m_h1);
    size("胸墙左下角抹角宽b^'~(m)", &w.m_bChamfer);
    size("胸墙左下角抹角高h^'~(m)", &w.m_hChamfer);

    CETCell* depth = Size(*this, ++row, 1, "胸墙嵌入主体结构的深度t(m)", &w.m_tInsert);
    depth->SetTiShi_BMP(kInsertPicture);
    depth->SetTiShi("胸墙嵌入深度只影响画图和胸墙本身的自重计算，\n胸墙上的荷载和其他相关计算还是按高度h考虑。");
    CETCell* factor = Size(*this, ++row, 1, "嵌入沉箱部分的自重系数", &w.m_kInsert);
    // Without permission to embed, both values stay visible but cannot be edited.
    if (!m_bAllowInsert) {
        depth->SetState(kReadOnly);
        factor->SetState(kReadOnly);
    }

    // Differs from the size helper above in taking its own picture, since trench and hole rows do
    // not depend on the wall shape.
    auto part = [&](const char* label, double* value, int picture) {
        CETCell* cell = Size(*this, ++row, 1, label, value);
        cell->SetTiShi_BMP(picture);
        cell->SetSelectList(kSizeList);
    };
    ++row;
    AddText(row, 1, "考虑水电沟");
    AddCheck(row, 2, &w.m_bGroove)->AddReact(4, 0, 0, 0);
    if (w.m_bGroove) {
        part("水电沟截面高(m)", &w.m_Groove.m_Height, kTrenchPicture);
        part("水电沟截面宽(m)", &w.m_Groove.m_Width, kTrenchPicture);
        // The edge distance belongs to the table and not to the wall; AfterDataChange turns it
        // into the trench's stored position. The hole's two distances below work the same way.
        part("水电沟边距码头前沿距离(m)", &m_dGrooveEdge, kTrenchPicture);
    }
    ++row;
    AddText(row, 1, "考虑孔洞");
    AddCheck(row, 2, &w.m_bHole)->AddReact(4, 0, 0, 0);
    if (w.m_bHole) {
        part("孔洞截面高(m)", &w.m_Hole.m_Height, kHolePicture);
        part("孔洞截面宽(m)", &w.m_Hole.m_Width, kHolePicture);
        part("孔洞边距码头前沿距离(m)", &m_dHoleEdge, kHolePicture);
        part("孔洞顶距胸墙顶距离(m)", &m_dHoleTop, kHolePicture);
    }
    m_nHangNum = row;
    SetIfInvalidate(1);
    return 1;
}

void CGRQWXiongQiangTable::AfterDataChange(int, int) {
    if (!m_pXiongQiang) return;
    CGRQWXiongQiang& w = *m_pXiongQiang;
    w.m_Groove.m_x = w.m_Groove.m_Width / 2 + m_dGrooveEdge;
    w.m_Hole.m_x = w.m_Hole.m_Width / 2 + m_dHoleEdge;
    w.m_Hole.m_y = w.m_Hole.m_Height / 2 + m_dHoleTop;
}

// ---- cover slab ------------------------------------------------------------

int CGRQWGaiBanTable::ReSetCellData() {
    BeginTableFill(*this, {120, 100, 120, 100}, {});
    if (!m_pGaiBan) return 0;
    SendChangeMessages(*this);
    Size(*this, 1, 1, "距码头前沿距离(m)", &m_pGaiBan->FrontX);
    // The row has a single value, so dashes fill the second label and value columns.
    AddText(1, 3, "---");
    AddText(1, 4, "---");
    Size(*this, 2, 1, "板厚(m)", &m_pGaiBan->Thickness);
    Size(*this, 2, 3, "板长(m)", &m_pGaiBan->Width);
    m_nHangNum = 2;
    SetIfInvalidate(1);
    return 1;
}

// ---- caisson sizes ---------------------------------------------------------

int CGRQWChenXiangTable::ReSetCellData() {
    // The columns are set up here because neither of the two shape-specific fills is reached
    // without a caisson.
    if (!m_pChenXiang) {
        BeginTableFill(*this, {120, 100, 120, 100}, {});
        return 0;
    }
    return m_pChenXiang->GetChenXiangType() == CX_JuXing ? ReSetCellData_JX() : ReSetCellData_YX();
}

int CGRQWChenXiangTable::ReSetCellData_YX() {
    BeginTableFill(*this, {120, 100, 120, 100}, {});
    return 1;
}

// Writes the rectangular caisson's sizes two to a row, values in columns 2 and 4. The result is
// the row count and not 1: 11 rows with the position row, 10 when m_bNoPosition drops it.
int CGRQWChenXiangTable::ReSetCellData_JX() {
    BeginTableFill(*this, {120, 100, 120, 100}, {});
    CGRQWChenXiang_JuXing& c = *m_pChenXiang;
    SendChangeMessages(*this);
    int row = 0;
    if (!m_bNoPosition) {
        ++row;
        Size(*this, row, 1, "距码头前沿距离(m)", &c.FrontX)->SetTiShi("前壁距码头前沿距离");
        AddText(row, 3, "---");
        AddText(row, 4, "---");
    }
    // Column 3's labels in text colour 0.
    auto pair = [&](const char* left, double* a, const char* right, double* b) {
        ++row;
        Size(*this, row, 1, left, a);
        CETCell* cell = Size(*this, row, 3, right, b);
        GetCell(row, 3)->SetTextColor(0);
        // Hands back the value cells of columns 2 and 4, so callers can add tips or states after
        // the row is written.
        return std::pair{GetCell(row, 2), cell};
    };
    auto [width, length] = pair("底宽(m)", &c.m_B, "长度(m)", &c.m_L);
    width->SetTiShi("包括前后趾长度");
    length->SetTiShi("纵向长度");
    pair("高度(m)", &c.m_H, "底板厚度(m)", &c.m_tDB);
    pair("前壁厚度(m)", &c.m_tQB, "后壁厚度(m)", &c.m_tHB);
    auto [side, partition] = pair("侧壁厚度(m)", &c.m_tCB, "纵隔板厚度(m)", &c.m_tZGB);
    // With varying partition thicknesses one common value does not apply, so its cell is made
    // inactive.
    if (c.m_bZGBVary) partition->SetState(kInactive);
    pair("横隔板厚度(m)", &c.m_tHGB, "前趾长度(m)", &c.m_ToeQ.m_Len);
    // The second cell is column 4 and the first is column 2, which puts the tip on the end height
    // here and again in the heel row below.
    pair("前趾跟部高(m)", &c.m_ToeQ.m_HRoot, "前趾端部高(m)", &c.m_ToeQ.m_HEnd).second->SetTiShi("端部高应小于或等于根部高");
    pair("后趾长度(m)", &c.m_ToeH.m_Len, "后趾跟部高(m)", &c.m_ToeH.m_HRoot);
    pair("后趾端部高(m)", &c.m_ToeH.m_HEnd, "竖向加强角尺寸(m)", &c.m_JQJ_SX).first->SetTiShi("端部高应小于或等于根部高");
    pair("底板加强角宽度(m)", &c.m_JQJ_DBB, "底板加强角高度(m)", &c.m_JQJ_DBH);
    ++row;
    for (auto [column, label, count] : {std::tuple{1, "纵腔个数", &c.m_nZQ}, std::tuple{3, "横腔个数", &c.m_nHQ}}) {
        CETCell* text = AddText(row, column, "%s", label);
        if (column == 3) text->SetTextColor(0);
        CETCell* cell = AddInt(row, column + 1, count);
        // The lower bound keeps at least one cell each way, and the upper bound is the kMaxCells
        // that the other caisson tables clamp to.
        cell->SetLimit(1, CGRQWChenXiang_JuXing::kMaxCells);
        cell->SetSelectList(kCellCountList);
    }
    m_nHangNum = row;
    SetIfInvalidate(1);
    return row;
}

// Passes the cell counts on to the wall openings and then has the caisson work out its cell sizes
// again. Columns 2 and 4 hold the values, so other columns are ignored. The front wall and the
// m_OpensZGQ walls get m_nZQ segments, the m_OpensHGQ walls m_nHQ.
void CGRQWChenXiangTable::AfterDataChange(int, int column) {
    if (!m_pChenXiang || m_pChenXiang->GetChenXiangType() != CX_JuXing || (column != 2 && column != 4)) return;
    CGRQWChenXiang_JuXing& c = *m_pChenXiang;
    c.m_OpensQB.SegmentCount = c.m_nZQ;
    for (CGRQWWallOpens& set : c.m_OpensHGQ) set.SegmentCount = c.m_nHQ;
    for (CGRQWWallOpens& set : c.m_OpensZGQ) set.SegmentCount = c.m_nZQ;
    c.CalZQB();
    c.CalHQB();
}

// ---- cell-row widths -------------------------------------------------------

int CGRQWChenXiangHQTable::ReSetCellData() {
    // The clamp keeps the loops below inside m_HQB whatever count the model holds; a null caisson
    // counts as no rows.
    const int rows = m_pChenXiang ? std::clamp(m_pChenXiang->m_nHQ, 0, CGRQWChenXiang_JuXing::kMaxCells) : 0;
    std::vector<std::string> titles{"横腔号"};
    for (int k = 1; k <= CGRQWChenXiang_JuXing::kMaxCells; ++k) titles.push_back(k <= rows ? std::to_string(k) : "");
    BeginTableFill(*this, {80, 45, 45, 45, 45, 45, 45, 45, 45}, titles);
    if (!m_pChenXiang) return 0;
    SendChangeMessages(*this);
    m_nHangHeight = 20;
    AddText(1, 1, "宽度(m)");
    // The grid keeps its full width and k alone decides what a column shows. With 3 cell rows,
    // columns 2 and 3 are editable, column 4 shows the last width as text and the remaining
    // columns show dashes.
    for (int col = 2; col <= CGRQWChenXiang_JuXing::kMaxCells + 1; ++col) {
        const int k = col - 1;  // cell row
        double& width = m_pChenXiang->m_HQB[static_cast<std::size_t>(k - 1)];
        if (k < rows) {
            CETCell* cell = AddDouble(1, col, &width, "%.3f");
            cell->SetLimit(0.1, DBL_MAX);
            cell->AddReact(4, 0, 0, 0);
        } else if (k == rows) {
            // The last width is plain text because it is not entered: AfterDataChange calls
            // CalLastHQB after an edit.
            AddText(1, col, "%.3f", width);
        } else {
            AddText(1, col, "---");
        }
    }
    m_nHangNum = 1;
    SetIfInvalidate(1);
    return 1;
}

void CGRQWChenXiangHQTable::AfterDataChange(int, int) {
    if (m_pChenXiang) m_pChenXiang->CalLastHQB();
}

// ---- cell fill -------------------------------------------------------------

int CGRQWChenXiangTLTable::ReSetCellData() {
    RegisterTablePictures();
    m_nCountFlag = 1;
    BeginTableFill(*this, {70, 60, 120, 90, 90},
                   {"纵向排数", "填料层数", "填料名称", "使用期\n填料高(m)", "施工期\n填料高(m)"});
    if (!m_pChenXiang) return 0;
    CGRQWChenXiang_JuXing& c = *m_pChenXiang;
    SendChangeMessages(*this);
    m_nHangHeight = 32;
    const int cellRows = std::clamp(c.m_nHQ, 0, CGRQWChenXiang_JuXing::kMaxCells);
    const bool same = c.m_bTLSame != 0;
    // This fill writes to the model: the first row's fill overwrites all the others in use.
    // Individual entries are lost, and if the option is later turned off the rows start out equal.
    if (same)
        for (int i = 1; i < cellRows; ++i) c.m_TianLiao[static_cast<std::size_t>(i)] = c.m_TianLiao[0];
    static const char* const kLayers[] = {"1", "2"};
    const char* serviceTip = "是指正常使用时沉箱中的填料。";
    int row = 0;
    // One shared entry stands for all cell rows, but with no cell rows the minimum gives 0 and
    // nothing is listed. Three cell rows with two layers each take 6 table rows, or 2 when they
    // are the same.
    for (int i = 0; i < (same ? std::min(cellRows, 1) : cellRows); ++i) {
        CGRQWChenXiangTianLiao& fill = c.m_TianLiao[static_cast<std::size_t>(i)];
        const bool two = fill.LayerCount == 2;
        const std::string name = same ? "全部" : winport::Format("%d排", i + 1);
        ++row;
        AddText(row, 1, "%s", name + (two ? "(上)" : ""));
        AddInt(row, 2, &fill.LayerCount, 2, kLayers, nullptr, kLayers)->AddReact(4, 0, 0, 0);
        AddText(row, 3, "%s", fill.Material[0].Name);
        CETCell* service = AddDouble(row, 4, &fill.ServiceHeight[0], "%.3f");
        service->SetTiShi(serviceTip);
        service->SetTiShi_BMP(kFillPicture);
        CETCell* construction = AddDouble(row, 5, &fill.ConstructionHeight[0], "%.3f");
        construction->SetTiShi("是指施工期计算时填料的填充\n高度，程序自动按此高度截取\n填料的正常高度。当其值大于\n正常高度时，按正常高度计算。");
        construction->SetTiShi_BMP(kFillPicture);
        // Index 0 is the upper layer or the single one, index 1 the lower. The construction height
        // is entered once per cell row, hence the dashes in the lower line.
        if (!two) continue;
        ++row;
        AddText(row, 1, "%s", name + "(下)");
        AddText(row, 2, "");
        AddText(row, 3, "%s", fill.Material[1].Name);
        CETCell* lower = AddDouble(row, 4, &fill.ServiceHeight[1], "%.3f");
        lower->SetTiShi(serviceTip);
        lower->SetTiShi_BMP(kFillPicture);
        AddText(row, 5, "---");
    }
    m_nHangNum = row;
    SetIfInvalidate(1);
    return 1;
}

// ---- rubble bed ------------------------------------------------------------

int CGRQWJiChuangTable::ReSetCellData() {
    BeginTableFill(*this, {180, 220}, {});
    if (!m_pJiChuang) return 0;
    CGRQWJiChuang& b = *m_pJiChuang;
    SendChangeMessages(*this);
    int row = 1;
    static const char* const kLayerCaptions[] = {"单层", "两层"};
    AddText(row, 1, "填料层数");
    AddCheck(row, 2, &b.TwoLayers, kLayerCaptions)->AddReact(4, 0, 0, 0);
    // Writes four rows for layer k: thickness, material name, sea slope and land slope. A single
    // layer thus gives a table of 9 rows and two layers 13.
    auto layer = [&](std::size_t k, const std::string& thickness, const std::string& material, const std::string& sea,
                     const std::string& land) {
        // Narrows the open upper bound that Size has set.
        Size(*this, ++row, 1, thickness, &b.Thickness[k])->SetLimit(0, 1000000);
        ++row;
        AddText(row, 1, "%s", material);
        AddText(row, 2, "%s", b.Material[k].Name);
        Size(*this, ++row, 1, sea, &b.SeaSlope[k]);
        Size(*this, ++row, 1, land, &b.LandSlope[k]);
    };
    if (b.TwoLayers) {
        for (std::size_t k = 0; k < 2; ++k) {
            const std::string n = "第" + std::to_string(k + 1) + "层填料";
            layer(k, n + "厚度(m)", n + "材料", n + "海侧坡率(1:?)", n + "陆侧坡率(1:?)");
        }
    } else {
        layer(0, "基床厚度(m)", "填料材料", "海侧填料坡率(1:?)", "陆侧填料坡率(1:?)");
    }
    Size(*this, ++row, 1, "海侧肩宽(m)", &b.SeaShoulder);
    Size(*this, ++row, 1, "陆侧肩宽(m)", &b.LandShoulder);
    // These cells come from AddDouble and not from Size, so no lower bound of 0 is set on the
    // extensions.
    for (auto [label, value] : {std::pair{"海侧底部加长(m)", &b.SeaBottomExt}, std::pair{"陆侧底部加长(m)", &b.LandBottomExt}}) {
        ++row;
        AddText(row, 1, "%s", label);
        AddDouble(row, 2, value, "%.3f")->SetTiShi("在应力扩散线以外的加长部分");
    }
    m_nHangNum = row;
    SetIfInvalidate(1);
    return 1;
}

// ---- corbel choice ---------------------------------------------------------

int CGRQWChenXiangSetNTTable::ReSetCellData() {
    BeginTableFill(*this, {110, 74}, {});
    // All four flags must be set before a row is written; one missing pointer leaves just the
    // columns.
    if (!m_pFrontWall || !m_pRearWall || !m_pTransverse || !m_pLongitudinal) return 0;
    m_nHangHeight = 30;
    // The reaction is attached to the table itself, not to single cells, so one registration
    // serves the four checks.
    AddReact(5, ui::kMsgCellButton, kCorbelChoiceChanged, 0);
    int row = 0;
    for (auto [label, flag] : {std::pair{"前壁外侧考虑牛腿", m_pFrontWall}, std::pair{"后壁外侧考虑牛腿", m_pRearWall},
                               std::pair{"横隔墙考虑牛腿", m_pTransverse}, std::pair{"纵隔墙考虑牛腿", m_pLongitudinal}}) {
        ++row;
        AddText(row, 1, "%s", label);
        AddCheck(row, 2, flag);
    }
    m_nHangNum = row;
    SetIfInvalidate(1);
    return 1;
}

// ---- wall openings ---------------------------------------------------------

int CGRQWChenXiangOpensTable::ReSetCellData() {
    BeginTableFill(*this, {120, 120, 129, 129}, {"位置", "开孔", "排列一致", "排列参数"});
    if (!m_pHasOpens || !m_pRows || !m_pColumns || !m_pFrontWall || !m_pTransverse || !m_pLongitudinal) return 0;
    m_nHangHeight = 30;
    AddReact(4, 0, 0, 0);
    const int nW = std::clamp(*m_pRows, 0, CGRQWChenXiang_JuXing::kMaxCells);
    const int nL = std::clamp(*m_pColumns, 0, CGRQWChenXiang_JuXing::kMaxCells);
    const bool opens = *m_pHasOpens != 0;
    if (opens) SetTableState(1);
    int row = 0;
    // Without openings the row keeps its name and shows dashes, and the wall's data is left alone.
    // Otherwise the segment count is refreshed first, so the set agrees with the present cell
    // counts.
    auto wall = [&](const std::string& name, CGRQWWallOpens* set, int groups, int code) {
        ++row;
        AddText(row, 1, "%s", name);
        if (opens) {
            set->SegmentCount = groups;
            SetCellData(row, 2, set, code);
        } else {
            for (int col = 2; col <= 4; ++col) AddText(row, col, "---");
        }
    };
    wall("前壁", m_pFrontWall, nL, kOpensFrontWall);
    // There is one wall fewer than the cells it separates. With 3 rows and 5 columns the table has
    // 1 front, 4 transverse and 2 longitudinal walls, 7 rows in all. m_pTransverse and
    // m_pLongitudinal point to the first elements of arrays that must hold at least nL - 1 and nW
    // - 1 sets.
    for (int k = 1; k < nL; ++k) wall(winport::Format("%s%d", "横隔墙", k), m_pTransverse + (k - 1), nW, kOpensTransverse);
    for (int k = 1; k < nW; ++k)
        wall(winport::Format("%s%d", "纵隔墙", k), m_pLongitudinal + (k - 1), nL, kOpensLongitudinal);
    m_nHangNum = row;
    SetIfInvalidate(1);
    return 1;
}

// Fills three neighbouring cells for one wall, starting at the given column. A wall without
// openings gets dashes for the arrangement, as there is nothing to arrange.
void CGRQWChenXiangOpensTable::SetCellData(int row, int column, CGRQWWallOpens* set, int code) {
    if (!set) return;
    AddCheck(row, column, &set->HasOpens);
    if (!set->HasOpens) {
        AddText(row, column + 1, "---");
        AddText(row, column + 2, "---");
        return;
    }
    AddCheck(row, column + 1, &set->AllAlike);
    // Also a write to the model during the fill: when all segments are alike, the first list is
    // marked as having openings.
    if (set->AllAlike) set->Lists[0].HasOpens = 1;
    // The code tells the wall family but not the single wall; every transverse wall's button
    // carries the same one.
    AddText(row, column + 2, "点击右侧按钮交互")->SetButton(1, code);
}

// ---- partition thicknesses -------------------------------------------------

int CGRQWChenXiangZGBHTable::ReSetCellData() {
    // Shows up to seven partitions, one fewer than m_nRows. With m_nRows = 4 the titles run 1 to 3
    // and the other four stay blank; those three columns are editable if m_bVary is set, otherwise
    // dashes. m_pThickness must hold a value for each editable column.
    constexpr int kColumns = 7;
    std::vector<std::string> titles{"纵隔板号"};
    for (int k = 1; k <= kColumns; ++k) titles.push_back(k <= m_nRows - 1 ? std::to_string(k) : "");
    BeginTableFill(*this, {60, 42, 42, 42, 42, 42, 42, 42}, titles);
    if (!m_pThickness || m_nRows < 1) return 0;
    m_nHangHeight = 30;
    AddReact(5, ui::kMsgCellButton, kPartitionThicknessChanged, 0);
    AddText(1, 1, "厚度(m)");
    for (int k = 1; k <= kColumns; ++k) {
        if (k <= m_nRows - 1 && m_bVary) {
            AddDouble(1, k + 1, &m_pThickness[k - 1], "%.3f")->SetLimit(0, DBL_MAX);
        } else {
            AddText(1, k + 1, "---");
        }
    }
    m_nHangNum = 1;
    SetIfInvalidate(1);
    return 1;
}

}  // namespace gravitymodel
