#pragma once
// Why a reader refused a file, in words for the user.

#include <functional>
#include <string>
#include <string_view>

#include "calcframe/field_scan.h"
#include "calcframe/text_file.h"

#include "calcframe_export.h"

namespace calcframe {

// Where a reader over `file` stopped: an empty file, the last line (the
// file may be cut short), or the line it could not take.
CALCFRAME_EXPORT std::string ReadStopText(const TextFile& file);

// A file of `version`, newer than `newest`, the last this program reads.
CALCFRAME_EXPORT std::string NewerVersionText(long long version, int newest);

// When the first line of `file` is a tag of `tag`'s family (the same text
// before the version of whole numbers joined by dots that ends both:
// "WharfKXB_V11" for "WharfKXB_V10", "CylinderPile21" for "CylinderPile20")
// with a higher version than `tag`'s: the newer-version text naming both
// versions; else empty.
CALCFRAME_EXPORT std::string NewerTagText(const TextFile& file, std::string_view tag);

// A record of `version`, newer than `newest`, the last this program reads,
// on the line a reader over `file` has just taken: the newer-version text
// with the line named.
CALCFRAME_EXPORT std::string NewerRecordText(const TextFile& file, long long version, int newest);

// Field `field` (from 1) of the line a reader over `file` has just taken, a
// version or flag (`what`), whose value lies outside the values low…high the
// format defines.
CALCFRAME_EXPORT std::string FieldOutOfRangeText(const TextFile& file, int field, std::string_view what,
                                                 long long value, long long low, long long high);

// While one is alive on a thread, the first fault that a record reader
// there notes (NoteReadFault) is kept, so that a file reader that refuses
// the file says it, where the record's own return says only that it failed.
// Watches nest; the innermost notes.
class CALCFRAME_EXPORT ReadFaultWatch {
public:
    ReadFaultWatch();
    ~ReadFaultWatch();
    ReadFaultWatch(const ReadFaultWatch&) = delete;
    ReadFaultWatch& operator=(const ReadFaultWatch&) = delete;

    // The first fault noted, or "" for none; whether it was a newer record.
    const std::string& First() const { return first_; }
    bool Newer() const { return newer_; }
    void Note(std::string text, bool newer);

private:
    ReadFaultWatch* outer_;
    std::string first_;
    bool newer_ = false;
};

// Notes a record reader's fault to the thread's innermost ReadFaultWatch
// (none: nothing noted).
CALCFRAME_EXPORT void NoteReadFault(std::string text, bool newer = false);

// A count on the line a reader over `file` has just taken that lies outside
// low…high.
CALCFRAME_EXPORT std::string CountOutOfRangeText(const TextFile& file, long long count, long long low, long long high);

// Data lines after the record a reader over `file` took whole.
CALCFRAME_EXPORT std::string LinesLeftText(const TextFile& file);

// Whether a reader that took its record whole from `file` leaves data lines
// (neither comments nor blank) after it: LinesLeftText when it does, else
// empty. Reads the rest of the file.
CALCFRAME_EXPORT std::string LinesLeftFault(TextFile& file);

// The first number field `watch` noted that is not a finite number ("nan",
// "inf", "1e999"), with its line when the watch was over a file.
CALCFRAME_EXPORT std::string NonFiniteText(const NonFiniteWatch& watch);

// A number field of the file that its reader could not take whole (see
// PartialFieldWatch): "1e308" or "1.5" where a whole number stands.
CALCFRAME_EXPORT std::string PartialFieldText(const std::string& field);

// Runs `read` over `file` with every number field and record fault watched:
// "" when it took the file, every number was finite and no record noted a
// fault, else why the file is refused (the first number that is not finite,
// the first record fault, or where the read stopped).
CALCFRAME_EXPORT std::string WatchedReadFault(const TextFile& file, const std::function<bool()>& read);

}  // namespace calcframe
