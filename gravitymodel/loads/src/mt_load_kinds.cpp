// Records of the stored load kinds and the seismic distribution factors.

#include "gravitymodel/mt_load_kinds.h"

#include <array>

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>
#include <quaytables/record_arrays.h>
#include <winport/format.h>

#include "gravitymodel/record_lines.h"

namespace gravitymodel {

namespace {

// The layouts the writers write (older ones read where the record says).
constexpr int kShipLoadVersion = 2;
// Each constant is both the number its writer puts out and the newest number its reader accepts.
// When a layout changes, raise the constant and keep a branch in the matching Load_Data for the
// older layout.
constexpr int kWaveForceVersion = 2;
constexpr int kCraneLoadVersion = 5;
constexpr int kSeismicForceVersion = 1;
constexpr int kStripLoadVersion = 1;

// A record's version line: false when missing or not oldest..newest.
bool ReadVersion(calcframe::TextFile* f, int oldest, int newest, int& version) {
    return ReadVersionLine(f, kShortRecordLineCap, oldest, newest, version);
}

}  // namespace

// ---- ship load ----

int CMTChuanBoHeZai::Save_Data(calcframe::TextFile* f) const {
    // This record carries its version as the twelfth item of the first line, not on a line of its
    // own as the other kinds here do, so the numbers have to be scanned before the layout is
    // known.
    if (!f) return 0;
    const auto& r = R;  // r[k - 1] is rk
    // The items are not in index order: r4 to r7 come first, then r1, r2, r8 to r11 and r3.
    // Load_Data scans with the same permutation, so both lists must change together.
    f->Printf("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d\n", r[3], r[4], r[5], r[6], r[0], r[1], r[7], r[8], r[9], r[10],
              r[2], kShipLoadVersion);
    SaveName(f);
    f->Printf("%f,%f,%f,%f,%f,%f,%f,%f\n", r[11], r[12], r[13], r[14], r[15], r[16], r[17], r[18]);
    return 1;
}

int CMTChuanBoHeZai::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    auto& r = R;
    std::string line;
    // Starts at 0, the number of the oldest layout, which is the value left standing when the line
    // gives no version.
    int version = 0;
    if (!ReadRecordLine(f, kShortRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%d\n", &r[3], &r[4], &r[5], &r[6], &r[0], &r[1], &r[7],
                       &r[8], &r[9], &r[10], &r[2], &version);
    // Version 0 has no name, 1 no second line.
    if (!RecordVersionKnown(*f, version, 0, kShipLoadVersion, 12) || (version > 0 && !LoadName(f))) return 0;
    // A version 1 record ends after the name, so r12 to r19 keep whatever values the object held
    // before.
    if (version < 2) return 1;
    if (!ReadRecordLine(f, kShortRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g,%g,%g,%g,%g\n", &r[11], &r[12], &r[13], &r[14], &r[15], &r[16], &r[17],
                       &r[18]);
    return 1;
}

// ---- wave force ----

int CMTBoLangLi::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", kWaveForceVersion);
    // The result needs no test: SaveName returns 0 for a null file alone, and that case has
    // already left the method.
    SaveName(f);
    Crest.SaveData(f);
    Trough.SaveData(f);
    f->Printf("%d,%d\n", Flag1, Flag2);
    return 1;
}

int CMTBoLangLi::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    // Version 1 has no name line.
    int version = 0;
    std::string line;
    // The chain of conditions also fixes the reading order: version, name, Crest, Trough, flag
    // line. It stops at the first failure, and the parts read up to then keep their new values.
    if (!ReadVersion(f, 1, kWaveForceVersion, version) || (version > 1 && !LoadName(f)) || !Crest.LoadData(f) ||
        !Trough.LoadData(f) || !ReadRecordLine(f, kShortRecordLineCap, line))
        return 0;
    calcframe::vsscanf(line, "%d,%d\n", &Flag1, &Flag2);
    return 1;
}

// ---- crane wheel-load case ----

CMTMenJiLoad::CMTMenJiLoad() {
    // States are counted from 1 in their default names, so index 0 becomes 工况1. These defaults
    // also remain after loading a record of version 3 or older, which holds no state names.
    for (int i = 0; i < kStates; ++i) StateNames[i] = winport::Format("工况%d", i + 1);
    H.fill(1);
}

int CMTMenJiLoad::GetHouGuiType(double x) const {
    if (RearRail == 0) return 0;
    // Without a rear rail the answer is 0. Otherwise the limit lies half a rail width beyond R2:
    // with R2 = 3 and RailWidth = 10.5 it is 8.25, so x = 8 gives 2, while x = 8.25 and above
    // gives 1.
    return R2 + 0.5 * RailWidth > x ? 2 : 1;
}

int CMTMenJiLoad::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", kCraneLoadVersion);
    SaveName(f);
    // The second copy is part of the layout. Load_Data reads two name lines from version 2 on, so
    // dropping this call would shift every later line by one.
    SaveName(f);
    f->Printf("%f,%f,%d,%f,%f,%f,%d\n", SpreadLength, RailWidth, Count, R1, R2, R3, RearRail);
    // Table order is fixed as A, B, C, D; the reader relies on it to stop after the first two for
    // old records.
    for (const auto* table : {&A, &B, &C, &D}) SaveDoubleAry(f, kStates, table->data());
    f->Printf("%d,%d,%d\n", S1, S2, S3);
    for (int i = 0; i < kStates; ++i) {
        f->Printf("%d,%d\n", H[i], G[i]);
        f->Printf("%s\n", TextLine(StateNames[i]));
    }
    for (int v : E) f->Printf("%d\n", v);
    for (int v : F) f->Printf("%d\n", v);
    return 1;
}

int CMTMenJiLoad::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    int version = 0;
    if (!ReadVersion(f, 1, kCraneLoadVersion, version)) return 0;
    std::string line;
    // The name stands twice from version 2 on; the second copy is kept.
    if ((version > 1 && !LoadName(f)) || !LoadName(f) || !ReadRecordLine(f, kShortRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%g,%g,%d,%g,%g,%g,%d\n", &SpreadLength, &RailWidth, &Count, &R1, &R2, &R3, &RearRail);
    // Versions 1 and 2 hold the tables A and B only.
    const std::array<double*, 4> tables = {A.data(), B.data(), C.data(), D.data()};
    // For versions 1 and 2 the loop ends after B, leaving C and D as they were. A table that does
    // not deliver exactly kStates values fails the whole load.
    for (std::size_t t = 0; t < (version > 2 ? tables.size() : 2); ++t)
        if (LoadDoubleAry(f, kStates, tables[t]) != kStates) return 0;
    // Version 3 ends with the four tables. The S values, the state lines, E and F exist from
    // version 4 on and otherwise keep their present values.
    if (version <= 3) return 1;
    if (!ReadRecordLine(f, kShortRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%d,%d,%d\n", &S1, &S2, &S3);
    // Each state takes two lines, the H and G pair and then its name, interleaved in the same way
    // as the writer puts them out.
    for (int i = 0; i < kStates; ++i) {
        if (!ReadRecordLine(f, kShortRecordLineCap, line)) return 0;
        calcframe::vsscanf(line, "%d,%d\n", &H[i], &G[i]);
        if (!ReadTextLine(f, kShortRecordLineCap, kNameBytes, StateNames[i])) return 0;
    }
    // Older records stored these one lower.
    const int shift = version < 5 ? 1 : 0;
    for (auto* table : {&E, &F})
        for (int& v : *table) {
            if (!ReadRecordLine(f, kShortRecordLineCap, line)) return 0;
            calcframe::vsscanf(line, "%d", &v);
            v += shift;
        }
    return 1;
}

// ---- seismic inertia force ----

int CMTDiZhenGXL::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", kSeismicForceVersion);
    SaveName(f);
    f->Printf("%f,%f,%f,%f\n", P1, P2, H, V);
    return 1;
}

int CMTDiZhenGXL::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    int version = 0;
    std::string line;
    // Oldest and newest are the same constant, so exactly one version is accepted; a second layout
    // would need its own lower bound here.
    if (!ReadVersion(f, kSeismicForceVersion, kSeismicForceVersion, version) || !LoadName(f) ||
        !ReadRecordLine(f, kShortRecordLineCap, line))
        return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g\n", &P1, &P2, &H, &V);
    return 1;
}

// Grows linearly from 1 at zb to 2 at zt and is held constant outside that range. With zb = 0, zt
// = 10 and z = 5 it gives 1.5. Testing z >= zt first means the division is reached just when zt >
// zb, so equal levels cannot divide by zero.
double CMTDiZhenGXL::Get_Alfai_a(double zb, double zt, double z) {
    if (z >= zt) return 2.0;
    if (z > zb) return 1 + (z - zb) / (zt - zb);
    return 1.0;
}

// Same shape as Get_Alfai_a but rising to 2.5; halfway between zb and zt it gives 1 + 1.5 * 0.5 =
// 1.75.
double CMTDiZhenGXL::Get_Alfai_b(double zb, double zt, double z) {
    if (z >= zt) return 2.5;
    if (z > zb) return 1 + 1.5 * (z - zb) / (zt - zb);
    return 1.0;
}

double CMTDiZhenGXL::Get_Alfai_Dun(double zb, double zt, double z) {
    if (z >= zt) return 3.0;
    // The lowest quarter of the height keeps the factor 1, and the rise to 3 begins at zq. With zb
    // = 0 and zt = 10, zq is 2.5, so z = 5 gives 1 + 2 * 2.5 / 7.5, about 1.67.
    const double zq = zb + 0.25 * (zt - zb);
    if (z > zq) return 1 + 2 * (z - zq) / (zt - zq);
    return 1.0;
}

double CMTDiZhenGXL::Get_Alfai(int kind, double zb, double zt, double z) {
    if (kind == 0) return Get_Alfai_a(zb, zt, z);
    if (kind == 1) return Get_Alfai_b(zb, zt, z);
    // Every kind other than 0 and 1 ends up here, including negative numbers.
    return Get_Alfai_Dun(zb, zt, z);
}

double CMTDiZhenGXL::Get_DiZhenGXL_H(int kind, double zb, double zt, double z, double f1, double kH, double f2) {
    return Get_Alfai(kind, zb, zt, z) * f1 * kH * f2;
}

double CMTDiZhenGXL::Get_DiZhenGXL_V(int kind, double zb, double zt, double z, double f1, double kH, double f2) {
    // Uses the same height factor as the horizontal force with two thirds of kH, so for equal
    // arguments the result is two thirds of Get_DiZhenGXL_H. A factor of 1.5 with f1 = 100, kH =
    // 0.1 and f2 = 1 gives 15 horizontally and 10 vertically.
    return Get_Alfai(kind, zb, zt, z) * (2.0 / 3.0 * kH) * f1 * f2;
}

void CMTDiZhenGXL::Get_DiZhenGXL(int kind, double zb, double zt, double z, double f1, double kH, double f2, double& h,
                                 double& v) {
    h = Get_DiZhenGXL_H(kind, zb, zt, z, f1, kH, f2);
    v = Get_DiZhenGXL_V(kind, zb, zt, z, f1, kH, f2);
}

// ---- settlement strip load ----

int CMTChenJiangLoad::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", kStripLoadVersion);
    // Unlike the other kinds, this record has no name line. It also prints with %g, which keeps
    // six significant digits rather than six decimals, so 1234.567 is stored as 1234.57.
    f->Printf("%d,%g,%g,%g,%g,%g\n", Kind, x, y, Width, q1, q2);
    return 1;
}

int CMTChenJiangLoad::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    int version = 0;
    std::string line;
    if (!ReadVersion(f, kStripLoadVersion, kStripLoadVersion, version) || !ReadRecordLine(f, kShortRecordLineCap, line))
        return 0;
    calcframe::vsscanf(line, "%d,%g,%g,%g,%g,%g\n", &Kind, &x, &y, &Width, &q1, &q2);
    return 1;
}

}  // namespace gravitymodel
