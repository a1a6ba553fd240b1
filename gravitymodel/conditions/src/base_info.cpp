/*
 * Stores the wharf's base information as one comma-separated line of numbers, two text lines and a
 * rail count. Save_Data writes the newest layout with its version in the thirteenth field.
 * Load_Data scans that line first, because the version found there decides which lines follow, so
 * the two methods must change together whenever the layout does.
 */
#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>
#include <winport/encoding.h>

#include "gravitymodel/gongcheng.h"
#include "gravitymodel/record_lines.h"

namespace gravitymodel {

namespace {
// The wharf name and project number are read whole, whatever their length.
constexpr std::size_t kWholeLine = std::string::npos;
}  // namespace

int CMTBaseInfo::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The two leading "1" fields fill the places where version 0 kept name and number, so the
    // numeric fields keep their positions.
    f->Printf("%s,%s,%d,%d,%d,%f,%f,%f,%f,%d,%d,%d,%d\n", "1", "1", PortType, WharfType, SafetyGrade,
              ImportanceFactor, WharfTop, FrontBottom, BedTop, Ints[0], Ints[1], Ints[2], kVersion);
    f->Printf("%s\n", TextLine(WharfName));
    f->Printf("%s\n", TextLine(ProjectNumber));
    f->Printf("%d\n", RailCount);
    return 1;
}

int CMTBaseInfo::Load_Data(calcframe::TextFile* f, long long* newerVersion) {
    if (!f) return 0;
    std::string line;
    std::string name = WharfName;
    std::string number = ProjectNumber;
    int version = 0;
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
    // Twelve fields from version 0 on, the version the thirteenth.
    constexpr int kVersion0Fields = 12;
    const int fields = calcframe::vsscanf(line, "%s,%s,%d,%d,%d,%g,%g,%g,%g,%d,%d,%d,%d\n", &name, &number,
                                          &PortType, &WharfType, &SafetyGrade, &ImportanceFactor, &WharfTop,
                                          &FrontBottom, &BedTop, &Ints[0], &Ints[1], &Ints[2], &version);
    // A twelve-field line leaves version at 0 and is read as version 0; an eleven-field line is
    // refused. By then the scanned numbers are already in the members, even on refusal.
    if (fields < kVersion0Fields || version < 0) return 0;
    if (version > kVersion) {
        if (newerVersion) *newerVersion = version;
        return 0;
    }
    if (version == 0) {
        WharfName = winport::CutToGbkBytes(name, kOldTextBytes);
        ProjectNumber = winport::CutToGbkBytes(number, kOldTextBytes);
        return 1;
    }
    if (!ReadTextLine(f, kRecordLineCap, kWholeLine, WharfName) ||
        !ReadTextLine(f, kRecordLineCap, kWholeLine, ProjectNumber))
        return 0;
    // Version 1 has no rail count line.
    if (version < 2) return 1;
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%d", &RailCount);
    return 1;
}

}  // namespace gravitymodel
