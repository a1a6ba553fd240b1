#include "gravitymodel/mt_material.h"

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>
#include <winport/encoding.h>

#include "gravitymodel/record_lines.h"

namespace gravitymodel {

namespace {
// The layout the writer writes; version 0 holds the name in field 2, where
// version 1 writes "1" and puts the name on the next line.
constexpr int kMaterialVersion = 1;
}  // namespace

void CMTMaterial::SetName(std::string_view name) { Name = winport::CutToGbkBytes(name, kNameBytes); }

int CMTMaterial::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%s,%f,%f,%f,%d\n", Flag, "1", GamaAbove, GamaBelow, GamaSat, kMaterialVersion);
    f->Printf("%s\n", TextLine(Name));
    return 1;
}

int CMTMaterial::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
    std::string field2;
    int version = 0;
    calcframe::vsscanf(line, "%d,%s,%g,%g,%g,%d\n", &Flag, &field2, &GamaAbove, &GamaBelow, &GamaSat, &version);
    if (!RecordVersionKnown(*f, version, 0, kMaterialVersion, 6)) return 0;
    if (version == 0) {
        // The older record: the name is the second field, up to its comma.
        if (calcframe::SplitFields(line).size() >= 2) SetName(field2);
        return 1;
    }
    return ReadTextLine(f, kRecordLineCap, kNameBytes, Name) ? 1 : 0;
}

int CMTMaterial_TL::Save_Data(calcframe::TextFile* f) const {
    if (!CMTMaterial::Save_Data(f)) return 0;
    f->Printf("%f,%f,%f,%f\n", FaiAbove, FaiBelow, CAbove, CBelow);
    return 1;
}

int CMTMaterial_TL::Load_Data(calcframe::TextFile* f) {
    if (!CMTMaterial::Load_Data(f)) return 0;
    std::string line;
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g\n", &FaiAbove, &FaiBelow, &CAbove, &CBelow);
    return 1;
}

}  // namespace gravitymodel
