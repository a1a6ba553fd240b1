// The sample dialog.

#include "sample_dialog.h"

#include <winport/format.h>

#include "ui/requests.h"

namespace qtui_demo {
namespace {

using ui::Kind;
namespace style = ui::style;

// A small figure for the report: a 16 × 16 blue PNG.
std::vector<std::uint8_t> SampleFigure() {
    static const std::uint8_t kPng[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52,
        0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x10, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x91, 0x68,
        0x36, 0x00, 0x00, 0x00, 0x15, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0x60, 0x08, 0x38, 0x41,
        0x1A, 0x1A, 0xD5, 0x30, 0xAA, 0x61, 0xF8, 0x6A, 0x00, 0x00, 0x14, 0x24, 0x18, 0x10, 0xB6, 0xE7,
        0x18, 0x3E, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    return {std::begin(kPng), std::end(kPng)};
}

// A caisson section in metres: the caisson on its hatched rubble bed, two
// cells and the zero elevation at its top.
void DrawSection(CBase_SGT& canvas) {
    canvas.SetCurColor(8);
    const float bedX[] = {-6, 30, 26, -2};
    const float bedY[] = {0, 0, -4, -4};
    canvas.Draw_Hatch(4, bedX, bedY, "ANSI31", "", 0, 1);
    canvas.SetCurColor(7);
    canvas.Draw_Rect_LB(24, 30, 0, 0);
    canvas.SetCurColor(1);
    canvas.Draw_Circle(7, 18, 3.5f);
    canvas.Draw_Circle(17, 18, 3.5f);
    canvas.SetCurColor(5);
    canvas.Draw_BiaoGao(12, 30, 0);
}

}  // namespace

const ui::DialogTemplate& SampleTemplate() {
    static const ui::DialogTemplate kTemplate{
        900, "示例对话框", {400, 230}, {"宋体", 9},
        style::Caption | style::SysMenu | style::ModalFrame,
        {
            {ui::IDOK, Kind::PushButton, "确定", {7, 7, 50, 14}, style::Default},
            {ui::IDCANCEL, Kind::PushButton, "取消", {7, 25, 50, 14}},
            {kProgress, Kind::ProgressBar, "", {7, 45, 50, 12}},
            {kGroup, Kind::GroupBox, "荷载组合", {65, 4, 110, 58}},
            {kRadioBuild, Kind::Radio, "施工期", {72, 16, 45, 10}, style::Group},
            {kRadioService, Kind::Radio, "使用期", {122, 16, 45, 10}},
            {kCheckWave, Kind::CheckBox, "考虑波浪力", {72, 32, 70, 10}},
            {kLabelHeight, Kind::Static, "墙高(m)：", {182, 8, 40, 10}},
            {kEditHeight, Kind::Edit, "12.5", {225, 6, 60, 12}, style::Border},
            {kComboCase, Kind::ComboBox, "", {225, 22, 60, 60}},
            {kListLayers, Kind::ListView, "", {295, 6, 88, 56}, style::GridLines | style::Border},
            {kScroll, Kind::ScrollBar, "", {385, 6, 8, 56}, style::Vertical},
            {kTabs, Kind::TabControl, "", {7, 68, 190, 30}},
            {kGrid, Kind::TableView, "", {7, 102, 190, 120}, style::Border},
            {kPreview, Kind::Static, "断面", {202, 68, 93, 154}},
            {kReport, Kind::RichText, "", {300, 68, 93, 154}, style::ReadOnly | style::Border},
        }};
    return kTemplate;
}

std::string SampleTable::ColumnTitle(int column) const {
    static const char* const kTitles[] = {"", "墙段", "高度\n(m)", "阶段", "计算"};
    return kTitles[column];
}

std::string SampleTable::CellText(int row, int column) const {
    switch (column) {
        case 0: return std::to_string(row);
        case 1: return "墙段" + std::to_string(row);
        case 2: return winport::Format("%.2f", height_[row - 1]);
        case 3: return ChoiceTexts(row, column)[stage_[row - 1]];
        default: return checked_[row - 1] ? "是" : "否";
    }
}

ui::CellKind SampleTable::GetCellKind(int, int column) const {
    static const ui::CellKind kKinds[] = {ui::CellKind::Text, ui::CellKind::Text, ui::CellKind::Edit,
                                          ui::CellKind::Choice, ui::CellKind::Check};
    return kKinds[column];
}

ui::CellState SampleTable::GetCellState(int, int column) const {
    return column == 1 ? ui::CellState::ReadOnly : ui::CellState::Editable;
}

std::vector<std::string> SampleTable::ChoiceTexts(int, int) const { return {"施工期", "使用期"}; }

bool SampleTable::Commit(int row, int column, const std::string& text) {
    double value = 0;
    if (column != 2 || !winport::ParseDouble(text, value) || value < 0 || value > 30) return false;
    height_[row - 1] = value;
    return true;
}

bool SampleTable::Choose(int row, int, int index) {
    stage_[row - 1] = index;
    return true;
}

bool SampleTable::Toggle(int row, int) {
    checked_[row - 1] = !checked_[row - 1];
    return true;
}

bool SampleDialog::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    static_cast<ui::Button*>(FindControl(kRadioBuild))->SetCheck(1);
    static_cast<ui::Button*>(FindControl(kCheckWave))->SetCheck(1);

    auto* combo = static_cast<ui::ComboBox*>(FindControl(kComboCase));
    for (const char* text : {"持久组合", "短暂组合", "偶然组合"}) combo->AddString(text);
    combo->SetCurSel(0);

    auto* layers = static_cast<ui::ListView*>(FindControl(kListLayers));
    layers->InsertColumn(-1, "土层", 60);
    layers->InsertColumn(-1, "φ(°)", 60);
    const char* const kLayers[][2] = {{"回填块石", "45"}, {"中砂", "32"}, {"粉质黏土", "18"}};
    for (const auto& layer : kLayers) {
        int row = layers->InsertItem(-1, layer[0]);
        layers->SetItemText(row, 1, layer[1]);
    }
    layers->SetSelectedRow(1);

    auto* progress = static_cast<ui::ProgressBar*>(FindControl(kProgress));
    progress->SetRange(0, 100);
    progress->SetPos(60);

    auto* tabs = static_cast<ui::TabControl*>(FindControl(kTabs));
    for (const char* text : {"墙身", "基床", "荷载"}) tabs->InsertItem(-1, text);
    tabs->SetCurSel(0);

    static_cast<ui::TableView*>(FindControl(kGrid))->SetSource(&table_);

    DrawSection(section_);
    CreateDxfWnd(this, &preview_, kPreview);
    preview_.SetDxf(&section_);
    preview_.All();

    ui::RegisterImage("sample-figure", SampleFigure());
    static_cast<ui::RichText*>(FindControl(kReport))
        ->SetHtml("<h3>计算书</h3><p>抗滑稳定：满足。</p>"
                  "<table border='1'><tr><th>工况</th><th>K</th></tr><tr><td>持久</td><td>1.32</td></tr></table>"
                  "<p><img src='sample-figure' width='32' height='32'></p>");
    return true;
}

}  // namespace qtui_demo
