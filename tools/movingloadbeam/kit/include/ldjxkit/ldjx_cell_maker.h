#pragma once
// CLdjxCellMaker: the numeric cells the input grids of the finite-element
// tools share, each with one range, note and drop list of usual values.
// Every operation returns the new cell, or null (adding nothing) while the
// maker has no grid.

#include <string_view>

class CEasyTableWnd;
class CETCell;

class CLdjxCellMaker {
public:
    CEasyTableWnd* m_pGrid = nullptr;  // not owned; set by the owning grid

    // Partial factor of dead loads: 0 to 10.
    CETCell* AddDeadLoadFactorCell(int row, int column, float* value, std::string_view format);
    // Partial factor of live and machinery loads: 0 to 10.
    CETCell* AddLiveLoadFactorCell(int row, int column, float* value, std::string_view format);
    // Quasi-permanent coefficient of live load: 0 to 1.
    CETCell* AddQuasiPermanentCell(int row, int column, float* value, std::string_view format);
    // Reinforcement adjustment factor: 0.5 to 2.5.
    CETCell* AddRebarAdjustCell(int row, int column, float* value, std::string_view format);
    // Support-moment redistribution in %: 0 to 100.
    CETCell* AddRedistributionCell(int row, int column, float* value, std::string_view format);
    // Area merge rate in %: 0 to 100.
    CETCell* AddAreaMergeCell(int row, int column, float* value, std::string_view format);
    // Drawing factor (text heights, curve height scale): 0 to 1000.
    CETCell* AddDrawFactorCell(int row, int column, float* value, std::string_view format);
    // Unit weight in kN/m³: 0 to 100.
    CETCell* AddUnitWeightCell(int row, int column, float* value, std::string_view format);
    // Uniform load on all spans in kN/m: −5000 to 5000, no note or list.
    CETCell* AddUniformLoadCell(int row, int column, float* value, std::string_view format);
    // Concrete cover in mm (integer): 5 to 200.
    CETCell* AddCoverCell(int row, int column, int* value);
    // Section height H in mm: 50 to 4000.
    CETCell* AddHeightCell(int row, int column, float* value, std::string_view format);
    // Section width B in mm: 40 to 3000.
    CETCell* AddWidthCell(int row, int column, float* value, std::string_view format);
    // Stirrup spacing in mm (integer): 50 to 400.
    CETCell* AddStirrupSpacingCell(int row, int column, int* value);
    // A float of 0 to 1000000 without note or list.
    CETCell* AddLargeFloatCell(int row, int column, float* value, std::string_view format);
    // Bar spacing in mm (integer): 50 to 1000000.
    CETCell* AddSpacingCell(int row, int column, int* value);

private:
    CETCell* Float(int row, int column, float* value, std::string_view format, double low, double high);
    CETCell* Int(int row, int column, int* value, double low, double high);
};
