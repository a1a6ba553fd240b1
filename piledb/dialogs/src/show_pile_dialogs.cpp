// The bodies of the dialog exports: the list of one kind over the database
// file, opened for the length of the dialog.

#include <localstore/local_data.h>
#include <winport/message_box.h>

#include "shaftcatalog/pile_dialogs.h"
#include "shaftcatalog/show_pile_dialogs.h"

namespace shaftcatalog {

int ShowPileList(ui::Window* parent, int kind, const char* db, const char* title) {
    const std::string path = db ? db : "";
    CLocalData database;
    if (path.empty() || database.OpenDB(path) != CLocalData::kOk) {
        winport::MessageBox(nullptr, "连接数据库失败！", "提示", winport::MB_OK | winport::MB_ICONWARNING);
        return 0;
    }
    CDlgPileList list(parent, kind, 1, title ? title : "");
    list.m_pDB = &database;
    list.m_strPath = path;
    const int answer = list.DoModal();
    database.CloseDB(path);
    return answer == ui::IDCANCEL ? 0 : 1;
}

}  // namespace shaftcatalog
