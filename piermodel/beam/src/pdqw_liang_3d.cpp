// The beam's 3D prisms: the section as a stack of boxes and haunch
// trapezoids, each swept along the beam at its own mid-height.

#include <memory>
#include <vector>

#include <glport/polygon_pole.h>

#include "piermodel/pdqw_liang.h"
#include "piermodel/pdqw_zhuangmao.h"

namespace {

// One prism of the section (m): widths at its bottom and top (equal for a
// box), its height, its bottom above the beam's bottom, and its centre
// across the beam from the plan rectangle's centre line.
struct SectionPrism {
    double wBottom, wTop, h, bottom, across;
};

// The prisms of the beam's section by shape, the layer last; shapes 6 … 8
// have the layer only. Inverted L shapes carry one haunch, beside the web
// on the flange's side, as a trapezoid of the haunch triangle's area.
std::vector<SectionPrism> Prisms(const CPDQWLiang& beam) {
    const CPDQWSection_L& s = beam.sect;
    const double k = 0.001;
    const double b = s.B * k, h = s.H * k, top = s.GetB_Top() * k;
    const double bt = s.Bt * k, ht1 = s.Ht1 * k, ht2 = s.Ht2 * k;
    const double bd = s.Bd * k, hd1 = s.Hd1 * k, hd2 = s.Hd2 * k;
    std::vector<SectionPrism> out;
    auto box = [&out](double w, double height, double bottom, double across) {
        out.push_back({w, w, height, bottom, across});
    };
    auto haunch = [&out](double wBottom, double wTop, double height, double bottom, double across) {
        if (height > 0) out.push_back({wBottom, wTop, height, bottom, across});
    };
    switch (beam.GetType()) {
    case PDQW_LJM_JUXING: box(b, h, 0, 0); break;
    case PDQW_LJM_T:
        box(b, h - ht1 - ht2, 0, 0);
        haunch(b, bt, ht2, h - ht1 - ht2, 0);
        box(bt, ht1, h - ht1, 0);
        break;
    case PDQW_LJM_GONGZI:
        box(bd, hd1, 0, 0);
        haunch(bd, b, hd2, hd1, 0);
        box(b, h - hd1 - hd2 - ht1 - ht2, hd1 + hd2, 0);
        haunch(b, bt, ht2, h - ht1 - ht2, 0);
        box(bt, ht1, h - ht1, 0);
        break;
    case PDQW_LJM_DAOL:
    case PDQW_LJM_DAOL2: {
        // The web on the side GetLRectPM leaves for it.
        const bool webLow = s.TYPE == 11 || s.TYPE == 12;
        const bool webHigh = s.TYPE == 13 || s.TYPE == 14;
        const double web = webLow ? -(top / 2 - b / 2) : (webHigh ? top / 2 - b / 2 : 0);
        const double w = (bt > b ? bt - b : b - bt) / 2;  // the one haunch triangle's width
        const double towardsFlange = web < 0 ? 1.0 : -1.0;
        box(b, h - ht1 - ht2, 0, web);
        haunch(b, b + w, ht2, h - ht1 - ht2, web + towardsFlange * w / 2);
        box(bt, ht1, h - ht1, 0);
        break;
    }
    case PDQW_LJM_DAOT:
        box(bd, hd1, 0, 0);
        haunch(bd, b, hd2, hd1, 0);
        box(b, h - hd1 - hd2, hd1 + hd2, 0);
        break;
    default: break;
    }
    const double bxj = s.BXJ * k, hxj = s.HXJ * k;
    if (hxj > 0) {
        // An edge beam's layer lies flush with its outer side.
        double shift = top / 2 - bxj / 2;
        if (beam.GetType() == PDQW_LJM_DAOL) shift = beam.WZ == 2 ? b / 2 - bxj / 2 : top - b / 2 - bxj / 2;
        if (beam.GetType() == PDQW_LJM_DAOL2) shift = beam.WZ == 2 ? top - b / 2 - bxj / 2 : b / 2 - bxj / 2;
        const double across = beam.WZ == 2 ? -shift : (beam.WZ == 3 ? shift : 0);
        box(bxj, hxj, h, across);
    }
    return out;
}

// Sweeps each prism from (start, across, bottomStart) to (end, across,
// bottomEnd) along x (alongX) or y, in the beam's colour.
void Build(CPDQWLiang& beam, bool alongX, double start, double end, double centre, double bottomStart,
           double bottomEnd, const float colour[3]) {
    for (const SectionPrism& p : Prisms(beam)) {
        auto solid = std::make_unique<CPolygonPole>();
        const double zs = bottomStart + p.bottom + p.h / 2, ze = bottomEnd + p.bottom + p.h / 2;
        const double c = centre + p.across;
        const double x1 = alongX ? start : c, y1 = alongX ? c : start;
        const double x2 = alongX ? end : c, y2 = alongX ? c : end;
        const bool formed = p.wBottom == p.wTop ? solid->FormCuboid(p.wBottom, p.h, x1, y1, zs, x2, y2, ze)
                                                : solid->FormTrapePole_Isoceles(p.wBottom, p.wTop, p.h, x1, y1, zs,
                                                                                x2, y2, ze);
        if (!formed) continue;  // a part of no size
        solid->m_bSolid = 1;
        for (int i = 0; i < 3; ++i) solid->m_fColor[i] = colour[i];
        beam.objects3D.push_back(std::move(solid));
    }
}

constexpr float kTransverseColour[3] = {1.0f, 0.0f, 1.0f};
constexpr float kLongitudinalColour[3] = {0.0f, 1.0f, 0.0f};

void BuildAlongX(CPDQWLiang& beam, double x1, double y1, double x2, double y2, double z0, double zEdge) {
    const bool edge = beam.WZ == 2 || beam.WZ == 3;
    const double bottomStart = edge ? z0 + zEdge : z0 + beam.ZS + beam.DKS;
    const double bottomEnd = edge ? z0 + zEdge : z0 + beam.ZE + beam.DKE;
    Build(beam, true, x1, x2, (y1 + y2) / 2, bottomStart, bottomEnd, kLongitudinalColour);
}

}  // namespace

int CPDQWLiang::FormMe_3D_L(double x0, double y0, double z0, const CPDQWZhuangMao* capStart,
                            const CPDQWZhuangMao* capEnd, double zEdge) {
    Clear3DObject();
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    GetLRectPM(capStart, capEnd, x1, y1, x2, y2);
    x1 = x1 * 0.001 + x0;
    x2 = x2 * 0.001 + x0;
    y1 = y1 * 0.001 + y0;
    y2 = y2 * 0.001 + y0;
    if (WZ == 0)
        Build(*this, false, y1, y2, (x1 + x2) / 2, z0 + ZS + DKS, z0 + ZE + DKE, kTransverseColour);
    else if (WZ >= 1 && WZ <= 3)
        BuildAlongX(*this, x1, y1, x2, y2, z0, zEdge);
    return 1;
}

int CPDQWLiang::FormMe_3D_LXHL(double x0, double y0, double z0, const CPDQWLiang* beamStart,
                               const CPDQWLiang* beamEnd, double zEdge) {
    Clear3DObject();
    if (WZ < 1 || WZ > 3) return 1;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    GetLRectPM_XHL(beamStart, beamEnd, x1, y1, x2, y2);
    BuildAlongX(*this, x1 * 0.001 + x0, y1 * 0.001 + y0, x2 * 0.001 + x0, y2 * 0.001 + y0, z0, zEdge);
    return 1;
}
