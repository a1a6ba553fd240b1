#pragma once
// The sample dialog of the developer program and of the screenshot test:
// every control kind with Chinese captions, a grid, a preview and a report.

#include <string>

#include "calcframe/base_sgt.h"
#include "calcframe/dxf_wnd.h"
#include "ui/controls.h"
#include "ui/dialog.h"
#include "ui/table.h"

namespace qtui_demo {

enum SampleId {
    kGroup = 1001, kRadioBuild, kRadioService, kCheckWave, kLabelHeight, kEditHeight, kComboCase,
    kListLayers, kProgress, kScroll, kTabs, kGrid, kPreview, kReport,
};

const ui::DialogTemplate& SampleTemplate();

// Two rows of wall segments: a name, a height (0 to 30), a stage choice, a
// check and a button.
class SampleTable : public ui::TableSource {
public:
    int RowCount() const override { return 3; }
    int ColumnCount() const override { return 4; }
    int RowHeaderWidth() const override { return 30; }
    int ColumnWidth(int column) const override { return column == 1 ? 70 : 60; }
    int TitleHeight() const override { return 32; }
    std::string ColumnTitle(int column) const override;
    int RowHeight(int) const override { return 20; }
    std::string CellText(int row, int column) const override;
    ui::CellKind GetCellKind(int row, int column) const override;
    ui::CellState GetCellState(int row, int column) const override;
    std::vector<std::string> ChoiceTexts(int row, int column) const override;
    int ChoiceIndex(int row, int) const override { return stage_[row - 1]; }
    bool IsChecked(int row, int) const override { return checked_[row - 1]; }
    bool Commit(int row, int column, const std::string& text) override;
    bool Choose(int row, int column, int index) override;
    bool Toggle(int row, int column) override;

private:
    double height_[3] = {12.5, 10.0, 8.0};
    int stage_[3] = {0, 1, 0};
    bool checked_[3] = {true, false, true};
};

class SampleDialog : public ui::Dialog {
public:
    SampleDialog() : ui::Dialog(SampleTemplate()) {}
    bool OnInitDialog() override;

private:
    SampleTable table_;
    CBase_SGT section_;  // shown by the preview, which goes first
    CDxfWnd preview_;
};

}  // namespace qtui_demo
