// The earth-pressure data file, versions 0 to 5.
//
// Version 0 has the first line without the version field, no second line
// and one load group; 1 adds the second line and load group 2; 2 the
// seismic switch and the seismic data; 3 the platform thickness line; 4 the
// front layers (host mode); 5 the zero-wall-friction switch above the
// cover plate.

#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/load_fault.h>
#include <gravitymodel/record_lines.h>
#include <quaytables/record_arrays.h>
#include <quaytables/trim.h>

#include "earththrust/tuyali_data.h"

namespace {
constexpr int kLineBuffer = 290;
constexpr int kVersion = 5;

}  // namespace

int CTuYaLiData::WriteFile(calcframe::TextFile& f) const {
    f.Printf("%d,%f,%f,%f,%d,%d,%d,%f,%f,%f,%f,%d,%d,%d,%d\n", rankine, wallHeight, wallAngle, groundSlope,
             distributedCount[0], concentratedCount[0], platformOn, platformDepth, platformOverhang, groundLoad,
             failureAngle, alwaysZeroFriction, kVersion, seismic, zeroFrictionAboveCover);
    f.Printf("%d,%d\n", distributedCount[1], concentratedCount[1]);
    f.Printf("%g\n", platformThickness);
    backLayers.SaveData(&f);
    if (standAlone == 0) frontLayers.SaveData(&f);
    for (int g = 0; g < kGroups; ++g) {
        for (int j = 0; j < distributedCount[g]; ++j) FenBu(g, j).Save_Data(&f);
        for (int j = 0; j < concentratedCount[g]; ++j) JiZhong(g, j).Save_Data(&f);
    }
    f.Printf("%d\n", levelCount);
    SaveDoubleAry(&f, levelCount, levelDepth.data());
    for (int k = 0; k < levelCount; ++k)
        f.Printf("%s\n", gravitymodel::TextLine(levelName[static_cast<std::size_t>(k)]));
    seismicData.Save_Data(&f);
    return 1;
}

void CTuYaLiData::ReadLoads(calcframe::TextFile& f, int group, bool& missing) {
    for (int j = 0; j < distributedCount[group] && !missing; ++j) {
        missing = f.BytesLeft() == 0;
        if (!missing) FenBu(group, j).Load_Data(&f);
    }
    for (int j = 0; j < concentratedCount[group] && !missing; ++j) {
        missing = f.BytesLeft() == 0;
        if (!missing) JiZhong(group, j).Load_Data(&f);
    }
}

int CTuYaLiData::ReadFile(calcframe::TextFile& f) {
    // Read into a copy so that a file cut short leaves this object as it was;
    // fields a short line does not hold keep their values.
    CTuYaLiData next(*this);
    std::string line;
    if (!fgets_skip_comment(line, kLineBuffer, &f)) return 0;
    int version = 0;
    int fileSeismic = 0;
    double fileFailureAngle = next.failureAngle;
    calcframe::vsscanf(line, "%d,%g,%g,%g,%d,%d,%d,%g,%g,%g,%g,%d,%d,%d,%d\n", &next.rankine, &next.wallHeight,
                       &next.wallAngle, &next.groundSlope, &next.distributedCount[0], &next.concentratedCount[0],
                       &next.platformOn, &next.platformDepth, &next.platformOverhang, &next.groundLoad,
                       &fileFailureAngle, &next.alwaysZeroFriction, &version, &fileSeismic,
                       &next.zeroFrictionAboveCover);
    if (version < 0) return 0;
    if (version > kVersion) {
        NoteNewerVersion(version, kVersion);
        return 0;
    }
    const bool host = next.standAlone == 0;
    if (!host) {
        next.seismic = version >= 2 ? fileSeismic : 0;
        next.failureAngle = fileFailureAngle;
    }
    if (version < 5) next.zeroFrictionAboveCover = 1;
    // A count outside its range refuses the file, the line just read named.
    const auto countOk = [this, &f](int count, int low, int high) {
        if (low <= count && count <= high) return true;
        m_strLoadFault = calcframe::CountOutOfRangeText(f, count, low, high);
        return false;
    };
    const auto loadCountsOk = [&](int group) {
        return countOk(next.distributedCount[group], 0, kMaxLoads) &&
               countOk(next.concentratedCount[group], 0, kMaxLoads);
    };
    if (!loadCountsOk(0)) return 0;
    if (version >= 1) {
        if (!fgets_skip_comment(line, kLineBuffer, &f)) return 0;
        calcframe::vsscanf(line, "%d,%d\n", &next.distributedCount[1], &next.concentratedCount[1]);
        if (!loadCountsOk(1)) return 0;
    } else {
        next.distributedCount[1] = next.concentratedCount[1] = 0;
    }
    if (version >= 3) {
        if (!fgets_skip_comment(line, kLineBuffer, &f)) return 0;
        calcframe::vsscanf(line, "%g\n", &next.platformThickness);
    }
    // A layer holds its wall friction angles and third real twice, on its
    // standard layer's line and on its thickness line: the thickness line's
    // copy is read (CStdTuCeng), and both are written from it.
    if (!next.backLayers.LoadData(&f)) return 0;
    if (host && version >= 4 && !next.frontLayers.LoadData(&f)) return 0;

    bool missing = false;
    next.ReadLoads(f, 0, missing);
    if (version >= 1) next.ReadLoads(f, 1, missing);
    if (missing) return 0;

    if (!fgets_skip_comment(line, kLineBuffer, &f)) return 0;
    int levels = 0;
    if (calcframe::vsscanf(line, "%d\n", &levels) != 1) return 0;
    if (!countOk(levels, 1, kMaxLevels)) return 0;
    next.levelCount = levels;
    if (LoadDoubleAry(&f, levels, next.levelDepth.data()) == 0) return 0;
    for (int k = 0; k < levels; ++k) {
        if (!fgets_skip_comment(line, kLineBuffer, &f)) return 0;
        TrimRight(line, '\n', next.levelName[static_cast<std::size_t>(k)]);
    }
    if (version >= 2) {
        if (f.BytesLeft() == 0) return 0;
        next.seismicData.Load_Data(&f);
    }
    *this = next;
    return 1;
}
