#pragma once
// StockCatalog: the custom concrete and steel materials kept in a project's
// database, with a chooser. PierModel loads the module by absolute path and
// looks the two exports up by name.
//
// Result: 1 a material was picked (record and name written), 2 the engineer
// cancelled, 0 the database cannot be read or prepared (a box names the
// path). Record and name change only on 1.

#include <string>

#include <materials/material_props.h>

namespace ui {
class Window;
}

extern "C" {
int HNTFromDB(ui::Window* owner, const char* dbPath, Con_Prop* prop, std::string* name);
int GJFromDB(ui::Window* owner, const char* dbPath, Rein_Prop* prop, std::string* name);
}

namespace stockcatalog {

// The chooser dialogs and their controls, for scripts.
inline constexpr int kDlgConcreteChooser = 25130;
inline constexpr int kDlgSteelChooser = 25131;
inline constexpr int kIdList = 1001;
inline constexpr int kIdPick = 1;    // "选取" (IDOK: Enter picks)
inline constexpr int kIdNew = 1002;  // "新增"
inline constexpr int kIdEdit = 1003;  // "修改"
inline constexpr int kIdDelete = 1004;  // "删除"
inline constexpr int kIdCancel = 2;  // "取消" (IDCANCEL)

}  // namespace stockcatalog
