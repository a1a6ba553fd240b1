// The host-mode settlement data file.

#include "subsidence/cj_host_data.h"

#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/text_file.h>

#include <calcframe/whole_record.h>

namespace subsidence {

namespace {
constexpr int kHostLineBytes = 300;
constexpr int kHostWaterLevel = 2;
}  // namespace

CChenJiangHostData::CChenJiangHostData() {
    for (CGRQWWDJSActionCombination& combination : combinations) combination.waterLevel = kHostWaterLevel;
}

int CChenJiangHostData::WriteTo(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", kFileVersion);
    // The field order must match the version 2 scan in ReadFrom. A new object gives
    // "0,0.5,1,0.2,0,0,1,1,1,1,0". %g keeps six significant digits, so 0.1234567 comes back as
    // 0.123457.
    f->Printf("%d,%g,%g,%g,%d,%g,%d,%d,%d,%d,%d\n", consolidation, sliceThickness, ms, stressRatio, drainage, months,
              sideFill, sideYard, sideCrane, sideCustom, soilState);
    geology.Save_Data(f);
    for (const CGRQWWDJSActionCombination& combination : combinations) combination.SaveData(f);
    return 1;
}

int CChenJiangHostData::ReadFrom(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    const int version = ReadVersionLine(f, kFileVersion);
    if (version == 0) return 0;

    // Starting from a copy carries the borrowed pointers and calcLength through the final
    // assignment, and each early return below leaves the object as it was.
    CChenJiangHostData next(*this);
    if (!fgets_skip_comment(line, kHostLineBytes, f)) return 0;
    if (version == 1) {
        // The old seventh field stands between months and sideFill. It has to be scanned into
        // something, or the four switches and the soil state would each take their neighbour's
        // value.
        int dropped = 0;
        calcframe::vsscanf(line, "%d,%g,%g,%g,%d,%g,%d,%d,%d,%d,%d,%d\n", &next.consolidation, &next.sliceThickness,
                           &next.ms, &next.stressRatio, &next.drainage, &next.months, &dropped, &next.sideFill,
                           &next.sideYard, &next.sideCrane, &next.sideCustom, &next.soilState);
    } else {
        calcframe::vsscanf(line, "%d,%g,%g,%g,%d,%g,%d,%d,%d,%d,%d\n", &next.consolidation, &next.sliceThickness,
                           &next.ms, &next.stressRatio, &next.drainage, &next.months, &next.sideFill, &next.sideYard,
                           &next.sideCrane, &next.sideCustom, &next.soilState);
    }
    // The consolidation state names one of three cases; any other number is damage.
    if (next.soilState < 0 || next.soilState > 2) return 0;
    gravitymodel::CMTDiZhi& geo = next.geology;
    if (!calcframe::ReadWholeRecord(
            *f, [&geo](calcframe::TextFile* file) { return geo.Load_Data(file); },
            [&geo](calcframe::TextFile* file) { geo.Save_Data(file); }))
        return 0;
    // A version 1 file ends after one combination, so the second keeps what the object held before
    // the read. The BytesLeft test turns a file that stops before an expected combination into a
    // failure.
    const int stored = version == 1 ? 1 : kHostConditions;
    for (int k = 0; k < stored; ++k)
        if (f->BytesLeft() == 0 || !next.combinations[static_cast<std::size_t>(k)].LoadData(f)) return 0;
    *this = next;
    return 1;
}

}  // namespace subsidence
