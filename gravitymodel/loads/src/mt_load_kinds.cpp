// Records of the stored load kinds and the seismic distribution factors.

#include "gravitymodel/mt_load_kinds.h"

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>
#include <quaytables/record_arrays.h>
#include <winport/format.h>

#include "gravitymodel/record_lines.h"

namespace gravitymodel {

namespace {

int ReadVersion(calcframe::TextFile* f) { return ReadIntLine(f, kShortRecordLineCap); }

}  // namespace

// ---- ship load ----

int CMTChuanBoHeZai::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    const auto& r = R;  // r[k - 1] is rk
    f->Printf("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d\n", r[3], r[4], r[5], r[6], r[0], r[1], r[7], r[8], r[9], r[10],
              r[2], 2);
    SaveName(f);
    f->Printf("%f,%f,%f,%f,%f,%f,%f,%f\n", r[11], r[12], r[13], r[14], r[15], r[16], r[17], r[18]);
    return 1;
}

int CMTChuanBoHeZai::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    auto& r = R;
    std::string line;
    int version = 0;
    if (ReadRecordLine(f, kShortRecordLineCap, line))
        calcframe::vsscanf(line, "%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%d\n", &r[3], &r[4], &r[5], &r[6], &r[0], &r[1],
                           &r[7], &r[8], &r[9], &r[10], &r[2], &version);
    if (version > 0) LoadName(f);
    if (version > 1 && ReadRecordLine(f, kShortRecordLineCap, line))
        calcframe::vsscanf(line, "%g,%g,%g,%g,%g,%g,%g,%g\n", &r[11], &r[12], &r[13], &r[14], &r[15], &r[16], &r[17],
                           &r[18]);
    return 1;
}

// ---- wave force ----

int CMTBoLangLi::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", 2);
    SaveName(f);
    Crest.SaveData(f);
    Trough.SaveData(f);
    f->Printf("%d,%d\n", Flag1, Flag2);
    return 1;
}

int CMTBoLangLi::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    const int version = ReadVersion(f);
    if (version > 1) LoadName(f);
    if (version <= 0) return 1;
    Crest.LoadData(f);
    Trough.LoadData(f);
    std::string line;
    if (ReadRecordLine(f, kShortRecordLineCap, line)) calcframe::vsscanf(line, "%d,%d\n", &Flag1, &Flag2);
    return 1;
}

// ---- crane wheel-load case ----

CMTMenJiLoad::CMTMenJiLoad() {
    for (int i = 0; i < kStates; ++i) StateNames[i] = winport::Format("工况%d", i + 1);
    H.fill(1);
}

int CMTMenJiLoad::GetHouGuiType(double x) const {
    if (RearRail == 0) return 0;
    return R2 + 0.5 * RailWidth > x ? 2 : 1;
}

int CMTMenJiLoad::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", 5);
    SaveName(f);
    SaveName(f);
    f->Printf("%f,%f,%d,%f,%f,%f,%d\n", SpreadLength, RailWidth, Count, R1, R2, R3, RearRail);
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
    const int version = ReadVersion(f);
    std::string line;
    if (version > 1) LoadName(f);  // the first of the two copies
    if (version > 0) {
        LoadName(f);
        if (ReadRecordLine(f, kShortRecordLineCap, line))
            calcframe::vsscanf(line, "%g,%g,%d,%g,%g,%g,%d\n", &SpreadLength, &RailWidth, &Count, &R1, &R2, &R3,
                               &RearRail);
        LoadDoubleAry(f, kStates, A.data());
        LoadDoubleAry(f, kStates, B.data());
    }
    if (version > 2) {
        LoadDoubleAry(f, kStates, C.data());
        LoadDoubleAry(f, kStates, D.data());
    }
    if (version <= 3) return 1;
    if (ReadRecordLine(f, kShortRecordLineCap, line)) calcframe::vsscanf(line, "%d,%d,%d\n", &S1, &S2, &S3);
    for (int i = 0; i < kStates; ++i) {
        if (ReadRecordLine(f, kShortRecordLineCap, line)) calcframe::vsscanf(line, "%d,%d\n", &H[i], &G[i]);
        ReadTextLine(f, kShortRecordLineCap, kNameBytes, StateNames[i]);
    }
    // Older records stored these one lower.
    const int shift = version < 5 ? 1 : 0;
    for (auto* table : {&E, &F})
        for (int& v : *table) {
            if (ReadRecordLine(f, kShortRecordLineCap, line)) calcframe::vsscanf(line, "%d", &v);
            v += shift;
        }
    return 1;
}

// ---- seismic inertia force ----

int CMTDiZhenGXL::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", 1);
    SaveName(f);
    f->Printf("%f,%f,%f,%f\n", P1, P2, H, V);
    return 1;
}

int CMTDiZhenGXL::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    if (ReadVersion(f) <= 0) return 0;
    LoadName(f);
    std::string line;
    if (ReadRecordLine(f, kShortRecordLineCap, line)) calcframe::vsscanf(line, "%g,%g,%g,%g\n", &P1, &P2, &H, &V);
    return 1;
}

double CMTDiZhenGXL::Get_Alfai_a(double zb, double zt, double z) {
    if (z >= zt) return 2.0;
    if (z > zb) return 1 + (z - zb) / (zt - zb);
    return 1.0;
}

double CMTDiZhenGXL::Get_Alfai_b(double zb, double zt, double z) {
    if (z >= zt) return 2.5;
    if (z > zb) return 1 + 1.5 * (z - zb) / (zt - zb);
    return 1.0;
}

double CMTDiZhenGXL::Get_Alfai_Dun(double zb, double zt, double z) {
    if (z >= zt) return 3.0;
    const double zq = zb + 0.25 * (zt - zb);
    if (z > zq) return 1 + 2 * (z - zq) / (zt - zq);
    return 1.0;
}

double CMTDiZhenGXL::Get_Alfai(int kind, double zb, double zt, double z) {
    if (kind == 0) return Get_Alfai_a(zb, zt, z);
    if (kind == 1) return Get_Alfai_b(zb, zt, z);
    return Get_Alfai_Dun(zb, zt, z);
}

double CMTDiZhenGXL::Get_DiZhenGXL_H(int kind, double zb, double zt, double z, double f1, double kH, double f2) {
    return Get_Alfai(kind, zb, zt, z) * f1 * kH * f2;
}

double CMTDiZhenGXL::Get_DiZhenGXL_V(int kind, double zb, double zt, double z, double f1, double kH, double f2) {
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
    f->Printf("%d\n", 1);
    f->Printf("%d,%g,%g,%g,%g,%g\n", Kind, x, y, Width, q1, q2);
    return 1;
}

int CMTChenJiangLoad::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    if (ReadVersion(f) <= 0) return 0;
    std::string line;
    if (ReadRecordLine(f, kShortRecordLineCap, line)) calcframe::vsscanf(line, "%d,%g,%g,%g,%g,%g\n", &Kind, &x, &y, &Width, &q1, &q2);
    return 1;
}

}  // namespace gravitymodel
