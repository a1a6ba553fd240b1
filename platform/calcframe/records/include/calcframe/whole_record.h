#pragma once
// Whether a record reader that does not report an early end of the file
// read a whole record: data files are taken only when whole.

#include <functional>

#include "calcframe/text_file.h"

#include "calcframe_export.h"

namespace calcframe {

// Runs `read` on the file. false when the file had nothing left, when
// `read` returns 0, or when the file ran out during the read and the record
// as read, written back by `write`, needs more data lines than the read
// took from the file (a record cut short). A file that ends exactly after
// a record of an older, shorter layout counts as cut short.
CALCFRAME_EXPORT bool ReadWholeRecord(calcframe::TextFile& f, const std::function<int(calcframe::TextFile*)>& read,
                     const std::function<void(calcframe::TextFile*)>& write);

}  // namespace calcframe
