// The lookups: a read-only connection per call.

#include "shaftcatalog/lookups.h"

#include <localstore/local_data.h>
#include <recordstore/record_store.h>
#include <winport/message_box.h>

#include "shaftcatalog/pile_operations.h"
#include "shaftcatalog/pile_tables.h"

namespace shaftcatalog {
namespace {

// Answers questions about piles by kind and type name, with a fresh read-only connection for each
// call. LookupPile and LookupPileProperties resolve the name to an ID with FindPile, let ReadPile
// fill a local record and copy from it only at the end, so a failed call leaves the caller's
// outputs alone. LookupPileTypes needs no ID and queries the type table directly.
constexpr const char* kQueryFailed = "查询数据库失败!";

// The database of one call, closed when it ends.
class ReadOnlyDatabase {
public:
    // A null path becomes an empty one, which is refused before OpenDB is tried. The message is
    // shown here, so the lookups only have to test IsOpen.
    explicit ReadOnlyDatabase(const char* path) : path_(path ? path : "") {
        opened_ = !path_.empty() && db_.OpenDB(path_, CLocalData::kReadOnly) == CLocalData::kOk;
        if (!opened_)
            winport::MessageBox(nullptr, "连接数据库失败！", "提示", winport::MB_OK | winport::MB_ICONWARNING);
    }
    ~ReadOnlyDatabase() {
        if (opened_) db_.CloseDB(path_);
    }
    // A copy would close the same database a second time in its destructor.
    ReadOnlyDatabase(const ReadOnlyDatabase&) = delete;
    ReadOnlyDatabase& operator=(const ReadOnlyDatabase&) = delete;

    bool IsOpen() const { return opened_; }
    CLocalData& Db() { return db_; }
    const std::string& Path() const { return path_; }

private:
    CLocalData db_;
    std::string path_;
    bool opened_ = false;
};

// The ID of the first row of that type: 1 found, 2 not found, 0 failed.
int FindPile(ReadOnlyDatabase& db, int kind, const char* type, int& id) {
    // The name is bound as a parameter, so one with an apostrophe such as PHC'500 needs no
    // escaping. If several rows share a type, the lowest ID wins.
    RESLOC rows;
    if (!SelectSQL(db.Db(), std::string("SELECT ID FROM ") + TablesOf(kind).types + " WHERE Type = ? ORDER BY ID",
                   &rows, db.Path(), kQueryFailed, 0, {std::string(type ? type : "")}))
        return 0;
    if (rows.GetRecordCount() == 0) return 2;
    id = rows._int(0, 0);
    return 1;
}

}  // namespace

int LookupPileTypes(const char* path, int kind, std::vector<std::string>* types) {
    ReadOnlyDatabase db(path);
    if (!db.IsOpen()) return 0;
    RESLOC rows;
    if (!SelectSQL(db.Db(), std::string("SELECT Type FROM ") + TablesOf(kind).types + " ORDER BY ID", &rows,
                   db.Path(), kQueryFailed))
        return 0;
    if (types) {
        // Cleared only after the query succeeded, so a failure keeps the caller's old list.
        types->clear();
        for (int i = 0; i < rows.GetRecordCount(); ++i) types->push_back(rows._str(i, 0));
    }
    return 1;
}

int LookupPile(const char* path, int kind, const char* type, CPileSpecification* out) {
    ReadOnlyDatabase db(path);
    if (!db.IsOpen()) return 0;
    int id = 0;
    const int found = FindPile(db, kind, type, id);
    // An unknown type (2) is reported as done (1), a failed query stays 0.
    if (found != 1) return found == 2 ? 1 : 0;
    CPileRecord record;
    if (!ReadPile(db.Db(), db.Path(), kind, id, record, kTypeRow)) return 0;
    if (out) *out = record.typeRow;
    return 1;
}

int LookupPileProperties(const char* path, int kind, const char* type, std::vector<CValueData>* nu,
                         std::vector<CValueData>* mu, std::vector<CValueData>* mcr, std::vector<CValueData>* mcrftk) {
    ReadOnlyDatabase db(path);
    if (!db.IsOpen()) return 0;
    int id = 0;
    const int found = FindPile(db, kind, type, id);
    if (found != 1) return found == 2 ? 1 : 0;
    CPileRecord record;
    if (!ReadPile(db.Db(), db.Path(), kind, id, record, kProperties)) return 0;
    // Each output may be null and is then skipped. Index i means the same property row in all the
    // lists.
    if (nu) *nu = record.nu;
    if (mu) *mu = record.mu;
    if (mcr) *mcr = record.mcr;
    if (mcrftk) *mcrftk = record.mcrftk;
    return 1;
}

}  // namespace shaftcatalog
