#pragma once
// Shared pieces of the member records: the checked line reader and the two
// base lines, read into a scratch copy so that a refused record leaves the
// member as it was.

#include <string>

#include "spacekernel/gou_jian3d.h"

namespace calcframe {
class TextFile;
}

namespace members {

// The next data line (comments skipped); false at the end of the file or
// for a line longer than 255 characters, which refuse the record.
bool ReadRecordLine(calcframe::TextFile* file, std::string& line);
// Whether a counted list of n pair lines can come from the bytes left (a
// pair line takes at least 4 bytes); a negative count never does.
bool CountFits(calcframe::TextFile* file, int n);

// The fields of the two base lines, starting from the member's own values.
struct BaseRecord {
    int paramsCalculated, userData1, id, no, status, userData2, userData3;
    float colour[3];
    double userValue;

    explicit BaseRecord(const CGouJian3D& member);
    void ApplyTo(CGouJian3D& member) const;
};

bool ReadBase(calcframe::TextFile* file, BaseRecord& base);
void WriteBase(calcframe::TextFile* file, const CGouJian3D& member);

// entries[i] or 0 past its end: a reference list shorter than its pointer list.
int RefAt(const std::vector<int>& entries, std::size_t i);

// A count line and that many pair lines, each (second, first); false
// refuses the record.
bool ReadSwappedPairs(calcframe::TextFile* file, std::vector<int>& ref1, std::vector<int>& ref2);
void WriteSwappedPairs(calcframe::TextFile* file, std::size_t count, const std::vector<int>& ref1,
                       const std::vector<int>& ref2);

}  // namespace members
