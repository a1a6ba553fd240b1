#pragma once
// The pile database operations the lookups and the dialogs share, on a
// database the caller opened. The kind chooses the tables (pile_tables.h).
// Every write runs in a savepoint of its own, so it composes with a
// caller's transaction and either happens whole or not at all.

#include <string>
#include <vector>

#include <localstore/local_data.h>

#include "shaftcatalog/pile_record.h"

namespace shaftcatalog {

enum ReadMode { kTypeRow = 0, kProperties = 1, kBoth = 2 };

// The IDs of the type table, ascending; 0 when the query failed.
int ListPileIds(CLocalData& db, const std::string& path, int kind, std::vector<int>& ids);
// The pile's type row and/or property rows (the lists are replaced);
// 1, or 0 when a query failed.
int ReadPile(CLocalData& db, const std::string& path, int kind, int pileId, CPileRecord& record, int mode);
// The new pile ID (>= 1), -1 refused (the type exists or cannot be
// checked), 0 failed with nothing written.
int AddPile(CLocalData& db, const std::string& path, int kind, const CPileRecord& record);
// Writes the type row and the flagged values of each property row
// (keyed on the row IDs read); 1 done, 0 failed with nothing written.
int UpdatePile(CLocalData& db, const std::string& path, int kind, int pileId, const CPileRecord& record);
// Deletes the pile with its property rows; 1 done, 0 failed.
int DeletePile(CLocalData& db, const std::string& path, int kind, int pileId);
// Replaces the kind's two tables by those of the standard database;
// 1 done, 0 failed.
int RestoreDefaults(const std::string& path, int kind, const std::string& standardDatabase);
// The standard database beside the module holding this code:
// "<its folder>DataBase/标准构件.db".
std::string StandardDatabasePath();

}  // namespace shaftcatalog
