#pragma once
// The body of the exports ShowLPileDB (kind 0) and ShowPHCDB (kind 1): the
// pile list in edit mode over the database file, with the caller's title
// (none: the kind's). 0 when the database cannot be opened ("连接数据库失败！")
// or the list ended with IDCANCEL, else 1.

namespace ui {
class Window;
}

namespace shaftcatalog {

int ShowPileList(ui::Window* parent, int kind, const char* db, const char* title);

}  // namespace shaftcatalog
