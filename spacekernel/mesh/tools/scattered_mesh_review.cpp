// Writes the review drawing of the scattered-point mesher: 60 seeded points
// in a 100 m square and two crossing constraint edges, meshed and drawn with
// DrawJieGuo, to the DXF file named on the command line.

#include <cstdio>
#include <memory>
#include <random>

#include "calcframe/base_sgt.h"
#include "spacekernel/graded_mesh_scapt.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <out.dxf>\n", argv[0]);
        return 2;
    }
    CYqGradedMesh_ScaPt mesh;
    mesh.CreateQuadTree(0, 0, 100, 100);
    std::mt19937 rng(60);
    std::uniform_real_distribution<float> u(0, 100);
    for (int i = 0; i < 60; ++i) mesh.Add_Vertex(u(rng), u(rng), 1.0f);
    mesh.Add_Edge_YS(5, 10, 95, 85, 2.0f);
    mesh.Add_Edge_YS(10, 90, 90, 15, 4.0f);
    if (!mesh.Delaunay()) return 1;
    std::unique_ptr<CBase_SGT> dxf = CBase_SGT::NewMemDxf();
    dxf->SetCurColor(7);
    mesh.DrawJieGuo(dxf.get());
    return dxf->Write_MemDxf_To_File(argv[1]) ? 0 : 1;
}
