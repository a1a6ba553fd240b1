#pragma once
// The input tables of the elastic-foundation beam: spans, left end and
// material; current span, self-weight, uniform dead load and local loads;
// cranes, wheels, travel limits and crane spacing; reinforcement options;
// one span's section. Each fill rebuilds the rows from the data object and
// every cell writes straight into it.

#include <string>
#include <vector>

#include <materials/guifan_easy_table.h>
#include <toolframe/tool_tables.h>

#include "elasticbedbeam/djl_data.h"

namespace elasticbedbeam {

// Grid button code of a span's section cell.
inline constexpr int kSectionButtonCode = 30014;
// Pictures of the load forms 0 … 5.
inline constexpr int kLoadFormBitmaps[6] = {3007, 125, 127, 130, 131, 132};

}  // namespace elasticbedbeam

// Kind 0 spans, 1 the beam's left end, 2 concrete, modulus, Poisson's
// ratio, unit weight and crane step.
class CDJLSpanTable : public CGuiFanEasyTableWnd {
public:
    int ReSetCellData() override;
    void AfterDataChange(int, int) override {}

    CDJLData* m_pData = nullptr;
    int m_nKind = 0;
    std::vector<std::string> m_strNames;  // section kind name of every span

private:
    int FillSpans();
    int FillLeftEnd();
    int FillMaterial();
};

// Kind 0 current span, 1 self-weight, 2 uniform dead load, 3 the local
// loads of the current span.
class CDJLDeadLoadTable : public CToolTablePane<CDJLData> {
public:
    int ReSetCellData() override;
    void AfterDataChange(int, int) override {}

private:
    int FillLocalLoads();
};

// Kind 0 crane count, 1 crane list, 2 wheels of the current crane, 3 its
// travel limits, 4 the least crane spacing.
class CDJLCraneTable : public CToolTablePane<CDJLData> {
public:
    CDJLCraneTable();
    int ReSetCellData() override;
    // Crane count and wheel counts resize the cranes and wheels.
    void AfterDataChange(int row, int column) override;

private:
    // The current crane when its wheels are all there, else null.
    CDJLMenJi* CurrentWholeCrane() const;
    void PostRefresh();
};

// "是否配筋" and, when on, the design options: 1, 8 or 10 rows.
class CDJLRebarTable : public CToolTable<CDJLData> {
public:
    int ReSetCellData() override;
};

// One span's section: kind, and the sizes of that kind.
class CDJLSectionTable : public CToolTable<CDJLJieMian> {
public:
    int ReSetCellData() override;
    void AfterDataChange(int, int) override {}
};
