// Whole-table copies, transfers and restructuring between databases.

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include <localstore/identifiers.h>
#include <spacekernel/progress_wnd.h>

#include "recordstore/record_store.h"
#include "recordstore/table_transfer.h"
#include "file_copy.h"
#include "show.h"

namespace fs = std::filesystem;

namespace {


// The tables of a database in creation order, without those whose name
// contains one of `skipped`; false when it cannot be read.
bool TablesOf(const std::string& path, std::initializer_list<const char*> skipped, std::vector<std::string>& out) {
    CLocalDataX db;
    if (db.OpenDB(path, CLocalData::kReadOnly) != CLocalData::kOk) return false;
    const int count = db.GetTableCount(path);
    // A negative count means the tables could not be read; a database with 0 tables is a success
    // with an empty list.
    if (count < 0) return false;
    for (int i = 0; i < count; ++i) {
        std::string name = db.GetTableName(i, path);
        bool keep = true;
        // The word may stand anywhere in the name, and case counts: "TMP" drops "PileTMP1" but
        // keeps "PileTmp1".
        for (const char* word : skipped) keep = keep && name.find(word) == std::string::npos;
        if (keep) out.push_back(std::move(name));
    }
    return true;
}

// A private folder under the temporary folder, removed with the object.
class PrivateFolder {
public:
    PrivateFolder() {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "yq-XXXXXX").string();
        // mkdtemp replaces the X characters in the string itself and creates the folder. On
        // failure path_ stays empty, which the caller must test before using it.
        if (!ec && ::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~PrivateFolder() {
        // The error code overload keeps remove_all from throwing file system errors out of the
        // destructor.
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

int CopyTabData(const std::string& source, const std::string& destination, const std::vector<std::string>& tables) {
    // "a.db" is worked on as "a.dbbak.db".
    const std::string backup = destination + "bak.db";
    if (!recordstore::CopyOver(destination, backup)) {
        recordstore::Show("备份目的表失败！");
        return 0;
    }
    // The transfer writes to the backup, not to the destination. Each CopyRows commits by itself,
    // so a failure on the third table leaves two tables already replaced, but in the backup alone.
    CTableTransfer transfer(source, backup);
    for (const auto& table : tables)
        if (!transfer.CopyRows(table, table)) return 0;  // the backup stays beside the destination
    if (!recordstore::CopyOver(backup, destination)) return 0;
    std::error_code ec;
    // A failed removal is ignored, since the destination already has its new contents.
    fs::remove(backup, ec);
    return 1;
}

int TransMDBtoDB(const std::string& source, const std::string& destination, int showProgress, ui::Window* parent) {
    CTableTransfer transfer(source, destination);
    std::vector<std::string> sourceNames;
    if (!TablesOf(destination, {"MSys"}, transfer.destinationTables) || !TablesOf(source, {"MSys", "TMP"}, sourceNames))
        return 0;
    // A name that cannot be written into SQL refuses the whole transfer
    // before anything changes.
    for (const auto* names : {&sourceNames, &transfer.destinationTables})
        if (!std::all_of(names->begin(), names->end(), localstore::IsSafeIdentifier)) return 0;
    // The names are moved out, so sourceNames is not to be used after this loop. Every table
    // starts as not done; the first pass below marks those that the destination already has.
    for (auto& name : sourceNames) transfer.sourceTables.push_back({false, std::move(name)});

    std::unique_ptr<CYqProgressWnd> progress;
    if (showProgress) {
        progress = std::make_unique<CYqProgressWnd>();
        progress->Begin(static_cast<int>(transfer.sourceTables.size()), parent);
        progress->SetPos(0);
        transfer.progress = progress.get();
    }
    const auto announce = [&](const std::string& table) {
        if (!progress) return;
        progress->SetText("正在更新数据:%s", table);
        progress->StepIt();
    };
    // First pass, tables on both sides. The columns must be added before the rows are copied,
    // because CopyRows inserts under the source's column names and would fail on one the
    // destination lacks.
    for (const auto& present : transfer.destinationTables)
        for (auto& table : transfer.sourceTables) {
            if (table.name != present) continue;
            table.done = true;
            announce(table.name);
            if (!transfer.AddMissingColumns(table.name)) return 0;
            transfer.CopyRows(table.name, table.name);
        }
    // Second pass, tables the destination lacks. With source A, B, C and destination B, the first
    // pass handles B and this one creates and fills A and C.
    for (auto& table : transfer.sourceTables) {
        if (table.done) continue;
        announce(table.name);
        if (!transfer.CreateTable(table.name, table.name)) return 0;
        transfer.CopyRows(table.name, table.name);
    }
    if (progress) progress->End();
    return 1;
}

int ReplaceTabStruct(const std::string& structure, const std::string& target, const std::string& table,
                     const std::string& oldName) {
    if (!localstore::IsSafeIdentifier(table) || !localstore::IsSafeIdentifier(oldName)) return 0;
    // Removed together with the copy inside it on every way out of the function.
    const PrivateFolder folder;
    if (folder.Path().empty()) return 0;
    const std::string copy = folder.Path() + "/yq.db";

    // Day, hour, minute and second take 8 characters and the terminator, so 16 is enough. On the
    // 5th at 14:03:09 the table "Pile" gets the working name "Pile_Tmp05140309".
    char stamp[16];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%d%H%M%S", &local);
    const std::string newTable = table + "_Tmp" + stamp;

    // The new table is built beside the old one, which keeps its name and rows until the final
    // renames. If this step fails there is nothing to drop, hence the plain 0.
    if (!CTableTransfer(structure, target).CreateTable(table, newTable)) return 0;
    CLocalDataX db;
    // Used on each failure after the new table exists. It opens the target itself and gives 0, so
    // that callers can return its result directly.
    const auto dropNew = [&] {
        if (db.OpenDB(target) == CLocalData::kOk)
            db.ExecuteSQL("DROP TABLE " + localstore::QuoteIdentifier(newTable), target);
        return 0;
    };
    // The rows are read from this copy, so the transfer reads one file while it writes to another.
    if (!recordstore::CopyOver(target, copy)) return dropNew();

    std::vector<std::string> oldColumns;
    std::vector<std::string> newColumns;
    {
        // The inner block ends the reader before CopyRows opens the target for writing.
        CLocalDataX reader;
        if (reader.OpenDB(copy, CLocalData::kReadOnly) != CLocalData::kOk ||
            reader.GetFieldNames(table, oldColumns, copy) != CLocalData::kOk ||
            reader.OpenDB(target, CLocalData::kReadOnly) != CLocalData::kOk ||
            reader.GetFieldNames(newTable, newColumns, target) != CLocalData::kOk)
            return dropNew();
    }
    // Columns are paired by position, not by name. Old (ID, Name, Len) and new (ID, Title) share
    // 2, so the Name values land in Title and Len is not carried over.
    const int shared = static_cast<int>(std::min(oldColumns.size(), newColumns.size()));
    if (!CTableTransfer(copy, target).CopyRows(table, newTable, shared)) return dropNew();

    // The old table must give up its name before the new one can take it. One transaction holds
    // both renames, so the target is never left without the table. If oldName is already taken,
    // the first rename fails and the old table stays in place.
    if (db.OpenDB(target) != CLocalData::kOk || db.BeginTransaction(target) != CLocalData::kOk ||
        db.UpdateTableName(table, oldName, target) != CLocalData::kOk ||
        db.UpdateTableName(newTable, table, target) != CLocalData::kOk ||
        db.CommitTransaction(target) != CLocalData::kOk) {
        // This must come before dropNew, which looks for the new table under its working name; the
        // rollback restores that name if the second rename had already run.
        db.CloseDB(target);  // rolls back the renames
        return dropNew();
    }
    return 1;
}
