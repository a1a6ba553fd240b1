/*
 * Models a cover slab as a rectangle given by its front edge, bottom elevation, Width and
 * Thickness. GetGouJianW splits it at a level into a dry upper and a wet lower part and gives
 * volumes and weight per unit length. The outline and the side view use the same sizes. The record
 * puts them on one line after the base record, so saving and loading must both handle the base
 * first.
 */
#include "gravitymodel/gaiban.h"

#include <calcframe/base_sgt.h>
#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>

#include "gravitymodel/record_lines.h"

namespace gravitymodel {

int CGRQWGaiBan::GetGouJianW(int useNaturalBelow, double level, CMTGouJianGravity& g) {
    if (!IsHave()) {
        g.W = g.V = g.V1 = g.V2 = 0;
        return 1;
    }
    const double top = BottomY + Thickness;
    const double wet = useNaturalBelow ? Material.GamaAbove : Material.GamaBelow;
    const double dry = Material.GamaAbove;
    // With BottomY = 2, Thickness = 0.5 and level = 2.2 the dry height is 0.3, so a Width of 4
    // gives V1 = 1.2 and V2 = 0.8. The mid values further down are depths below the slab top.
    const double e = level > top ? 0.0 : level < BottomY ? Thickness : top - level;  // dry height
    g.V = Width * Thickness;
    g.V1 = e * Width;
    g.V2 = g.V - g.V1;
    g.W = g.V2 * wet + g.V1 * dry;
    g.x = FrontX + Width / 2;
    const double wetMid = e + (Thickness - e) / 2, dryMid = e / 2;
    // A weightless material: the centroid of the volume.
    g.y = g.W > 0.00001 ? top - (wetMid * g.V2 * wet + dryMid * g.V1 * dry) / g.W
                        : top - (wetMid * g.V2 + dryMid * g.V1) / g.V;
    g.c1 = CDPoint(g.x, top - dryMid, 0);
    g.c2 = CDPoint(g.x, top - wetMid, 0);
    g.Gama1 = dry;
    g.Gama2 = wet;
    return 1;
}

// The outline in pts starts at the front top and takes the slab top as y = 0, negative downward.
// Corners alternates front and right edge instead and gets only its x here.
int CGRQWGaiBan::GetGouJianJiaoDian(CDPtArray& pts) {
    pts.RemoveAll();
    const double right = FrontX + Width;
    Corners[0].x = FrontX;
    Corners[1].x = right;
    Corners[2].x = FrontX;
    Corners[3].x = right;
    pts.Add(CDPoint(FrontX, 0, 0));
    pts.Add(CDPoint(right, 0, 0));
    pts.Add(CDPoint(right, -Thickness, 0));
    pts.Add(CDPoint(FrontX, -Thickness, 0));
    return 4;
}

int CGRQWGaiBan::Draw_CMT(CBase_SGT* canvas, double x, double y, double scale) const {
    if (!canvas || !IsHave()) return 1;
    const float x1 = static_cast<float>(x), y1 = static_cast<float>(y);
    const float x2 = static_cast<float>(x + scale * Width), y2 = static_cast<float>(y + scale * Thickness);
    canvas->Draw_Line(x1, y1, x2, y1);
    canvas->Draw_Line(x2, y1, x2, y2);
    canvas->Draw_Line(x2, y2, x1, y2);
    canvas->Draw_Line(x1, y2, x1, y1);
    return 1;
}

int CGRQWGaiBan::Save_Data(calcframe::TextFile* f) const {
    if (!CMTGouJianBase::Save_Data(f)) return 0;
    f->Printf("%f,%f\n", Width, Thickness);
    return 1;
}

int CGRQWGaiBan::Load_Data(calcframe::TextFile* f) {
    if (!CMTGouJianBase::Load_Data(f)) return 0;
    std::string line;
    if (!ReadRecordLine(f, 300, line)) return 0;
    calcframe::vsscanf(line, "%g,%g\n", &Width, &Thickness);
    return 1;
}

}  // namespace gravitymodel
