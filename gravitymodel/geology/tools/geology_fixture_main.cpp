// Writes the review drawing of the soil geometry:
//   gravitymodel_geology_fixture <out.dxf>
// Left: the default geology, its borehole column and layer lines drawn out
// to both sides. Right: the soil domain built from it (hatched, labelled,
// nodes drawn; its ends, 10000 m out, pulled in to the drawing's width),
// with a ground line toward +x and a mirrored excavation line toward −x.

#include <cstdio>

#include <calcframe/base_sgt.h>

#include "gravitymodel/geo_terrain.h"
#include "gravitymodel/geology.h"
#include "gravitymodel/section_soil.h"

namespace {

using namespace gravitymodel;

constexpr double kLeft = -25, kRight = 15;  // the drawing's x range around the borehole
constexpr double kDomainShift = 60;         // the domain drawn right of the geology

CDMDiCeng DomainOf(const CMTDiZhi& geology) {
    CDMDiCeng m;
    geology.TransToSoilLayerDomain(m.SoilDomain);
    for (CDMDiCeng_Node& n : m.SoilDomain.NodesFix) {
        if (n.X < kLeft) n.X = kLeft;
        if (n.X > kRight) n.X = kRight;
    }
    m.SoilDomain.NodesAdd = {{1, -10, -17}};
    m.HatchLayers = 1;
    m.SelNodeAdd = 0;
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gravitymodel_geology_fixture <out.dxf>\n");
        return 2;
    }
    auto canvas = CBase_SGT::NewMemDxf();
    canvas->m_fTextH = 0.6f;  // marks sized for a drawing in metres
    canvas->m_fTextGap = 0.2f;

    const CMTDiZhi geology;
    geology.DrawMe(canvas.get(), 1, kLeft, kRight, 0, 0, 1);

    const CDMDiCeng section = DomainOf(geology);
    section.Draw_TuCeng(canvas.get(), kDomainShift, 0, 1);
    section.Draw_JieDian(canvas.get(), static_cast<float>(kDomainShift), 0, 1, 1);

    CMTGeoTerrain ground;
    ground.GeoName = "泥面线";
    ground.X0 = 0;
    ground.Y0 = -5;
    ground.SegCount = 0;
    ground.AddSection(5, 0);
    ground.AddSection(6, 2);
    ground.DrawMe(canvas.get(), kDomainShift, 0, 1, 0, 4);

    CMTGeoTerrain excavation;
    excavation.GeoName = "开挖线";
    excavation.Forward = 0;
    excavation.GroundStyle = 0;
    excavation.X0 = 0;
    excavation.Y0 = -5;
    excavation.SegCount = 0;
    excavation.AddSection(6, -4);
    excavation.AddSection(6, 0);
    excavation.DrawMe(canvas.get(), kDomainShift, 0, 1, 1, 8);

    if (canvas->Write_MemDxf_To_File(argv[1]) != 1) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
