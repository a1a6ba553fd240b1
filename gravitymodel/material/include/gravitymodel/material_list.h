#pragma once
// Lists of materials: a count line and that many records.

#include <vector>

#include "gravitymodel/mt_material.h"

namespace gravitymodel {

// 1, or 0 for a null file.
int SaveMaterialList(calcframe::TextFile* f, const std::vector<CMTMaterial_GJ>& list);
int SaveMaterialList(calcframe::TextFile* f, const std::vector<CMTMaterial_TL>& list);

// Replaces the list by the file's records, at most `capacity` of them: a
// negative count reads as none, records beyond the capacity are read and
// dropped so that the file stays in step, and reading stops where the file
// ends. 1, or 0 for a null file (list unchanged).
int LoadMaterialList(calcframe::TextFile* f, std::vector<CMTMaterial_GJ>& list, int capacity);
int LoadMaterialList(calcframe::TextFile* f, std::vector<CMTMaterial_TL>& list, int capacity);

}  // namespace gravitymodel
