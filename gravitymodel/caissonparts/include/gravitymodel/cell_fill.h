#pragma once
// The fill of one row of caisson cells: one or two layers of fill material,
// each with a service-stage and a construction-stage height. Layer 0 is the
// upper layer (the only one with one layer); with two layers layer 1 fills
// from the bottom up to its height and layer 0 lies on it. Heights are
// measured up from the cell bottom.

#include <array>

#include "gravitymodel/goujian_gravity.h"
#include "gravitymodel/mt_material.h"
#include "gravitymodel/rect_cell.h"

#include "gravitymodel_export.h"

class CBase_SGT;

namespace gravitymodel {

class GRAVITYMODEL_EXPORT CGRQWChenXiangTianLiao {
public:
    // The fill of one cell split at the level: γ above, γ′ below (the
    // saturated unit weight when saturatedBelow ≠ 0). parts, when given,
    // receives two records: the result and an empty one for one layer, the
    // upper and the lower layer for two.
    CMTGouJianGravity GetW(int saturatedBelow, double level, int constructionStage, const CMTRectCell* cell,
                           CMTGouJianGravity* parts) const;
    CMTGouJianGravity GetW_OneFloor(int saturatedBelow, double level, int constructionStage,
                                    const CMTRectCell* cell) const;
    CMTGouJianGravity GetW_TwoFloor(int saturatedBelow, double level, int constructionStage, const CMTRectCell* cell,
                                    CMTGouJianGravity* parts) const;

    // Fill surfaces and names of the stage in a cell drawn at (x, y).
    void Draw(CBase_SGT* canvas, int serviceStage, const CMTRectCell& cell, float x, float y, float scale) const;

    // "count", then per layer "index,serviceHeight,constructionHeight" and
    // the material. Reading: a count of 0 or less ends the record (1); a
    // count above 2 is refused (0, fill unchanged). 1, or 0 for a null file.
    int Load_Data(calcframe::TextFile* f);
    int Save_Data(calcframe::TextFile* f) const;

    int LayerCount = 1;
    std::array<int, 2> LayerIndex{};
    std::array<CMTMaterial_TL, 2> Material;
    std::array<double, 2> ServiceHeight{};
    std::array<double, 2> ConstructionHeight{};

private:
    // Removes the corbels between the bottom and fillTop from volumes of
    // the empty space (heights of centroids in y).
    void GetV_CutDownNiuTui(CMTRectCell cell, double fillTop, double level, double& above, CDPoint& cAbove,
                            double& below, CDPoint& cBelow) const;
};

}  // namespace gravitymodel
