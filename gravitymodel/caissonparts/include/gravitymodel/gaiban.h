#pragma once
// The cover slab on the structure of a caisson section: from the member's
// front x over its width, from its bottom elevation up by its thickness.

#include "gravitymodel/goujian_base.h"

#include "gravitymodel_export.h"

class CBase_SGT;

namespace gravitymodel {

class GRAVITYMODEL_EXPORT CGRQWGaiBan : public CMTGouJianBase {
public:
    CGRQWGaiBan() { MaterialIndex = 1; }

    // A slab exists when width and thickness are both above 0.
    int IsHave() const { return Width > 0 && Thickness > 0 ? 1 : 0; }
    // The thickness, 0 without a slab.
    double GetH() const { return IsHave() ? Thickness : 0.0; }
    double GetTopBG() const override { return BottomY + GetH(); }

    // The slab's weight split at the level (per metre of wharf): γ above,
    // γ′ below (γ when useNaturalBelow ≠ 0). Without a slab W, V, V1, V2
    // are zeroed. 1.
    int GetGouJianW(int useNaturalBelow, double level, CMTGouJianGravity& g) override;
    // The four corners relative to the slab top (front x absolute); sets
    // the corner x values. 4.
    int GetGouJianJiaoDian(CDPtArray& pts) override;
    // The slab rectangle on a side view from (x, y). 1.
    int Draw_CMT(CBase_SGT* canvas, double x, double y, double scale) const;

    // The member record, then "width,thickness". 1, or 0 for a null file.
    int Load_Data(calcframe::TextFile* f) override;
    int Save_Data(calcframe::TextFile* f) const override;

    double Width = 12.4;
    double Thickness = 0.8;
};

}  // namespace gravitymodel
