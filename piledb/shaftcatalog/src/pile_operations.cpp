// Reading and writing piles.

#include "shaftcatalog/pile_operations.h"

#include <localstore/identifiers.h>
#include <recordstore/record_store.h>
#include <winport/format.h>
#include <winport/message_box.h>
#include <winport/paths.h>

#include "shaftcatalog/pile_tables.h"

using localstore::QuoteIdentifier;
using localstore::SqlValue;

namespace shaftcatalog {
namespace {

// Reads, adds, updates and deletes piles through SQL built from the table names of TablesOf and
// the column map of SpecColumnsOf, so both kinds share the same code. Add, update and delete each
// hold a Savepoint for their writes: an early return rolls everything back through its destructor,
// and only Commit at the end keeps the work. ReadPile collects the property row IDs that
// UpdatePile later needs to find the rows again, so a record should be read before it is updated.
constexpr const char* kReadFailed = "打开数据库失败!";

void Show(const std::string& text) {
    winport::MessageBox(nullptr, text, "提示", winport::MB_OK | winport::MB_ICONWARNING);
}

// A savepoint released by Commit, rolled back otherwise.
class Savepoint {
public:
    // Outside a transaction SAVEPOINT starts one and its release commits; inside the caller's
    // transaction it only nests, and the caller still decides about the whole.
    Savepoint(CLocalData& db, const std::string& path) : db_(db), path_(path) {
        open_ = db_.ExecuteSQL("SAVEPOINT pile_write", path_) == CLocalData::kOk;
    }
    ~Savepoint() {
        if (!open_) return;
        // ROLLBACK TO undoes the changes but leaves the savepoint itself on the stack. Without the
        // RELEASE after it, a transaction begun by this savepoint would stay open.
        db_.ExecuteSQL("ROLLBACK TO pile_write", path_);
        db_.ExecuteSQL("RELEASE pile_write", path_);
    }
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;
    bool IsOpen() const { return open_; }
    bool Commit() {
        // If the release fails, open_ stays true, so the destructor still rolls back and the
        // caller reports a failure.
        open_ = !(db_.ExecuteSQL("RELEASE pile_write", path_) == CLocalData::kOk);
        return !open_;
    }

private:
    // Both are references, so the database and the path must outlive the savepoint.
    CLocalData& db_;
    const std::string& path_;
    bool open_ = false;
};

// The column's kind tells which one of the three member pointers is set; the other two are null
// and must not be used.
SqlValue ValueOf(const SpecColumn& column, const CPileSpecification& spec) {
    switch (column.kind) {
        case SpecColumn::kInt: return spec.*column.integer;
        case SpecColumn::kReal: return spec.*column.real;
        default: return spec.*column.text;
    }
}

// Turns a database NULL into a cleared flag, so that it stays distinct from a stored 0. For other
// values the flag keeps its default, which is set.
CValueData ValueAt(const RESLOC& rows, int row, const char* field) {
    CValueData value;
    if (rows.FieldIsNull(row, field)) {
        value.has = 0;
    } else {
        value.value = rows._dabl(row, field);
    }
    return value;
}

// Pairs a column with its list so that Mu, Mcr and Mcrftk can go through one loop. It only points
// into the record, which has to outlive it.
struct Flagged {
    const char* column;
    const std::vector<CValueData>* values;
};

// The writers index all four lists with one counter, so lists of unequal length are refused before
// anything is written.
bool SameLength(const CPileRecord& r) {
    const std::size_t n = r.nu.size();
    return r.mu.size() == n && r.mcr.size() == n && r.mcrftk.size() == n;
}

// SQLite's changes() reports on the latest INSERT, UPDATE or DELETE of this connection, so this
// must be called right after the statement in question. A failed query gives 0, which the caller
// takes as a missing row.
int ChangedRows(CLocalData& db, const std::string& path) {
    RESLOC rows;
    return db.SelectSQL("SELECT changes()", &rows, path) == CLocalData::kOk ? rows._int(0, 0) : 0;
}

}  // namespace

int ListPileIds(CLocalData& db, const std::string& path, int kind, std::vector<int>& ids) {
    RESLOC rows;
    if (!SelectSQL(db, std::string("SELECT ID FROM ") + TablesOf(kind).types + " ORDER BY ID", &rows, path,
                   "")) {
        Show(kReadFailed);
        return 0;
    }
    // The old IDs are dropped only once the query has succeeded.
    ids.clear();
    for (int i = 0; i < rows.GetRecordCount(); ++i) ids.push_back(rows._int(i, 0));
    return 1;
}

int ReadPile(CLocalData& db, const std::string& path, int kind, int pileId, CPileRecord& record, int mode) {
    const PileTables& tables = TablesOf(kind);
    RESLOC rows;
    if (mode == kTypeRow || mode == kBoth) {
        if (!SelectSQL(db, std::string("SELECT * FROM ") + tables.types + " WHERE ID = ?", &rows, path, "", 0,
                       {pileId})) {
            Show(kReadFailed);
            return 0;
        }
        // An ID without a type row is no failure: typeRow keeps its former content and the result
        // is still 1.
        if (rows.GetRecordCount() > 0) {
            CPileSpecification& spec = record.typeRow;
            // The kind is not a column of the table; it follows from which table was read.
            spec.kind = kind;
            for (const SpecColumn& c : SpecColumnsOf(kind)) {
                if (c.kind == SpecColumn::kInt) spec.*c.integer = rows._int(0, c.name);
                if (c.kind == SpecColumn::kReal) spec.*c.real = rows._dabl(0, c.name);
                if (c.kind == SpecColumn::kText) spec.*c.text = rows._str(0, c.name);
            }
        }
    }
    if (mode == kProperties || mode == kBoth) {
        if (!SelectSQL(db, std::string("SELECT * FROM ") + tables.properties + " WHERE PileID = ? ORDER BY ID", &rows,
                       path, "", 0, {pileId})) {
            Show(kReadFailed);
            return 0;
        }
        // All five lists are cleared and refilled together, which keeps index i on the same
        // property row throughout.
        record.nu.clear();
        record.mu.clear();
        record.mcr.clear();
        record.mcrftk.clear();
        record.rowIds.clear();
        for (int i = 0; i < rows.GetRecordCount(); ++i) {
            CValueData force;
            // Nu is taken without a NULL test, so its flag keeps the default.
            force.value = rows._dabl(i, "Nu");
            record.nu.push_back(force);
            record.mu.push_back(ValueAt(rows, i, "Mu"));
            record.mcr.push_back(ValueAt(rows, i, "Mcr"));
            record.mcrftk.push_back(ValueAt(rows, i, "Mcrftk"));
            record.rowIds.push_back(rows._int(i, "ID"));
        }
    }
    return 1;
}

int AddPile(CLocalData& db, const std::string& path, int kind, const CPileRecord& record) {
    const PileTables& tables = TablesOf(kind);
    const std::string& type = record.typeRow.type;
    RESLOC found;
    // The type name must be unique within its table. The check comes before the savepoint, as
    // nothing has been written yet, and a check that fails counts as a refusal (-1).
    if (db.SelectSQL(std::string("SELECT * FROM ") + tables.types + " WHERE Type = ?", &found, path, 0,
                     {type}) != CLocalData::kOk) {
        Show("打开数据库失败");
        return -1;
    }
    if (found.GetRecordCount() > 0) {
        Show(winport::Format("数据库中已存在桩型编号为\"%s\"的桩型!", type));
        return -1;
    }
    if (!SameLength(record)) return -1;

    Savepoint savepoint(db, path);
    if (!savepoint.IsOpen()) return 0;
    // From here on each return before Commit undoes the rows written so far.
    const int pileId = GetNextID(db, tables.types, path);
    if (pileId < 1) return 0;
    // Rows an older program left under this ID when it deleted its pile.
    if (!execDML(db, std::string("DELETE FROM ") + tables.properties + " WHERE PILEID = ?", path, "增加桩型失败!",
                 {pileId}))
        return 0;

    std::string names;
    std::string marks;
    std::vector<SqlValue> values;
    // Works on a copy because the caller's record is const and its ID is not the one to store: the
    // new pile gets pileId.
    CPileSpecification spec = record.typeRow;
    spec.id = pileId;
    for (const SpecColumn& c : SpecColumnsOf(kind)) {
        // Names, marks and values grow in the same order, so the nth mark binds the nth column:
        // after ID and Type they read "ID,Type", "?,?" and two values.
        names += (names.empty() ? "" : ",") + std::string(c.name);
        marks += marks.empty() ? "?" : ",?";
        values.push_back(ValueOf(c, spec));
    }
    if (!execDML(db, std::string("INSERT INTO ") + tables.types + "(" + names + ") VALUES(" + marks + ")",
                 path, "增加桩型失败!", values))
        return 0;

    for (std::size_t i = 0; i < record.nu.size(); ++i) {
        // Asked again for each row, because the row inserted before has used up the previous ID.
        const int rowId = GetNextID(db, tables.properties, path);
        if (rowId < 1) return 0;
        std::string insert = std::string("INSERT INTO ") + tables.properties + "(PILEID,ID,Nu";
        std::string rowMarks = "?,?,?";
        std::vector<SqlValue> rowValues{pileId, rowId, record.nu[i].value};
        for (const Flagged& f : {Flagged{"Mu", &record.mu}, Flagged{"Mcr", &record.mcr},
                                 Flagged{"Mcrftk", &record.mcrftk}}) {
            // A value without its flag is left out of the statement, so the table's default
            // applies, NULL if it declares none. With only Mu flagged the columns are
            // PILEID,ID,Nu,Mu with four marks.
            if ((*f.values)[i].has != 1) continue;
            insert += std::string(",") + f.column;
            rowMarks += ",?";
            rowValues.push_back((*f.values)[i].value);
        }
        if (!execDML(db, insert + ") VALUES(" + rowMarks + ")", path, "增加桩型内力性能失败!", rowValues)) return 0;
    }
    return savepoint.Commit() ? pileId : 0;
}

int UpdatePile(CLocalData& db, const std::string& path, int kind, int pileId, const CPileRecord& record) {
    const PileTables& tables = TablesOf(kind);
    if (!SameLength(record)) return 0;
    Savepoint savepoint(db, path);
    if (!savepoint.IsOpen()) return 0;

    std::string sets;
    std::vector<SqlValue> values;
    for (const SpecColumn& c : SpecColumnsOf(kind)) {
        // The ID is the key of the WHERE clause and is not rewritten.
        if (std::string(c.name) == "ID") continue;
        sets += (sets.empty() ? "" : ",") + std::string(c.name) + " = ?";
        values.push_back(ValueOf(c, record.typeRow));
    }
    // Bound last, since the mark of WHERE follows all those of SET.
    values.push_back(pileId);
    if (!execDML(db, std::string("UPDATE ") + tables.types + " SET " + sets + " WHERE ID = ?", path,
                 "更新规格失败", values))
        return 0;

    for (std::size_t i = 0; i < record.nu.size(); ++i) {
        std::string rowSets;
        std::vector<SqlValue> rowValues;
        for (const Flagged& f : {Flagged{"Mu", &record.mu}, Flagged{"Mcr", &record.mcr},
                                 Flagged{"Mcrftk", &record.mcrftk}}) {
            // An unflagged value is not touched and keeps what the database holds. Nu is not in
            // this loop either, so an edit never changes the axial force of a row.
            if ((*f.values)[i].has != 1) continue;
            rowSets += (rowSets.empty() ? "" : ",") + std::string(f.column) + " = ?";
            rowValues.push_back((*f.values)[i].value);
        }
        // With nothing flagged there is no SET list to build, and the row needs no ID. The check
        // of rowIds therefore comes after this.
        if (rowSets.empty()) continue;
        // A row is keyed on its ID; one that was never read cannot be.
        if (i >= record.rowIds.size()) {
            Show("更新性能失败");
            return 0;
        }
        rowValues.push_back(pileId);
        rowValues.push_back(record.rowIds[i]);
        if (!execDML(db, std::string("UPDATE ") + tables.properties + " SET " + rowSets + " WHERE PILEID = ? AND ID = ?",
                     path, "更新性能失败", rowValues))
            return 0;
        // An UPDATE that matches no row still succeeds in SQL. Counting the changed rows catches a
        // row that has vanished or belongs to another pile, and the whole update is then rolled
        // back.
        if (ChangedRows(db, path) != 1) {
            Show("更新性能失败");
            return 0;
        }
    }
    return savepoint.Commit() ? 1 : 0;
}

int DeletePile(CLocalData& db, const std::string& path, int kind, int pileId) {
    const PileTables& tables = TablesOf(kind);
    // One savepoint spans both deletes, so a failure in the second also brings the type row back.
    Savepoint savepoint(db, path);
    if (!savepoint.IsOpen()) return 0;
    if (!execDML(db, std::string("DELETE FROM ") + tables.types + " WHERE ID = ?", path, "删除桩型失败!",
                 {pileId}) ||
        !execDML(db, std::string("DELETE FROM ") + tables.properties + " WHERE PILEID = ?", path, "删除桩型失败!",
                 {pileId}))
        return 0;
    return savepoint.Commit() ? 1 : 0;
}

int RestoreDefaults(const std::string& path, int kind, const std::string& standardDatabase) {
    const PileTables& tables = TablesOf(kind);
    // Both tables go in one call because the property rows refer to the type rows by pile ID.
    return CopyTabData(standardDatabase, path, {tables.types, tables.properties});
}

std::string StandardDatabasePath() {
    // The address of a function in this code identifies the module containing it, which need not
    // be the running program.
    const std::string module = winport::ModulePathOf(reinterpret_cast<const void*>(&StandardDatabasePath));
    return winport::AsFolder(winport::FolderOf(module)) + "DataBase/标准构件.db";
}

}  // namespace shaftcatalog
