// Next free key and uniqueness of a field value.

#include <localstore/identifiers.h>

#include "recordstore/record_store.h"
#include "show.h"

using localstore::QuoteIdentifier;

int GetNextID(CLocalData& db, const std::string& table, const std::string& path) {
    RESLOC rows;
    // The name is tested before it is joined into the query. The empty error text keeps SelectSQL
    // silent, so a failure shows one box, not two.
    if (!localstore::IsSafeIdentifier(table) ||
        !SelectSQL(db, "SELECT MAX(ID) AS MaxID FROM " + QuoteIdentifier(table), &rows, path, "")) {
        recordstore::Show("打开数据库失败");
        return 0;
    }
    if (rows.GetRecordCount() == 0) return 1;
    // IDs 1, 2 and 9 give 10, as gaps are not refilled. Nothing is reserved: a second call before
    // the row is inserted returns the same number.
    const int next = rows._int(0, 0) + 1;  // an empty table reads MAX as NULL, 0
    // A largest ID of -5 would give -4; keys handed out start at 1.
    return next < 1 ? 1 : next;
}

int IsValid(CLocalData& db, const std::string& path, const std::string& table, const std::string& field,
            const std::string& newValue, const std::string& previousValue, const std::string* messages) {
    // When messages is given it must hold two texts, as index 0 and index 1 are both read.
    if (newValue.empty()) {
        if (messages) recordstore::Show(messages[0]);
        return 1;
    }
    // A row being edited with its value unchanged would otherwise find itself and count as a
    // duplicate.
    if (newValue == previousValue) return 0;
    RESLOC rows;
    if (!localstore::IsSafeIdentifier(table) || !localstore::IsSafeIdentifier(field) ||
        !SelectSQL(db, "SELECT * FROM " + QuoteIdentifier(table) + " WHERE " + QuoteIdentifier(field) + " = ?",
                   &rows, path, "", 0, {newValue})) {
        recordstore::Show("检查数据有效性失败!", winport::MB_ICONERROR);
        return -1;
    }
    if (rows.GetRecordCount() == 0) return 0;
    if (messages) recordstore::Show(messages[1]);
    return 2;
}
