/*
 * Runs the modal choice of a material on top of a CatalogStore, with titles, texts, form and
 * checks supplied by the kind. List rows and materials_ are kept in the same order, so a selected
 * row number is an index into the vector. New, Edit and Delete write to the store and then reread
 * everything through Refill, so the screen follows the database. Accepting copies the selected
 * material before the dialog ends. The store must already be open and must outlive the dialog,
 * which holds only a reference.
 */
#pragma once
// The chooser of one material kind: the list of the database's materials
// and the buttons "选取", "新增", "修改", "删除", "取消". A double click on
// the list picks the selected material.

#include <string>
#include <vector>

#include <ui/controls.h>
#include <ui/dialog.h>
#include <ui/requests.h>
#include <winport/format.h>

#include "catalog_store.h"
#include "stockcatalog/stock_catalog.h"

namespace stockcatalog {

// The list control, which turns a double click into the pick command.
class PickList : public ui::ListView {
public:
    // Sends the same command as the pick button, so a double click with nothing selected meets the
    // same check in OnOK.
    void OnMouse(const ui::MouseEvent& event) override {
        if (event.action == ui::MouseAction::DoubleClick && event.button == ui::MouseButton::Left && GetParent())
            GetParent()->SendCommand(kIdPick);
    }
};

ui::DialogTemplate ChooserTemplate(int id, const char* caption);
inline constexpr const char* kNoticeCaption = "提示";

template <class Kind>
class ChooserDialog : public ui::Dialog {
public:
    using Material = StoredMaterial<Kind>;

    ChooserDialog(CatalogStore<Kind>& store, ui::Window* owner)
        : ui::Dialog(ChooserTemplate(Kind::kDialogId, Kind::kCaption), owner), store_(store) {}

    // After IDOK: the material picked.
    const Material& Picked() const { return picked_; }

    bool OnInitDialog() override {
        ui::Dialog::OnInitDialog();
        list_.Create(this, ui::DluToPixels(ui::DluRect{7, 7, 300, 150}), kIdList,
                     ui::style::GridLines | ui::style::TabStop);
        // Columns have to exist before Refill writes texts into them. The name gets 120 and the
        // others 60, which for the eight concrete columns makes 540, wider than the list may show
        // at once.
        for (const std::string& title : Kind::ListTitles()) list_.InsertColumn(-1, title, title == "名称" ? 120 : 60);
        OnCommand(kIdNew, [this] { New(); });
        OnCommand(kIdEdit, [this] { Edit(); });
        OnCommand(kIdDelete, [this] { Delete(); });
        // No stored material has ID 0, so the dialog opens with nothing selected.
        Refill(0);
        return true;
    }

    // Without a selection the dialog stays open and picked_ is untouched, so Picked has a meaning
    // only after IDOK.
    void OnOK() override {
        const Material* m = Selected();
        if (!m) {
            Notice("请先选择一种材料!");
            return;
        }
        picked_ = *m;
        EndDialog(ui::IDOK);
    }

private:
    // The pointer leads into materials_ and is valid only until the next Refill. No selection or a
    // row outside the vector gives null.
    const Material* Selected() const {
        const int row = list_.GetSelectedRow();
        return row >= 0 && row < static_cast<int>(materials_.size()) ? &materials_[static_cast<std::size_t>(row)]
                                                                      : nullptr;
    }

    void Notice(const std::string& text) {
        ui::MessageBox(this, text, kNoticeCaption, ui::MB_OK | ui::MB_ICONWARNING);
    }

    // Reads the list again and selects the material `id` (none: keep none).
    void Refill(std::int64_t id) {
        if (!store_.List(materials_)) {
            // List leaves the vector alone when it fails, so it is emptied here to match the list
            // control, which is cleared just below.
            materials_.clear();
            Notice("读取材料库失败!\n" + store_.ErrorText());
        }
        list_.DeleteAllItems();
        for (std::size_t i = 0; i < materials_.size(); ++i) {
            const std::vector<std::string> texts = Kind::ListTexts(materials_[i].name, materials_[i].record);
            const int row = list_.InsertItem(-1, texts[0]);
            // Starts at 1 because InsertItem has already set the first column.
            for (std::size_t c = 1; c < texts.size(); ++c) list_.SetItemText(row, static_cast<int>(c), texts[c]);
            if (materials_[i].id == id) list_.SetSelectedRow(row);
        }
    }

    // Runs the form until the entries are acceptable; false when cancelled.
    bool Input(const char* title, std::int64_t id, std::string& name, typename Kind::Record& record) {
        // The form edits name and record in place, so after a refusal it opens again with what was
        // typed. The record is checked first, then a blank name, then a name in use, and only the
        // first reason is shown.
        while (Kind::EditForm(title, name, record)) {
            std::string reason = Kind::Check(record);
            if (reason.empty() && name.find_first_not_of(" \t") == std::string::npos) reason = "请输入材料名称!";
            if (reason.empty() && store_.NameTaken(name, id)) reason = "材料名称已存在!";
            if (reason.empty()) return true;
            Notice(reason);
        }
        return false;
    }

    void New() {
        std::string name;
        typename Kind::Record record = Kind::Initial();
        if (!Input("新增材料", 0, name, record)) return;
        const std::int64_t id = store_.Insert(name, record);
        if (id == 0) Notice("保存材料失败!\n" + store_.ErrorText());
        // After a failed insert id is 0, so the list is still reread but nothing is selected.
        Refill(id);
    }

    void Edit() {
        const Material* m = Selected();
        if (!m) {
            Notice("请先选择一种材料!");
            return;
        }
        // Works on a copy, so cancelling after a refused entry leaves the listed material as it
        // was.
        Material edited = *m;
        if (!Input("修改材料", edited.id, edited.name, edited.record)) return;
        if (!store_.Update(edited.id, edited.name, edited.record)) Notice("保存材料失败!\n" + store_.ErrorText());
        Refill(edited.id);
    }

    void Delete() {
        const Material* m = Selected();
        if (!m) {
            Notice("请先选择一种材料!");
            return;
        }
        const std::string question = winport::Format("确定删除材料“%s”？", m->name);
        if (ui::MessageBox(this, question, "警告", ui::MB_YESNO | ui::MB_ICONWARNING) != ui::IDYES) return;
        // m points into materials_, so its last use has to come before Refill replaces the
        // contents.
        if (!store_.Delete(m->id)) Notice("删除材料失败!\n" + store_.ErrorText());
        Refill(0);
    }

    CatalogStore<Kind>& store_;
    PickList list_;
    std::vector<Material> materials_;
    Material picked_;
};

}  // namespace stockcatalog
