// Statements and queries with the caller's failure message.

#include "recordstore/record_store.h"

#include "show.h"

// Values fill the ? marks of the statement in order. An empty errorText makes a failure silent,
// because Show skips empty texts, and the caller then has only the 0 to go by.
int execDML(CLocalData& db, const std::string& statement, const std::string& path, const std::string& errorText,
            const std::vector<localstore::SqlValue>& values) {
    if (db.ExecuteSQL(statement, path, values) == CLocalData::kOk) return 1;
    recordstore::Show(errorText);
    return 0;
}

int SelectSQL(CLocalData& db, const std::string& query, RESLOC* out, const std::string& path,
              const std::string& errorText, int flag, const std::vector<localstore::SqlValue>& values) {
    // Takes the rows when the caller passes no out, so that a query can be run just to learn
    // whether it works.
    RESLOC scratch;
    if (db.SelectSQL(query, out ? out : &scratch, path, flag, values) == CLocalData::kOk) return 1;
    recordstore::Show(errorText);
    return 0;
}

double GetDoubleField(const RESLOC* rows, int row, const std::string& field, double fallback) {
    return !rows || rows->FieldIsNull(row, field) ? fallback : rows->_dabl(row, field);
}

// NULL is tested before the read because _int gives 0 for it. With fallback -1, a NULL cell gives
// -1 while a stored 0 stays 0.
int GetIntField(const RESLOC* rows, int row, const std::string& field, int fallback) {
    return !rows || rows->FieldIsNull(row, field) ? fallback : rows->_int(row, field);
}

std::string GetStringField(const RESLOC* rows, int row, const std::string& field, const std::string& fallback) {
    return !rows || rows->FieldIsNull(row, field) ? fallback : rows->_str(row, field);
}
