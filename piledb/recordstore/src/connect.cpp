// Opening databases, with the backups of the main database.

#include <filesystem>

#include <winport/format.h>
#include <winport/paths.h>

#include "recordstore/record_store.h"
#include "file_copy.h"
#include "show.h"

namespace {

void ShowConnectFailure(const std::string& path) {
    recordstore::Show(winport::Format("连接数据库文件%s失败！", path), winport::MB_ICONERROR);
}


}  // namespace

int ConnectToDataBase(const std::string& path, CLocalData& db) {
    // An empty path gives 0 without a box; the failure box is kept for a path that was really
    // tried.
    if (path.empty()) return 0;
    if (db.OpenDB(path) == CLocalData::kOk) return 1;
    ShowConnectFailure(path);
    return 0;
}

int ConnectToDataBase(const std::string& path, CppSQLite3DB& db) {
    // Closing before the path test means that a 0 result, even for an empty path, leaves db with
    // no connection to the earlier database.
    db.close();
    if (path.empty()) return 0;
    if (db.open(path)) return 1;
    ShowConnectFailure(path);
    return 0;
}

int OpenMainDBFile(const std::string& mainPath, const std::string& memberPath, CLocalData& db) {
    if (!winport::FileExists(mainPath)) return 0;
    // The copies are made before the database is opened, so they hold the state left by the last
    // session. "main.db" goes to "main.db.Startbak", over the copy made at the previous start.
    if (!recordstore::CopyOver(mainPath, mainPath + ".Startbak")) recordstore::Show("备份失败!");
    if (!recordstore::CopyOver(memberPath, memberPath + ".Startbak")) recordstore::Show("备份构件库失败!");
    return ConnectToDataBase(mainPath, db);
}
