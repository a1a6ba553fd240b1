#pragma once
// Lists of materials: a count line and that many records.

#include <vector>

#include "gravitymodel/mt_material.h"

#include "gravitymodel_export.h"

namespace gravitymodel {

// 1, or 0 for a null file.
GRAVITYMODEL_EXPORT int SaveMaterialList(calcframe::TextFile* f, const std::vector<CMTMaterial_GJ>& list);
GRAVITYMODEL_EXPORT int SaveMaterialList(calcframe::TextFile* f, const std::vector<CMTMaterial_TL>& list);

// Replaces the list by the file's records, at most `capacity` of them: a
// negative count reads as none, records beyond the capacity are read and
// dropped so that the file stays in step, and reading stops where the file
// ends. 1, or 0 for a null file (list unchanged).
GRAVITYMODEL_EXPORT int LoadMaterialList(calcframe::TextFile* f, std::vector<CMTMaterial_GJ>& list, int capacity);
GRAVITYMODEL_EXPORT int LoadMaterialList(calcframe::TextFile* f, std::vector<CMTMaterial_TL>& list, int capacity);

}  // namespace gravitymodel
