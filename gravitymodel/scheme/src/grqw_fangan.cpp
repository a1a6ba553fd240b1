/*
 * Keeps a scheme's header fields together with the cross-section it owns, and moves both through
 * one text record: version, header, then the section's own record. The section has to exist before
 * a load, because reading fills it but never builds it.
 */
#include "gravitymodel/grqw_fangan.h"

#include <cstddef>
#include <limits>

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>

#include "gravitymodel/record_lines.h"

namespace gravitymodel {

// The result is 1 in every case, so callers test DuanMian to learn whether a section was made. A
// caisson type other than CX_JuXing gets a section without a main structure.
int CGRQWFangAn::CreateData() {
    if (StructureType != JG_ChenXiang) return 1;
    DuanMian = std::make_unique<CGRQWDuanMian_ChenXiang>();
    if (CaissonType == CX_JuXing) DuanMian->CreateZTJieGou(CX_JuXing);
    return 1;
}

int CGRQWFangAn::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", kRecordVersion);
    f->Printf("%s\n", TextLine(Name));
    f->Printf("%d,%d,%s,%s,%d,%d,%d,%d\n", m_nInt2, m_nInt1, LineText(Text2), LineText(Text3), StructureType,
              CaissonType, Int3, Int4);
    if (!DuanMian) return 0;
    DuanMian->Save_Data(f);
    return 1;
}

// Version 1 packs nine fields, the name among them, into one line; from version 2 that line holds
// eight. A version of 0 or less reads no fields and still succeeds.
bool CGRQWFangAn::LoadHeader(calcframe::TextFile* f) {
    const int version = ReadIntLine(f, kRecordLineCap);
    if (version > kRecordVersion) return false;
    std::string line;
    if (version >= 2) {
        // The name stands whole on its own line, whatever its length.
        ReadTextLine(f, kRecordLineCap, std::numeric_limits<std::size_t>::max(), Name);
        if (ReadRecordLine(f, kRecordLineCap, line))
            calcframe::vsscanf(line, "%d,%d,%s,%s,%d,%d,%d,%d\n", &m_nInt2, &m_nInt1, &Text2, &Text3, &StructureType,
                               &CaissonType, &Int3, &Int4);
    } else if (version == 1) {
        if (ReadRecordLine(f, kRecordLineCap, line))
            calcframe::vsscanf(line, "%d,%d,%s,%s,%s,%d,%d,%d,%d\n", &m_nInt2, &m_nInt1, &Name, &Text2, &Text3,
                               &StructureType, &CaissonType, &Int3, &Int4);
    }
    return true;
}

int CGRQWFangAn::Load_Data(calcframe::TextFile* f) {
    if (!f || !LoadHeader(f) || !DuanMian) return 0;
    return DuanMian->Load_Data(f) == 1 ? 1 : 0;
}

}  // namespace gravitymodel
