/*
 * Stores a material list as a count line followed by that many self-describing records. The
 * overloads for member and fill materials forward to one template per direction. The list format
 * is therefore shared, and the kinds differ only in the Save_Data or Load_Data of M.
 */
#include "gravitymodel/material_list.h"

#include <algorithm>

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>

#include "gravitymodel/record_lines.h"

namespace gravitymodel {

namespace {

template <class M>
int SaveMaterials(calcframe::TextFile* f, const std::vector<M>& list) {
    if (!f) return 0;
    f->Printf("%d\n", static_cast<int>(list.size()));
    for (const M& m : list) m.Save_Data(f);
    return 1;
}

template <class M>
int LoadMaterials(calcframe::TextFile* f, std::vector<M>& list, int capacity) {
    if (!f) return 0;
    const int count = std::max(ReadIntLine(f, 300), 0);
    // Records gather here first, so a refused record returns 0 with the caller's list still as it
    // was.
    std::vector<M> read;
    for (int i = 0; i < count && f->BytesLeft() > 0; ++i) {
        M m;
        if (!m.Load_Data(f)) return 0;
        if (i < capacity) read.push_back(m);
    }
    list = std::move(read);
    return 1;
}

}  // namespace

int SaveMaterialList(calcframe::TextFile* f, const std::vector<CMTMaterial_GJ>& list) { return SaveMaterials(f, list); }
int SaveMaterialList(calcframe::TextFile* f, const std::vector<CMTMaterial_TL>& list) { return SaveMaterials(f, list); }

int LoadMaterialList(calcframe::TextFile* f, std::vector<CMTMaterial_GJ>& list, int capacity) {
    return LoadMaterials(f, list, capacity);
}
int LoadMaterialList(calcframe::TextFile* f, std::vector<CMTMaterial_TL>& list, int capacity) {
    return LoadMaterials(f, list, capacity);
}

}  // namespace gravitymodel
