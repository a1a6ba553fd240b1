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
    f->Printf("%s,%s,%d,%d,%d,%f,%f,%f,%f,%d,%d,%d,%d\n", "1", "1", PortType, WharfType, SafetyGrade,
              ImportanceFactor, WharfTop, FrontBottom, BedTop, Ints[0], Ints[1], Ints[2], 2);
    f->Printf("%s\n", TextLine(WharfName));
    f->Printf("%s\n", TextLine(ProjectNumber));
    f->Printf("%d\n", RailCount);
    return 1;
}

int CMTBaseInfo::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    std::string name = WharfName;
    std::string number = ProjectNumber;
    int version = 0;
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 1;
    calcframe::vsscanf(line, "%s,%s,%d,%d,%d,%g,%g,%g,%g,%d,%d,%d,%d\n", &name, &number, &PortType, &WharfType,
                       &SafetyGrade, &ImportanceFactor, &WharfTop, &FrontBottom, &BedTop, &Ints[0], &Ints[1],
                       &Ints[2], &version);
    if (version <= 0) {
        WharfName = winport::CutToGbkBytes(name, kOldTextBytes);
        ProjectNumber = winport::CutToGbkBytes(number, kOldTextBytes);
        return 1;
    }
    ReadTextLine(f, kRecordLineCap, kWholeLine, WharfName);
    ReadTextLine(f, kRecordLineCap, kWholeLine, ProjectNumber);
    if (version >= 2 && ReadRecordLine(f, kRecordLineCap, line)) calcframe::vsscanf(line, "%d", &RailCount);
    return 1;
}

}  // namespace gravitymodel
