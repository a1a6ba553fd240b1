#pragma once
// What a tool's data file would hold for the data as they stand: the bytes
// its SaveData writes. The shell keeps them for the data the outputs beside
// the data file were computed from, and compares what OK saves with them.

#include <optional>
#include <string>

class CJsDataBase;

namespace dialogshell::detail {

// The bytes SaveData writes for `data`, written into a private temporary
// folder (removed again), never into the work folder; none when they could
// not be written or read.
std::optional<std::string> SavedDataBytes(CJsDataBase& data);

// The bytes of the file at `path`; none when it cannot be read.
std::optional<std::string> FileBytes(const std::string& path);

}  // namespace dialogshell::detail
