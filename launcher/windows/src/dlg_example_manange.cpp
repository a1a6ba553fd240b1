// The example manager.

#include "launcher/dlg_example_manange.h"

#include <memory>

#include <launcher/runner.h>
#include <launcher/settings.h>
#include <ui/messages.h>
#include <ui/requests.h>
#include <winport/ini.h>
#include <winport/text_file.h>

#include "launcher/dlg_example_edit.h"

namespace launcher {

using namespace skinui;

// Shows the examples of one tool as tiles and lets the user open, create, rename and delete them.
// The list file is read once into three parallel vectors of names, paths and times; a change goes
// to the vectors first, then to the tiles, then to the file. selectedIndex_ is the shared position
// in the vectors and the tiles, and that position plus one is the entry's key number in the file.
// The tool code and the launcher data must be set before the window is created, since the list
// path and the captions are built from them.
LRESULT CDlgExampleManange::OnWindowCreated() {
    toolIndex_ = data_.ToolIndex(toolCode_);
    BuildSkin("ExampleManange.xml");
    CDlgBase::OnWindowCreated();
    listFilePath_ = ExampleListPath(data_.workPath, toolCode_);
    LoadExamples();
    RefreshExampleTiles();
    return 0;
}

void CDlgExampleManange::ApplySkinColours(const SkinChangedParam& param) {
    if (param.part == 0) Recolour("EXAMPLEMANANGE_LAYOUT_TOP", param);
    else if (param.part == 1) Recolour("EXAMPLEMANANGE_LAYOUT", param);
}

std::vector<ExampleEntry> CDlgExampleManange::Entries() const {
    std::vector<ExampleEntry> entries;
    // The three vectors must keep equal lengths: this loop runs by names_ and indexes the other
    // two with the same position.
    for (size_t i = 0; i < names_.size(); ++i) entries.push_back({names_[i], paths_[i], times_[i]});
    return entries;
}

void CDlgExampleManange::LoadExamples() {
    btnNew_ = paintManager_.FindControl("EXAMPLEMANANGE_BTN_NEW");
    btnOpen_ = paintManager_.FindControl("EXAMPLEMANANGE_BTN_OPEN");
    btnDelete_ = paintManager_.FindControl("EXAMPLEMANANGE_BTN_DEL");
    btnRename_ = paintManager_.FindControl("EXAMPLEMANANGE_BTN_RENAME");
    // For an unknown tool the index is negative and this cast gives a huge number, so it is used
    // below only after a test of toolIndex_ >= 0.
    const size_t tool = static_cast<size_t>(toolIndex_);
    if (CControlUI* logo = paintManager_.FindControl("EXAMPLEMANANGE_CONTAIN_LOGO"); logo && toolIndex_ >= 0)
        logo->SetBkImage("file='" + data_.iconStems[tool] + ".png' source='0,0,32,32' dest = '6,2,38,34'");
    if (toolIndex_ >= 0) {
        const std::string caption = data_.displayNames[tool] + "例题";
        if (CControlUI* title = paintManager_.FindControl("EXAMPLEMANANGE_TEXT_TITLE")) title->SetText(caption);
        SetWindowText(caption);
    }

    if (!CanOpenForReading(listFilePath_)) {
        CheckWorkPath(data_.workPath + toolCode_ + "/");
        // A first visit starts with an empty list file. Later writes are skipped when the file
        // cannot be opened, so without it a new example would not be recorded.
        winport::WriteFileAtomic(listFilePath_, "");
        return;
    }
    const ExampleList list = ReadExampleList(listFilePath_);
    // The last folder number is kept apart from the count, because deleting lowers the count but
    // must not free a number for reuse.
    lastNumber_ = list.last;
    names_.clear();
    paths_.clear();
    times_.clear();
    for (const ExampleEntry& entry : list.entries) {
        names_.push_back(entry.name);
        paths_.push_back(entry.path);
        times_.push_back(entry.time);
    }
    // Positions are the file's keys: a gap would make later writes hit the
    // wrong entries, so the list is written again without it.
    if (list.skippedEmpty) WriteExampleEntries(listFilePath_, Entries());
}

void CDlgExampleManange::RefreshExampleTiles() {
    auto* container = dynamic_cast<CContainerUI*>(paintManager_.FindControl("EXAMPLEMANANGE_TILE"));
    if (container == nullptr) return;
    container->RemoveAll();
    if (names_.empty()) {
        auto text = std::make_unique<CLabelUI>();
        text->SetFloat(true);
        text->SetFixedXY({160, 110});
        text->SetFixedWidth(295);
        text->SetFixedHeight(20);
        text->SetText("没有找到对应的例题，请新建！");
        text->SetAttribute("align", "right");
        text->SetFont(3);
        container->Add(std::move(text));
    }
    // tileNames_ is filled in step with names_, so that Notify can turn the name of a clicked tile
    // back into a position.
    tileNames_.clear();
    for (int i = 0; i < Count(); ++i) {
        auto tile = std::make_unique<COptionUI>();
        tile->SetFixedWidth(195);
        tile->SetFixedHeight(46);
        tile->SetAttribute("align", "left");
        tile->SetBorderSize(3);
        tile->SetBorderColor(0);
        tile->SetHotBorderColor(0xAAAAAAAF);
        tile->SetSelectedBorderColor(0xFFFF2222);
        tile->SetForeImage("file='newfile.png' dest='5,8,35,38'");
        tile->SetGroup("FileSelect");
        // The tiles are built anew on each refresh, so the selection has to be carried over from
        // selectedIndex_.
        tile->Selected(i == selectedIndex_);
        tile->SetTextPadding({40, 8, 0, 0});
        const std::string& name = names_[static_cast<size_t>(i)];
        tile->SetText(TileText(name));
        // The tile may show a shortened name; the tool tip keeps the full one.
        tile->SetToolTip(name);
        // With the tool code ABC the first tile is called SAMPLE_BTN_ABC1, so the number in the
        // name is the position plus one.
        const std::string controlName = "SAMPLE_BTN_" + toolCode_ + std::to_string(i + 1);
        tile->SetName(controlName);
        tileNames_.push_back(controlName);
        container->Add(std::move(tile));
    }
    UpdateEntryButtons();
}

void CDlgExampleManange::UpdateEntryButtons() {
    const bool selected = selectedIndex_ >= 0 && selectedIndex_ < Count();
    // The buttons are null until LoadExamples has looked them up, and stay null if the skin lacks
    // them.
    for (CControlUI* button : {btnOpen_, btnRename_, btnDelete_})
        if (button != nullptr) button->SetEnabled(selected);
}

void CDlgExampleManange::Notify(TNotifyUI& msg) {
    if (msg.pSender == nullptr) return;
    const std::string sender = msg.pSender->GetName();
    if (msg.sType == "dblclick") {
        // An index past the list (an empty list, or a stale selection)
        // opens nothing.
        if (selectedIndex_ >= 0 && selectedIndex_ < Count()) OpenExample(paths_[static_cast<size_t>(selectedIndex_)]);
        return;
    }
    if (msg.sType != "click") return;
    if (sender == "EXAMPLEMANANGE_BTN_CLOSE" || sender == "EXAMPLEMANANGE_BTN_HOME") {
        Close(IDCANCEL);
        return;
    }
    const bool needsEntry = msg.pSender == btnOpen_ || msg.pSender == btnDelete_ || msg.pSender == btnRename_;
    // The empty list is tested before the selection, because with no entries the advice to select
    // one could not be followed.
    if (needsEntry && names_.empty()) {
        ui::MessageBox(GetHWND(), "请先新建例题!", kNoticeCaption, ui::MB_OK);
        return;
    }
    if (needsEntry && (selectedIndex_ < 0 || selectedIndex_ >= Count())) {
        ui::MessageBox(GetHWND(), "请先选中例题!", kNoticeCaption, ui::MB_OK);
        return;
    }
    if (msg.pSender == btnOpen_) {
        OpenExample(paths_[static_cast<size_t>(selectedIndex_)]);
    } else if (msg.pSender == btnNew_) {
        if (Count() >= kExampleLimit) {
            ui::MessageBox(GetHWND(),
                           "例题个数已经达到上限(" + std::to_string(kExampleLimit) + "个)，不能继续新建例题！",
                           kNoticeCaption, ui::MB_OK);
            return;
        }
        NameExample(true);
    } else if (msg.pSender == btnRename_) {
        NameExample(false);
    } else if (msg.pSender == btnDelete_) {
        if (ui::MessageBox(GetHWND(), "数据删除后将不可恢复，是否继续 ？", kNoticeCaption, ui::MB_OKCANCEL) != ui::IDOK)
            return;
        // The three vectors lose the same position together. Otherwise the names after it would be
        // paired with the paths and times of their neighbours.
        const auto at = static_cast<std::ptrdiff_t>(selectedIndex_);
        names_.erase(names_.begin() + at);
        paths_.erase(paths_.begin() + at);
        times_.erase(times_.begin() + at);
        // Cleared before the refresh, so that the entry that moves up is not shown as selected and
        // the entry buttons are disabled.
        selectedIndex_ = -1;
        RefreshExampleTiles();
        // Entries after the deleted one get new key numbers, so the whole list is written.
        // Deleting the second of three moves the third to Example2 and sets Total to 2; the old
        // Example3 keys stay in the file but lie past Total and are not read.
        WriteExampleEntries(listFilePath_, Entries());
    } else {
        // A sender that is no tile matches nothing and leaves the selection as it was.
        for (size_t i = 0; i < tileNames_.size(); ++i)
            if (tileNames_[i] == sender) selectedIndex_ = static_cast<int>(i);
        UpdateEntryButtons();
    }
}

// Runs the name dialog, then updates the vectors, the tiles and the file. Renaming needs a valid
// selection, which Notify has checked, and changes the name alone: the folder keeps its path. A
// new example is opened at once.
void CDlgExampleManange::NameExample(bool isNew) {
    auto dialog = std::make_unique<CDlgExampleEdit>("", isNew);
    if (!isNew) dialog->SetName(names_[static_cast<size_t>(selectedIndex_)]);
    dialog->SetData(data_);
    dialog->Create(this, "", kLauncherDialogStyle, 0);
    dialog->CenterWindow();
    dialog->ShowModal();
    if (!dialog->Accepted() || dialog->Name().empty()) return;
    // Copied out before the dialog that holds it is destroyed.
    const std::string name = dialog->Name();
    dialog.reset();

    std::string folder;
    if (isNew) {
        // The folder number comes from lastNumber_, not from the count. With two entries left and
        // a last number of 5, the new example gets the folder number 6 but the key Example3.
        const int n = lastNumber_ + 1;
        folder = data_.workPath + toolCode_ + "/" + toolCode_ + std::to_string(n) + "/";
        names_.push_back(name);
        paths_.push_back(folder);
        times_.emplace_back();
        lastNumber_ = n;
        // OpenExample returns at once without a valid selection, and it takes the name from there,
        // so the new entry must be selected before the call below.
        selectedIndex_ = Count() - 1;
    } else {
        names_[static_cast<size_t>(selectedIndex_)] = name;
    }
    RefreshExampleTiles();
    if (CanOpenForReading(listFilePath_)) {
        if (isNew) {
            const std::string key = "Example" + std::to_string(Count());
            // Just the new entry and the two counters are written; the other entries keep their
            // positions, so their keys still fit.
            winport::WritePrivateProfileString("Num", "Total", std::to_string(Count()).c_str(), listFilePath_);
            winport::WritePrivateProfileString("Num", "Last", std::to_string(lastNumber_).c_str(), listFilePath_);
            winport::WritePrivateProfileString("Path", key.c_str(), folder.c_str(), listFilePath_);
            winport::WritePrivateProfileString("Name", key.c_str(), name.c_str(), listFilePath_);
        } else {
            const std::string key = "Example" + std::to_string(selectedIndex_ + 1);
            winport::WritePrivateProfileString("Name", key.c_str(), name.c_str(), listFilePath_);
        }
    }
    if (isNew) OpenExample(folder);
}

// Takes the folder from its argument but the name and the time from selectedIndex_, so the two
// must belong to the same entry.
void CDlgExampleManange::OpenExample(const std::string& folder) {
    if (selectedIndex_ < 0 || selectedIndex_ >= Count()) return;
    // The list file decides where the tool writes: only a folder of this
    // tool's examples is accepted.
    const std::optional<std::string> workFolder = ResolveExampleFolder(folder, data_.workPath, toolCode_);
    if (!workFolder) {
        ui::MessageBox(GetHWND(), kWorkPathRefusedText, kNoticeCaption, ui::MB_OK);
        return;
    }
    const size_t selected = static_cast<size_t>(selectedIndex_);
    // Any result other than 1 leaves the use count and the time untouched.
    if (RunTool(*workFolder, data_.installFolder, GetHWND(), toolCode_, names_[selected]) != 1) return;
    CountToolUse(data_, toolCode_);
    if (CanOpenForReading(listFilePath_)) {
        times_[selected] = ExampleTimeText();
        // The times have keys of their own, Last1, Last2 and so on in the section Time, which are
        // not the Last of the section Num.
        winport::WritePrivateProfileString("Time", ("Last" + std::to_string(selectedIndex_ + 1)).c_str(),
                                           times_[selected].c_str(), listFilePath_);
    }
}

}  // namespace launcher
