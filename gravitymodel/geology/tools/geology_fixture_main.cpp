// Writes the review drawing of the soil geometry:
//   gravitymodel_geology_fixture <out.dxf>
// A soil domain of three layers and a lens (hatched, labelled, nodes
// drawn), a sloped ground line over it running toward +x and a mirrored
// excavation line running toward −x from the quay face.

#include <cstdio>

#include <calcframe/base_sgt.h>

#include "gravitymodel/geo_terrain.h"
#include "gravitymodel/section_soil.h"

namespace {

using namespace gravitymodel;

CDMDiCeng SampleSection() {
    CDMDiCeng m;
    CSoilLayerDomain& d = m.SoilDomain;
    const double ys[4] = {-2, -8, -14, -24};
    for (int k = 0; k < 4; ++k) d.NodesFix.push_back({k + 1, 0.0, ys[k]});
    for (int k = 0; k < 4; ++k) d.NodesFix.push_back({k + 5, 40.0, ys[k] - 1.5});
    const char* names[] = {"淤泥", "粉质黏土", "中砂"};
    for (int k = 0; k < 3; ++k) {
        CDomainTuCeng layer;
        layer.Name = names[k];
        layer.NodeNos = {k + 1, k + 2, k + 6, k + 5};
        d.Layers.push_back(layer);
    }
    d.NodesAdd = {{1, 14, -16}, {2, 24, -16}, {3, 24, -20}, {4, 14, -20}};
    CDomainTuCeng lens;
    lens.Name = "砾砂透镜体";
    lens.NodeNos = {9, 10, 11, 12};
    for (int k = 0; k < 4; ++k) d.NodesFix.push_back({9 + k, d.NodesAdd[static_cast<std::size_t>(k)].X,
                                                       d.NodesAdd[static_cast<std::size_t>(k)].Y});
    d.Layers.push_back(lens);
    m.HatchLayers = 1;
    m.SelNodeAdd = 1;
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
    const CDMDiCeng section = SampleSection();
    section.Draw_TuCeng(canvas.get(), 0, 0, 1);
    section.Draw_JieDian(canvas.get(), 0, 0, 1, 1);

    CMTGeoTerrain ground;
    ground.GeoName = "泥面线";
    ground.X0 = 0;
    ground.Y0 = -2;
    ground.SegCount = 0;
    ground.AddSection(12, 0);
    ground.AddSection(6, -1.5);
    ground.AddSection(22, 0);
    ground.DrawMe(canvas.get(), 0, 0, 1, 0, 4);

    CMTGeoTerrain excavation;
    excavation.GeoName = "开挖线";
    excavation.Forward = 0;
    excavation.GroundStyle = 0;
    excavation.X0 = 0;
    excavation.Y0 = -8;
    excavation.SegCount = 0;
    excavation.AddSection(6, -3);
    excavation.AddSection(4, 0);
    excavation.DrawMe(canvas.get(), 0, 0, 1, 1, 10);

    if (canvas->Write_MemDxf_To_File(argv[1]) != 1) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
