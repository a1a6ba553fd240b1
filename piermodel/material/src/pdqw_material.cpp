// Material records: constructors and their text records.

#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <materials/material_lookup.h>
#include <winport/encoding.h>

#include "piermodel/pdqw_material.h"

namespace {

// Sets the defaults of the material records and moves them through text files. A record is a line
// of scalars followed by a line of concrete properties; pile, beam and slab add a second such pair
// after the base one. Nothing labels the lines, so loaders must read them in the order the savers
// write them. A line that cannot be read leaves its fields as they were, and the loaders still
// return 1; 0 means a null file.
constexpr int kMaterialLineBytes = 300;

bool NextMaterialLine(calcframe::TextFile* f, std::string& line) {
    return fgets_skip_comment(line, kMaterialLineBytes, f) != 0;
}

void CutName(std::string& name) { name = winport::CutToGbkBytes(name, kMaterialNameBytes); }

}  // namespace

// Default member initialisers run before this body, so the lookup already sees HNT as 45.
CPDQWMaterial::CPDQWMaterial() { get_rc_property(HNT, &prop); }

CPDQWMat_Zhuang::CPDQWMat_Zhuang() {
    // The base constructor has already set its own name; the editing table picks its rows by this
    // string.
    className = "CPDQWMat_Zhuang";
    N = "自定义";
    get_rc_property(HNTGX, &propGX);
}

CPDQWMat_Liang::CPDQWMat_Liang() {
    className = "CPDQWMat_Liang";
    N = "自定义";
    get_rc_property(HNTYZ, &propYZ);
}

CPDQWMat_Ban::CPDQWMat_Ban() { className = "CPDQWMat_Ban"; }

void CPDQWMaterial::SaveAttributeRC(const Con_Prop& p, calcframe::TextFile* f) {
    f->Printf("%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", p.fcuk, p.fc, p.fcm, p.ft, p.fck, p.fcmk, p.ftk, p.Ec, p.Ecc, p.Vc,
              p.at);
}

// Takes the eleven values in the order SaveAttributeRC prints them; the two lists must change
// together.
void CPDQWMaterial::LoadAttributeRC(Con_Prop& p, calcframe::TextFile* f) {
    std::string line;
    if (NextMaterialLine(f, line))
        calcframe::vsscanf(line, "%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &p.fcuk, &p.fc, &p.fcm, &p.ft, &p.fck, &p.fcmk,
                           &p.ftk, &p.Ec, &p.Ecc, &p.Vc, &p.at);
}

int CPDQWMaterial::Save_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    f->Printf("%d,%lf,%d,%s\n", HNT, GAMA, CS, N);
    SaveAttributeRC(prop, f);
    return 1;
}

int CPDQWMaterial::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (NextMaterialLine(f, line)) {
        calcframe::vsscanf(line, "%d,%g,%d,%s", &HNT, &GAMA, &CS, &N);
        CutName(N);
    }
    LoadAttributeRC(prop, f);
    return 1;
}

int CPDQWMat_Zhuang::Save_Data(calcframe::TextFile* f) {
    // The base call also does the null check for f.
    if (!CPDQWMaterial::Save_Data(f)) return 0;
    f->Printf("%d,%lf,%d,%d,%s\n", GANG, GGAMA, HNTGX, CSGX, NGX);
    SaveAttributeRC(propGX, f);
    return 1;
}

int CPDQWMat_Zhuang::Load_Data(calcframe::TextFile* f) {
    if (!CPDQWMaterial::Load_Data(f)) return 0;
    std::string line;
    if (NextMaterialLine(f, line)) {
        calcframe::vsscanf(line, "%d,%g,%d,%d,%s", &GANG, &GGAMA, &HNTGX, &CSGX, &NGX);
        CutName(NGX);
    }
    LoadAttributeRC(propGX, f);
    return 1;
}

int CPDQWMat_Liang::Save_Data(calcframe::TextFile* f) {
    if (!CPDQWMaterial::Save_Data(f)) return 0;
    f->Printf("%d,%f,%f,%d,%s\n", HNTYZ, GAMAYZ, DCH, CSYZ, NYZ);
    SaveAttributeRC(propYZ, f);
    return 1;
}

int CPDQWMat_Liang::Load_Data(calcframe::TextFile* f) {
    if (!CPDQWMaterial::Load_Data(f)) return 0;
    std::string line;
    if (NextMaterialLine(f, line)) {
        calcframe::vsscanf(line, "%d,%g,%g,%d,%s", &HNTYZ, &GAMAYZ, &DCH, &CSYZ, &NYZ);
        CutName(NYZ);
    }
    LoadAttributeRC(propYZ, f);
    return 1;
}
