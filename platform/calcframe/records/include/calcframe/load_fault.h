#pragma once
// Why a reader refused a file, in words for the user.

#include <string>

#include "calcframe/text_file.h"

#include "calcframe_export.h"

namespace calcframe {

// Where a reader over `file` stopped: an empty file, the last line (the
// file may be cut short), or the line it could not take.
CALCFRAME_EXPORT std::string ReadStopText(const TextFile& file);

// A file of `version`, newer than `newest`, the last this program reads.
CALCFRAME_EXPORT std::string NewerVersionText(long long version, int newest);

// A number field of the file that is not a finite number ("nan", "inf",
// "1e999").
CALCFRAME_EXPORT std::string NonFiniteText(const std::string& field);

}  // namespace calcframe
