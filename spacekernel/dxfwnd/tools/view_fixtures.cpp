/*
 * Builds a section drawing and a list of 3D members from constants and turns each into the bytes
 * of its file. The section goes straight from the drawing to a string, while the members pass
 * through a temporary file because their writer works on a FILE. Each call builds its objects anew
 * and keeps no state between calls, which lets a test compare fresh bytes with the committed
 * files. A change to a coordinate, a colour or the order of entities can therefore change those
 * bytes, and the fixtures then have to be written again.
 */
#include "view_fixtures.h"

#include <cstdio>

namespace view_fixtures {
namespace {

std::unique_ptr<CYq3DGouJian> Box(long id, std::uint32_t colour, int transparent, float x0, float y0, float z0,
                                  float size) {
    auto box = std::make_unique<CYq3DGouJian>(colour);
    box->m_nID = id;
    box->m_nZH = 1;
    box->m_bTransparent = transparent;
    const float x1 = x0 + size, y1 = y0 + size, z1 = z0 + size;
    // Corners 0 to 3 go round the bottom, counter-clockwise seen from above, and corner k + 4 lies
    // over corner k. The face and edge tables below depend on this numbering.
    const float corners[8][3] = {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0},
                                 {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}};
    // Each face as two triangles, wound outwards.
    const int quads[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {2, 3, 7, 6}, {1, 2, 6, 5}, {3, 0, 4, 7}};
    for (const auto& q : quads) {
        const float* a = corners[q[0]];
        const float* b = corners[q[1]];
        const float* c = corners[q[2]];
        const float* d = corners[q[3]];
        // Both triangles share the diagonal a-c and keep the quad's direction, so they face the
        // same way.
        box->AddTri(a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2]);
        box->AddTri(a[0], a[1], a[2], c[0], c[1], c[2], d[0], d[1], d[2]);
    }
    // Four edges of the bottom, four of the top, four uprights. The faces' diagonals are left out,
    // so the outline shows no triangle split.
    const int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                              {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& e : edges) {
        const float* a = corners[e[0]];
        const float* b = corners[e[1]];
        box->AddEdge(a[0], a[1], a[2], b[0], b[1], b[2]);
    }
    return box;
}

}  // namespace

std::unique_ptr<CBase_SGT> SectionDrawing() {
    auto c = CBase_SGT::NewMemDxf();
    const float x0 = kCubeMin[0], y0 = kCubeMin[1], z0 = kCubeMin[2];
    const float x1 = x0 + 1, y1 = y0 + 1, z1 = z0 + 1;
    // The cube's faces come first, so that their place in the file is their
    // ID; in the order of the standard views that face them: eye on +x,
    // -x, +z, -z, +y, -y.
    const float faces[6][12] = {
        {x1, y0, z0, x1, y1, z0, x1, y1, z1, x1, y0, z1},  // x = x1
        {x0, y1, z0, x0, y0, z0, x0, y0, z1, x0, y1, z1},  // x = x0
        {x0, y0, z1, x1, y0, z1, x1, y1, z1, x0, y1, z1},  // top
        {x0, y1, z0, x1, y1, z0, x1, y0, z0, x0, y0, z0},  // bottom
        {x1, y1, z0, x0, y1, z0, x0, y1, z1, x1, y1, z1},  // y = y1
        {x0, y0, z0, x1, y0, z0, x1, y0, z1, x0, y0, z1},  // y = y0
    };
    for (int i = 0; i < 6; ++i) {
        // Face k carries k as its entity ID and as its colour; the window check picks entity 1 and
        // expects red on that face.
        c->SetCurEntityID(i + 1);
        c->Write_3DFace(faces[i], "0", std::to_string(i + 1), "CONTINUOUS");
    }
    c->SetCurEntityID(0);
    c->Add_Layer("结构", 7, "CONTINUOUS");
    c->SetCurLayer("结构");
    // Outer wall: a closed polyline with rounded top corners and a wide base.
    const float ox[6] = {0, 10, 10, 9, 1, 0}, oy[6] = {0, 0, 7, 8, 8, 7};
    // A bulge is the tangent of a quarter of the arc's angle: tan(90° / 4) = 0.4142, a quarter
    // circle. Entry 2 rounds (10, 7) to (9, 8), entry 4 rounds (1, 8) to (0, 7), both with radius
    // 1.
    const float ob[6] = {0, 0, 0.4142f, 0, 0.4142f, 0};
    const float ow[6] = {0.2f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f};
    c->Draw_Pline(6, ox, oy, ob, ow, ow, 1);
    // Inner cell wall with a bulged bottom.
    const float ix[4] = {2, 8, 8, 2}, iy[4] = {1.5f, 1.5f, 6.5f, 6.5f}, ib[4] = {0, 0, 0, -0.3f};
    c->Draw_Pline(4, ix, iy, ib, nullptr, nullptr, 1);
    c->Draw_Arc(5, 6.5f, 1.5f, 0, 180);
    c->Draw_Circle(5, 4, 0.6f);
    c->SetCurLType("DASHED");
    c->Draw_Line(-1, -0.5f, 11, -0.5f);
    c->SetCurLType("CONTINUOUS");
    c->Draw_Text(1, 8.5f, 0.5f, 0, "沉箱断面");
    c->Draw_Dim_Points(0, -1.5f, 10, -1.5f, 0, 1.0f);
    // A solid fill of the base slab with a hole.
    auto hatch = std::make_unique<ACAD_HATCH>();
    hatch->loops.push_back({{0.5f, 0.2f}, {9.5f, 0.2f}, {9.5f, 1.2f}, {0.5f, 1.2f}});
    hatch->loops.push_back({{4.5f, 0.5f}, {5.5f, 0.5f}, {5.5f, 0.9f}, {4.5f, 0.9f}});
    c->Add(std::move(hatch));
    DXF_BLOCK* block = c->AddBlock("BOLLARD", {0, 0, 0});
    auto post = std::make_unique<ACAD_CIRCLE>();
    post->center = {0, 0, 0};
    post->radius = 0.3f;
    block->entities.push_back(std::move(post));
    auto ins = std::make_unique<ACAD_INSERT>();
    // The insert finds its block by name, so this must match the AddBlock call. At y = 8.3 the
    // circle of radius 0.3 just touches the wall's top at y = 8.
    ins->block = "BOLLARD";
    ins->pt = {9, 8.3f, 0};
    c->Add(std::move(ins));

    c->Write_Tables();
    return c;
}

std::vector<std::unique_ptr<CYq3DGouJian>> Members() {
    std::vector<std::unique_ptr<CYq3DGouJian>> members;
    // Colours hold red in the lowest byte: 0x3050C0 is red C0, green 50, blue 30. The boxes span x
    // 1000...1004 and 1006...1010, so they are centred on 1005.
    members.push_back(Box(1, 0x3050C0, 0, 1000, 0, 0, 4));
    members.push_back(Box(2, 0xC08020, 1, 1006, 0, 0, 4));
    auto wires = std::make_unique<CYq3DGouJian>(0x00C000);
    wires->m_nID = 3;
    wires->m_nZH = 2;
    wires->m_nType = 1;
    // The lines and points stay within x 1000...1010, which leaves the boxes' common centre in x
    // unchanged.
    wires->AddLine(1000, -1, 0, 1010, -1, 0);
    wires->AddLine(1010, -1, 0, 1010, 5, 0);
    wires->AddPoint(1000, 5, 0);
    wires->AddPoint(1005, 5, 4);
    wires->AddPoint(1010, 5, 0);
    members.push_back(std::move(wires));
    return members;
}

std::string SectionDxfBytes() { return SectionDrawing()->WriteDxfBytes(); }

// Returns an empty string when the temporary file, the write or the read back fails.
std::string MembersFileBytes() {
    const auto members = Members();
    // The view only borrows the members, so the list that owns them has to live until the write is
    // done.
    std::vector<const CYq3DGouJian*> view;
    for (const auto& m : members) view.push_back(m.get());
    std::FILE* file = std::tmpfile();
    if (!file) return {};
    std::string bytes;
    if (WriteGouJianFile(file, view) == 1) {
        // The position after writing is the file's length; it must be taken before the rewind,
        // which also allows the switch from writing to reading.
        bytes.resize(static_cast<std::size_t>(std::ftell(file)));
        std::rewind(file);
        if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) bytes.clear();
    }
    std::fclose(file);
    return bytes;
}

}  // namespace view_fixtures
