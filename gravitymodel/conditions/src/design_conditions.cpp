/*
 * Stores the natural conditions of a project (ships, water levels, current, wind, ice and
 * earthquake) as comma-separated text lines and reads them back. Each writer has a reader that
 * takes the fields in the same order, so the two must be changed together. A reader returns 0 for
 * a null file or a line it cannot get, and it fills the members in place: after a refusal halfway,
 * the fields already read stay changed. CMTGongCheng::LoadData relies on its own saved copy to
 * undo that.
 */
#include "gravitymodel/design_conditions.h"

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>
#include <quaytables/mt_liner_inter.h>
#include <winport/encoding.h>

#include "gravitymodel/record_lines.h"

namespace gravitymodel {

namespace {
// The layouts the writer writes (each read from version 0 on): the water
// level's (0: the two waves in the other order) and the seismic record's
// (0: an intensity of 0 stands for 1).
constexpr int kShuiWeiVersion = 1;
constexpr int kDiZhenVersion = 1;
}  // namespace

int CMTShipInfo::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%s,%d,%f,%f,%f,%f,%f,%f,%f,%f\n", Int1, Name, ShipType, Deadweight, Length, Breadth, Depth,
              DraughtFull, DraughtHalf, DraughtBallast, Real8);
    return 1;
}

// The name is read into a local string first and cut to kNameBytes before it is stored, so a long
// name in the file does not get past the limit.
int CMTShipInfo::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
    std::string name = Name;
    calcframe::vsscanf(line, "%d,%s,%d,%g,%g,%g,%g,%g,%g,%g,%g\n", &Int1, &name, &ShipType, &Deadweight, &Length,
                       &Breadth, &Depth, &DraughtFull, &DraughtHalf, &DraughtBallast, &Real8);
    Name = winport::CutToGbkBytes(name, kNameBytes);
    return 1;
}

int CMTShuiWeiInfo::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%f,%f,%d\n", Elevation, ResidualHead, kShuiWeiVersion);
    for (const CMTBoLang& w : Waves) w.Save_Data(f);
    return 1;
}

int CMTShuiWeiInfo::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    // Starts at 0, so a line without the third field counts as the old layout.
    int version = 0;
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%g,%g,%d\n", &Elevation, &ResidualHead, &version);
    if (!RecordVersionKnown(*f, version, 0, kShuiWeiVersion, 3)) return 0;
    // The old layout holds two waves, Waves[1] first; && keeps that reading order. The remaining
    // waves are not read and keep their values.
    if (version == 0) return Waves[1].Load_Data(f) && Waves[0].Load_Data(f) ? 1 : 0;
    for (CMTBoLang& w : Waves)
        if (!w.Load_Data(f)) return 0;
    return 1;
}

int CMTShuiLiuInfo::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    const auto& v = Values;
    // The file order differs from the index order: the fourth field is v[5], followed by v[3] and
    // v[4]. The reader repeats this order exactly.
    f->Printf("%f,%f,%f,%f,%f,%f,%f\n", v[0], v[1], v[2], v[5], v[3], v[4], v[6]);
    return 1;
}

int CMTShuiLiuInfo::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    auto& v = Values;
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g,%g,%g,%g\n", &v[0], &v[1], &v[2], &v[5], &v[3], &v[4], &v[6]);
    return 1;
}

// Derives Values[2] from Values[1] by interpolating in the two tables, which are paired by index:
// 10 goes with 1.31. Load_Data does not call it, so a loaded record keeps the stored Values[2]
// until this runs.
void CMTShuiLiuInfo::Calfv() {
    static const float kTemperature[8] = {0, 5, 10, 15, 20, 25, 30, 40};
    static const float kViscosity[8] = {1.79f, 1.52f, 1.31f, 1.14f, 1.00f, 0.89f, 0.80f, 0.66f};
    Values[2] = quaytables::MT_liner_inter(kTemperature, kViscosity, 8, static_cast<float>(Values[1]), 0);
}

int CMTWindInfo::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%f\n", Scale, Speed);
    return 1;
}

int CMTWindInfo::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%d,%g\n", &Scale, &Speed);
    return 1;
}

int CMTIceLoadInfo::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%f,%f,%f\n", ReturnPeriod, Thickness, SigmaC, Real4);
    return 1;
}

int CMTIceLoadInfo::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%d,%g,%g,%g\n", &ReturnPeriod, &Thickness, &SigmaC, &Real4);
    return 1;
}

int CMTDiZhenInfo::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%d,%f,%f,%d,%f,%f,%f,%f,%d\n", Int1, Intensity, Acceleration, Real1, Int2, Real2, CombinedFactor,
              AngleAbove, AngleBelow, kDiZhenVersion);
    return 1;
}

int CMTDiZhenInfo::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    int version = 0;
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%d,%d,%g,%g,%d,%g,%g,%g,%g,%d\n", &Int1, &Intensity, &Acceleration, &Real1, &Int2,
                       &Real2, &CombinedFactor, &AngleAbove, &AngleBelow, &version);
    if (!RecordVersionKnown(*f, version, 0, kDiZhenVersion, 10)) return 0;
    // Only the old layout is converted; from version 1 on, an intensity of 0 stays 0.
    if (version == 0 && Intensity == 0) Intensity = 1;
    return 1;
}

}  // namespace gravitymodel
