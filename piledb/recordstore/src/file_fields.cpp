// Files kept whole in blob fields.

#include <fstream>
#include <iterator>

#include <localstore/identifiers.h>

#include "recordstore/record_store.h"

namespace {

constexpr std::size_t kPathLimit = 500;

}  // namespace

int DownLoadFileFromDB(const RESLOC* rows, const std::string& field, const std::string& file) {
    // The record count must be tested before row 0 is read below.
    if (!rows || file.size() >= kPathLimit || rows->GetRecordCount() == 0) return 0;
    const int column = rows->GetFieldIndex(field);
    if (column < 0) return 0;
    const RESLOC::Cell& cell = rows->GetCell(0, column);
    // A pointer into the cell avoids copying a large blob. NULL and numeric cells match neither
    // type, so it stays null and the result is 0.
    const std::string* bytes = nullptr;
    if (const auto* blob = std::get_if<localstore::Blob>(&cell)) bytes = &blob->bytes;
    if (const auto* text = std::get_if<std::string>(&cell)) bytes = text;
    if (!bytes || bytes->empty()) return 0;
    // The file is truncated only once there are bytes to write, so an empty cell leaves an
    // existing file as it was.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    // Closing flushes the buffer, and a full disk may show only then, so the stream is tested
    // after it.
    out.close();
    return out ? 1 : 0;
}

int UpLoadFileToDB(CLocalData& db, const std::string& path, const std::string& table, const std::string& field,
                   const std::string& keyColumn, const localstore::SqlValue& key, const std::string& file) {
    if (file.size() >= kPathLimit || !localstore::IsSafeIdentifier(table) || !localstore::IsSafeIdentifier(field) ||
        !localstore::IsSafeIdentifier(keyColumn))
        return 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) return 0;
    // Stream buffer iterators take every byte, including the whitespace that formatted reading
    // would skip.
    localstore::Blob blob{{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}};
    if (in.bad() || blob.bytes.empty()) return 0;
    using localstore::QuoteIdentifier;
    if (db.ExecuteSQL("UPDATE " + QuoteIdentifier(table) + " SET " + QuoteIdentifier(field) + " = ? WHERE " +
                          QuoteIdentifier(keyColumn) + " = ?",
                      path, {std::move(blob), key}) != CLocalData::kOk)
        return 0;
    // An UPDATE that matches no row still succeeds. changes() counts the rows of the latest one on
    // this connection, so it must run directly after it: 0 for an unknown key gives 0.
    RESLOC changed;
    return db.SelectSQL("SELECT changes()", &changed, path) == CLocalData::kOk && changed._int(0, 0) > 0 ? 1 : 0;
}
