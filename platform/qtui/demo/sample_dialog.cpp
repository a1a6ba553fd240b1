// The sample dialog.

#include "sample_dialog.h"

#include <winport/format.h>

#include "calcframe/doc_html.h"
#include "calcframe/rtf.h"
#include "quaytables/rtf_table.h"
#include "ui/requests.h"

namespace qtui_demo {
namespace {

using ui::Kind;
namespace style = ui::style;

// A caisson section in metres: the caisson on its hatched rubble bed, two
// cells and the zero elevation at its top.
void DrawSection(CBase_SGT& canvas) {
    canvas.SetCurColor(8);
    // Corners in order around the bed: its top runs from -6 to 30, 6 m beyond the caisson on
    // either side, and narrows to -2 to 26 at 4 m depth. The count passed to Draw_Hatch must match
    // both arrays.
    const float bedX[] = {-6, 30, 26, -2};
    const float bedY[] = {0, 0, -4, -4};
    canvas.Draw_Hatch(4, bedX, bedY, "ANSI31", "", 0, 1);
    canvas.SetCurColor(7);
    // 24 m wide and 30 m high from the origin. The cells and the elevation mark are placed by
    // these figures: circles of radius 3.5 at x 7 and 17 stay inside the walls, and the mark sits
    // at mid-width, 12, on the top at 30.
    canvas.Draw_Rect_LB(24, 30, 0, 0);
    canvas.SetCurColor(1);
    canvas.Draw_Circle(7, 18, 3.5f);
    canvas.Draw_Circle(17, 18, 3.5f);
    canvas.SetCurColor(5);
    canvas.Draw_BiaoGao(12, 30, 0);
}

// A calculation document as a report tab shows it: its HTML rendition with
// the pictures registered under names of their own.
void ShowSampleReport(ui::RichText& view, const DXF& section) {
    CRTF rtf;
    rtf.SetCurTextStyle(0, 24, 1, 1, 0, 0);
    rtf.InsertText("计算书\n");
    rtf.SetCurTextStyle(0, 21, 1, 0, 0, 0);
    // The literal is split after \x01 because a hex escape takes in every hex digit that follows;
    // joined up, the 02 would become part of the escape.
    rtf.InsertText("抗滑稳定：\x01" "02满足~。\n");
    // The table writes into rtf through this pointer, so rtf has to outlive it, and text inserted
    // after the last row follows the table.
    CRTFTable table(&rtf);
    table.StartRow(rtf.GetRowParam(), 20);
    table.AddCell(900, "工况");
    table.AddCell(700, "K`c~");
    table.EndRow();
    table.StartRow(rtf.GetRowParam(), 20);
    table.AddCell(900, "持久");
    // The cell text is a printf format with its arguments; this one reads 1.32.
    table.AddCell(700, "%.2f", 1.32);
    table.EndRow(1);
    rtf.InsertDXF(section, 30, 40);
    rtf.InsertText("\n");
    // The prefix goes into the picture names, which keeps them apart from other images in the
    // shared registry.
    calcframe::doc::HtmlRendition html = calcframe::doc::ToHtml(rtf.GetDocument(), "qtui-sample-report-");
    // Registered before the HTML is set, so the names it refers to are already known. The picture
    // data is moved out, so html.images holds no usable pictures afterwards.
    for (calcframe::doc::NamedImage& image : html.images) ui::RegisterImage(image.name, std::move(image.png));
    view.SetHtml(html.html);
}

}  // namespace

// Built on the first call and kept for the program's life, so the reference stays valid for every
// dialog. Each id's Kind must agree with the cast in OnInitDialog. Only the first radio button
// carries style::Group, which puts the second in the same group.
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

// Index 0 is the row header, so the list has one entry more than ColumnCount.
std::string SampleTable::ColumnTitle(int column) const {
    static const char* const kTitles[] = {"", "墙段", "高度\n(m)", "阶段", "计算"};
    return kTitles[column];
}

// Rows and columns count from 1, with column 0 as the row header; the arrays count from 0, hence
// row - 1 throughout. The default case is column 4, the check.
std::string SampleTable::CellText(int row, int column) const {
    switch (column) {
        case 0: return std::to_string(row);
        case 1: return "墙段" + std::to_string(row);
        case 2: return winport::Format("%.2f", height_[row - 1]);
        case 3: return ChoiceTexts(row, column)[stage_[row - 1]];
        default: return checked_[row - 1] ? "是" : "否";
    }
}

// Indexed like the titles, header included; a new column needs an entry in both lists and a case
// in CellText.
ui::CellKind SampleTable::GetCellKind(int, int column) const {
    static const ui::CellKind kKinds[] = {ui::CellKind::Text, ui::CellKind::Text, ui::CellKind::Edit,
                                          ui::CellKind::Choice, ui::CellKind::Check};
    return kKinds[column];
}

ui::CellState SampleTable::GetCellState(int, int column) const {
    return column == 1 ? ui::CellState::ReadOnly : ui::CellState::Editable;
}

std::vector<std::string> SampleTable::ChoiceTexts(int, int) const { return {"施工期", "使用期"}; }

// Only the height column takes text. A refused entry leaves the old value; 0 and 30 themselves are
// accepted. The number is stored unrounded, so 10.456 is kept in full and shown as 10.46.
bool SampleTable::Commit(int row, int column, const std::string& text) {
    double value = 0;
    if (column != 2 || !winport::ParseDouble(text, value) || value < 0 || value > 30) return false;
    height_[row - 1] = value;
    return true;
}

// CellText uses the stored index to pick from the two entries of ChoiceTexts, so it must be 0 or
// 1.
bool SampleTable::Choose(int row, int, int index) {
    stage_[row - 1] = index;
    return true;
}

bool SampleTable::Toggle(int row, int) {
    checked_[row - 1] = !checked_[row - 1];
    return true;
}

// Fills the controls that the template only places. The casts are unchecked: an id whose Kind
// changes in SampleTemplate needs its cast changed here too, or the behaviour is undefined.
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
        // The first column's text goes in with the row; the returned row number is needed to fill
        // the second.
        int row = layers->InsertItem(-1, layer[0]);
        layers->SetItemText(row, 1, layer[1]);
    }
    layers->SetSelectedRow(1);

    auto* progress = static_cast<ui::ProgressBar*>(FindControl(kProgress));
    // The range comes first, so that 60 is set within 0 to 100.
    progress->SetRange(0, 100);
    progress->SetPos(60);

    auto* tabs = static_cast<ui::TabControl*>(FindControl(kTabs));
    for (const char* text : {"墙身", "基床", "荷载"}) tabs->InsertItem(-1, text);
    tabs->SetCurSel(0);

    // The grid gets the address of table_, a member, so the data lasts beyond this method while
    // the dialog is open.
    static_cast<ui::TableView*>(FindControl(kGrid))->SetSource(&table_);

    // Drawn once and used twice, by the preview and as the report's picture, so it has to be
    // complete before either gets it.
    DrawSection(section_);
    CreateDxfWnd(this, &preview_, kPreview);
    preview_.SetDxf(&section_);
    preview_.All();

    ShowSampleReport(*static_cast<ui::RichText*>(FindControl(kReport)), section_);
    return true;
}

}  // namespace qtui_demo
