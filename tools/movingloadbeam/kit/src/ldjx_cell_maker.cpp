/*
 * Adds editable number cells to a grid on behalf of a form, giving each a permitted range and, for
 * most, a hint and a list of suggested values. Two builders, one for float and one for int, create
 * the cell and set its limits; the named adders pass in their own range and hand the result on to
 * Describe. A missing grid or a cell that was not created travels through this chain as null, so
 * callers must check the result before using it.
 */
#include "ldjxkit/ldjx_cell_maker.h"

#include <calcframe/easy_table.h>

namespace {
const char* const kFactorList = "0.0, 0.5, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 2.0, 10.0";

// Takes the result of Float or Int as it comes: null passes straight through, so the adders can
// nest the calls without a test of their own.
CETCell* Describe(CETCell* cell, std::string_view note, std::string_view list) {
    if (cell) {
        cell->SetTiShi(note);
        cell->SetSelectList(list);
    }
    return cell;
}
}  // namespace

CETCell* CLdjxCellMaker::Float(int row, int column, float* value, std::string_view format, double low,
                               double high) {
    if (!m_pGrid) return nullptr;
    CETCell* cell = m_pGrid->AddFloat(row, column, value, format);
    if (cell) cell->SetLimit(low, high);
    return cell;
}

// Integer twin of Float; the limits stay double because SetLimit is called the same way for both
// kinds of cell.
CETCell* CLdjxCellMaker::Int(int row, int column, int* value, double low, double high) {
    if (!m_pGrid) return nullptr;
    CETCell* cell = m_pGrid->AddInt(row, column, value);
    if (cell) cell->SetLimit(low, high);
    return cell;
}

CETCell* CLdjxCellMaker::AddDeadLoadFactorCell(int row, int column, float* value, std::string_view format) {
    return Describe(Float(row, column, value, format, 0, 10), "               \n", kFactorList);
}

CETCell* CLdjxCellMaker::AddLiveLoadFactorCell(int row, int column, float* value, std::string_view format) {
    return Describe(Float(row, column, value, format, 0, 10), "              \n", kFactorList);
}

// The hint says that this live load factor affects only the deflection results. As a share of the
// load it is limited to 0 to 1.
CETCell* CLdjxCellMaker::AddQuasiPermanentCell(int row, int column, float* value, std::string_view format) {
    return Describe(Float(row, column, value, format, 0, 1), "注意：\n    活载准永久值系数只影响挠度的计算结果。",
                    "0.0, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 1.0");
}

// According to the hint, the calculated area of longitudinal bars and stirrups is multiplied by
// this value before bars are chosen, so 1.1 selects for 10 % more steel than calculated.
CETCell* CLdjxCellMaker::AddRebarAdjustCell(int row, int column, float* value, std::string_view format) {
    return Describe(Float(row, column, value, format, 0.5, 2.5), "将计算配筋面积（包括纵筋和箍筋）\n乘以此系数进行选筋!",
                    "0.5, 0.6, 0.8, 0.9, 1.0, 1.1, 1.3, 1.5, 1.8, 2.0, 2.5");
}

// A percentage, not a ratio: the hint asks for 100 when support moments are not redistributed, so
// 85 stands for a reduction to 85 %. It adds that span moments grow accordingly and that
// cantilever moments are not adjusted.
CETCell* CLdjxCellMaker::AddRedistributionCell(int row, int column, float* value, std::string_view format) {
    return Describe(Float(row, column, value, format, 0, 100),
                    "注意：\n    支座弯矩调幅系数是为了考虑塑性而设，\n在降低支座负弯矩的同时，按照力学规则增大\n正弯矩。\n"
                    "    如果不调幅，请填100。另外，悬臂跨弯矩\n不调幅。",
                    " 0,50,75,80,85,90,95,100");
}

CETCell* CLdjxCellMaker::AddAreaMergeCell(int row, int column, float* value, std::string_view format) {
    return Describe(Float(row, column, value, format, 0, 100), "                      ",
                    " 0,10,20,25,30,35,40,45,50,55,60,65,70,75,80,90,100");
}

CETCell* CLdjxCellMaker::AddDrawFactorCell(int row, int column, float* value, std::string_view format) {
    return Describe(Float(row, column, value, format, 0, 1000), "                      ",
                    "0.0, 0.1, 0.2, 0.4, 0.5, 0.8, 1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 5.0, 6.0, 7.5, 10.0");
}

CETCell* CLdjxCellMaker::AddUnitWeightCell(int row, int column, float* value, std::string_view format) {
    return Describe(Float(row, column, value, format, 0, 100), "            \n", "0 ,20,21,22,23,24,25,26,27,28,30,100");
}

// Has neither hint nor list; the symmetric range admits loads of either sign.
CETCell* CLdjxCellMaker::AddUniformLoadCell(int row, int column, float* value, std::string_view format) {
    return Float(row, column, value, format, -5000, 5000);
}

// The first and last list entries equal the limits 5 and 200, so change them together.
CETCell* CLdjxCellMaker::AddCoverCell(int row, int column, int* value) {
    return Describe(Int(row, column, value, 5, 200), "混凝土保护层厚度选择", "5,8,10,12,15,20,25,30,35,40,50,60,70,80,90,200");
}

CETCell* CLdjxCellMaker::AddHeightCell(int row, int column, float* value, std::string_view format) {
    return Describe(Float(row, column, value, format, 50, 4000), "              ",
                    "50,100,120,150,180,200,250,300,350,400,450,500,600,700,800,900,1000,4000");
}

CETCell* CLdjxCellMaker::AddWidthCell(int row, int column, float* value, std::string_view format) {
    return Describe(Float(row, column, value, format, 40, 3000), "                ",
                    " 40, 50, 60,100,120,150,180,200,240,250,300,350,360,370,400,500,600,700,800,900,1000,2000,3000");
}

CETCell* CLdjxCellMaker::AddStirrupSpacingCell(int row, int column, int* value) {
    return Describe(Int(row, column, value, 50, 400), "   箍筋间距范围     ",
                    "50,60,70,80,90,100,110,120,130,140,150,160,170,180,190,200,250,300,350,400");
}

CETCell* CLdjxCellMaker::AddLargeFloatCell(int row, int column, float* value, std::string_view format) {
    return Float(row, column, value, format, 0, 1000000);
}

// The upper limit lies far above the last list entry, 500, so the list does not show the whole
// permitted range.
CETCell* CLdjxCellMaker::AddSpacingCell(int row, int column, int* value) {
    return Describe(Int(row, column, value, 50, 1000000), "               ", "50,100,120,150,180,200,250,300,350,400,450,500");
}
