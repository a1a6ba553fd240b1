/*
 * Turns a kind's table name and column list into SQL and moves whole records in and out through
 * the kind's Values and FromRow. Open has to succeed before the other calls, and the destructor
 * closes the database again. List and Find share one SELECT and one row conversion. Failure is
 * reported as false, or as 0 from Insert.
 */
#pragma once
// The materials of one kind in a database: its table is made when missing,
// and every value goes in bound.

#include <cstdint>
#include <string>
#include <vector>

#include <localstore/local_data.h>

namespace stockcatalog {

template <class Kind>
struct StoredMaterial {
    // 0 stands for no stored row, since SQLite numbers automatic keys from 1.
    std::int64_t id = 0;
    std::string name;
    typename Kind::Record record;
};

template <class Kind>
class CatalogStore {
public:
    using Material = StoredMaterial<Kind>;

    explicit CatalogStore(std::string path) : path_(std::move(path)) {}
    // Asks first, because Open may have failed or never been called.
    ~CatalogStore() {
        if (db_.IsOpen(path_)) db_.CloseDB(path_);
    }
    CatalogStore(const CatalogStore&) = delete;
    CatalogStore& operator=(const CatalogStore&) = delete;

    // Opens the existing database and makes the kind's table when missing.
    bool Open() { return db_.OpenDB(path_) == 0 && db_.ExecuteSQL(Kind::kCreate, path_) == 0; }

    // A failed query leaves out as it was; only a successful one clears and refills it.
    bool List(std::vector<Material>& out) {
        RESLOC rows;
        if (db_.SelectSQL(Select() + " ORDER BY ID", &rows, path_) != 0) return false;
        out.clear();
        for (int i = 0; i < rows.GetRecordCount(); ++i) out.push_back(FromRow(rows, i));
        return true;
    }
    bool Find(std::int64_t id, Material& out) {
        RESLOC rows;
        if (db_.SelectSQL(Select() + " WHERE ID = ?", &rows, path_, 0, {static_cast<long long>(id)}) != 0 ||
            rows.GetRecordCount() != 1)
            return false;
        out = FromRow(rows, 0);
        return true;
    }
    // Whether another material (not `exceptId`) has the name.
    bool NameTaken(const std::string& name, std::int64_t exceptId) {
        RESLOC rows;
        // An edited material may keep its own name because its row is excluded, while a new one
        // passes 0 and excludes none. A failed query also answers false, and the table's UNIQUE
        // rule on Name still stands behind it.
        return db_.SelectSQL(std::string("SELECT ID FROM ") + Kind::kTable + " WHERE Name = ? AND ID <> ?", &rows,
                             path_, 0, {name, static_cast<long long>(exceptId)}) == 0 &&
               rows.GetRecordCount() > 0;
    }
    // The new material's ID, or 0.
    std::int64_t Insert(const std::string& name, const typename Kind::Record& record) {
        // For steel this builds "Name, n, fy, fy1, fyk, Es" with six question marks, one for each
        // bound value.
        std::string columns = "Name";
        std::string marks = "?";
        for (const char* c : Kind::kColumns) {
            columns += std::string(", ") + c;
            marks += ", ?";
        }
        std::vector<localstore::SqlValue> values = Kind::Values(record);
        // The name goes to the front because Name is the first column; the rest must follow the
        // order of kColumns.
        values.insert(values.begin(), name);
        if (db_.ExecuteSQL(std::string("INSERT INTO ") + Kind::kTable + " (" + columns + ") VALUES (" + marks + ")",
                           path_, values) != 0)
            return 0;
        RESLOC rows;
        // SQLite keeps this value per connection, so it has to be read right after the insert and
        // through the same db_.
        if (db_.SelectSQL("SELECT last_insert_rowid()", &rows, path_) != 0) return 0;
        return IdOf(rows, 0, 0);
    }
    bool Update(std::int64_t id, const std::string& name, const typename Kind::Record& record) {
        std::string sets = "Name = ?";
        for (const char* c : Kind::kColumns) sets += std::string(", ") + c + " = ?";
        std::vector<localstore::SqlValue> values = Kind::Values(record);
        values.insert(values.begin(), name);
        // Comes last, since the mark in the WHERE clause follows all those in the SET list.
        values.emplace_back(static_cast<long long>(id));
        return db_.ExecuteSQL(std::string("UPDATE ") + Kind::kTable + " SET " + sets + " WHERE ID = ?", path_,
                              values) == 0;
    }
    bool Delete(std::int64_t id) {
        return db_.ExecuteSQL(std::string("DELETE FROM ") + Kind::kTable + " WHERE ID = ?", path_,
                              {static_cast<long long>(id)}) == 0;
    }

    const std::string& ErrorText() const { return db_.GetLastErrorText(); }
    const std::string& Path() const { return path_; }

private:
    static std::string Select() {
        std::string sql = "SELECT ID, Name";
        for (const char* c : Kind::kColumns) sql += std::string(", ") + c;
        return sql + " FROM " + Kind::kTable;
    }
    static std::int64_t IdOf(const RESLOC& rows, int row, int column) {
        // A cell that does not hold an integer yields 0, which callers read as no material.
        const auto* id = std::get_if<std::int64_t>(&rows.GetCell(row, column));
        return id ? *id : 0;
    }
    static Material FromRow(const RESLOC& rows, int row) {
        Material m;
        m.id = IdOf(rows, row, rows.GetFieldIndex("ID"));
        m.name = rows._str(row, "Name");
        m.record = Kind::FromRow(rows, row);
        return m;
    }

    std::string path_;
    CLocalData db_;
};

}  // namespace stockcatalog
