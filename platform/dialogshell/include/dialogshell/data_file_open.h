#pragma once
// Opening a tool's data file without losing it. A file that is there but
// cannot be read whole (not a regular file, larger than any data file,
// refused by the tool's reader) is never taken for the defaults in silence,
// since the next save would overwrite it: in batch mode the run stops and
// the folder stays as it was; otherwise a box names the file and what is
// wrong and asks whether to open on the defaults, and only then the file is
// kept beside itself under a new name. A file saved by a newer version of
// the program is refused and left where it is.

#include <cstdint>
#include <string>

#include "dialogshell_export.h"

class CJsDataBase;

namespace ui {
class Window;
}

namespace dialogshell {

// Far above the largest data file any tool writes (bounded counts of short
// lines); a larger file is not one of them.
inline constexpr std::uintmax_t kMaxDataFileBytes = std::uintmax_t{16} << 20;

enum class DataFileOpen {
    Read,      // read whole
    Absent,    // no file there: the object keeps its defaults
    Defaults,  // damaged: the engineer chose the defaults, the file was kept
    Refused,   // damaged or newer: nothing changed, the tool does not open
};

// Loads `path` into `data` by its LoadData. On Refused in batch mode the
// run record holds the stop (the file and what is wrong with it).
DIALOGSHELL_EXPORT DataFileOpen OpenDataFile(CJsDataBase& data, const std::string& path, const ui::Window* owner);

// Renames the file at `path` to "<path>.damaged" or, when that is taken,
// "<path>.damaged-<date>-<time>[-<n>]", never over another file. The new
// path, or "" when it could not be renamed.
std::string KeepDamagedFile(const std::string& path);

}  // namespace dialogshell
