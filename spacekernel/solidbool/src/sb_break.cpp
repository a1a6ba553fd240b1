// The break operations: each takes face i out of the list (the caller
// deletes it), makes a new vertex for each new position and adds the pieces
// in a fixed order, which decides the face list and so the results. N is
// the vertex at the first position, M at the second; pieces of area 1e-5 or
// less are dropped.

#include "spacekernel/solid_bool_model.h"

namespace {

// 1 or 2 when e equals (by position) V1 or V2 of the face, else 3.
int CornerOf(const CYQSBFace& f, const CYQSBVertex* e) {
    if (e->Equals(*f.V1)) return 1;
    if (e->Equals(*f.V2)) return 2;
    return 3;
}

}  // namespace

std::unique_ptr<CYQSBFace> CYQSBObject3D::TakeFace(int i) {
    const auto at = faces.begin() + i;
    std::unique_ptr<CYQSBFace> face = std::move(*at);
    faces.erase(at);
    return face;
}

CYQSBVertex* CYQSBObject3D::AddSplitVertex(const CGeoVertex& p, CYQSBFace* face) {
    CYQSBVertex* v = AddVertex(p, YQSBV_BOUNDARY, 0);
    CalMidVertexValue(face, v);
    return v;
}

void CYQSBObject3D::AddPieces(std::initializer_list<std::array<CYQSBVertex*, 3>> pieces) {
    for (const auto& t : pieces) AddFace(t[0], t[1], t[2]);
}

// N on the edge V1-V2 (1), V2-V3 (2) or V3-V1 (3).
std::unique_ptr<CYQSBFace> CYQSBObject3D::BreakFaceInTwo(int i, const CGeoVertex& p, int edge) {
    std::unique_ptr<CYQSBFace> f = TakeFace(i);
    CYQSBVertex* N = AddSplitVertex(p, f.get());
    CYQSBVertex *V1 = f->V1, *V2 = f->V2, *V3 = f->V3;
    if (edge == 1) AddPieces({{{V1, N, V3}}, {{N, V2, V3}}});
    else if (edge == 2) AddPieces({{{V2, N, V1}}, {{N, V3, V1}}});
    else AddPieces({{{V3, N, V2}}, {{N, V1, V2}}});
    return f;
}

// N on the edge that starts at the corner e.
std::unique_ptr<CYQSBFace> CYQSBObject3D::BreakFaceInTwo(int i, const CGeoVertex& p,
                                                         const CYQSBVertex* e) {
    return BreakFaceInTwo(i, p, CornerOf(*faces[static_cast<std::size_t>(i)], e));
}

// N then M along the edge, N nearer its first vertex.
std::unique_ptr<CYQSBFace> CYQSBObject3D::BreakFaceInThree(int i, const CGeoVertex& p,
                                                           const CGeoVertex& q, int edge) {
    std::unique_ptr<CYQSBFace> f = TakeFace(i);
    CYQSBVertex* N = AddSplitVertex(p, f.get());
    CYQSBVertex* M = AddSplitVertex(q, f.get());
    CYQSBVertex *V1 = f->V1, *V2 = f->V2, *V3 = f->V3;
    if (edge == 1) AddPieces({{{V1, N, V3}}, {{N, M, V3}}, {{M, V2, V3}}});
    else if (edge == 2) AddPieces({{{V2, N, V1}}, {{N, M, V1}}, {{M, V3, V1}}});
    else AddPieces({{{V3, N, V2}}, {{N, M, V2}}, {{M, V1, V2}}});
    return f;
}

// N inside the face, joined to every corner; the fan starts at corner e.
std::unique_ptr<CYQSBFace> CYQSBObject3D::BreakFaceInThree(int i, const CGeoVertex& p,
                                                           const CYQSBVertex* e) {
    const int corner = CornerOf(*faces[static_cast<std::size_t>(i)], e);
    std::unique_ptr<CYQSBFace> f = TakeFace(i);
    CYQSBVertex* N = AddSplitVertex(p, f.get());
    CYQSBVertex *V1 = f->V1, *V2 = f->V2, *V3 = f->V3;
    if (corner == 1) AddPieces({{{V1, V2, N}}, {{V2, V3, N}}, {{V3, V1, N}}});
    else if (corner == 2) AddPieces({{{V2, V3, N}}, {{V3, V1, N}}, {{V1, V2, N}}});
    else AddPieces({{{V3, V1, N}}, {{V1, V2, N}}, {{V2, V3, N}}});
    return f;
}

// N on the edge starting at corner s, M on the edge starting at corner e.
std::unique_ptr<CYQSBFace> CYQSBObject3D::BreakFaceInThree(int i, const CGeoVertex& p,
                                                           const CGeoVertex& q,
                                                           const CYQSBVertex* s,
                                                           const CYQSBVertex* e) {
    const CYQSBFace& face = *faces[static_cast<std::size_t>(i)];
    const int from = CornerOf(face, s);
    const int to = CornerOf(face, e);
    std::unique_ptr<CYQSBFace> f = TakeFace(i);
    CYQSBVertex* N = AddSplitVertex(p, f.get());
    CYQSBVertex* M = AddSplitVertex(q, f.get());
    CYQSBVertex *V1 = f->V1, *V2 = f->V2, *V3 = f->V3;
    if (from == 1 && to == 2) AddPieces({{{V1, N, M}}, {{V1, M, V3}}, {{N, V2, M}}});
    else if (from == 2 && to == 1) AddPieces({{{V1, M, N}}, {{V1, N, V3}}, {{M, V2, N}}});
    else if (from == 2 && to == 3) AddPieces({{{V2, N, M}}, {{V2, M, V1}}, {{N, V3, M}}});
    else if (from == 3 && to == 2) AddPieces({{{V2, M, N}}, {{V2, N, V1}}, {{M, V3, N}}});
    else if (from == 3 && to == 1) AddPieces({{{V3, N, M}}, {{V3, M, V2}}, {{N, V1, M}}});
    else AddPieces({{{V3, M, N}}, {{V3, N, V2}}, {{M, V1, N}}});
    return f;
}

// N inside the face, joined to every corner.
std::unique_ptr<CYQSBFace> CYQSBObject3D::BreakFaceInThree(int i, const CGeoVertex& p) {
    std::unique_ptr<CYQSBFace> f = TakeFace(i);
    CYQSBVertex* N = AddSplitVertex(p, f.get());
    CYQSBVertex *V1 = f->V1, *V2 = f->V2, *V3 = f->V3;
    AddPieces({{{V1, V2, N}}, {{V2, V3, N}}, {{V3, V1, N}}});
    return f;
}

// N on the edge starting at corner e, M inside the face.
std::unique_ptr<CYQSBFace> CYQSBObject3D::BreakFaceInFour(int i, const CGeoVertex& p,
                                                          const CGeoVertex& q,
                                                          const CYQSBVertex* e) {
    const int corner = CornerOf(*faces[static_cast<std::size_t>(i)], e);
    std::unique_ptr<CYQSBFace> f = TakeFace(i);
    CYQSBVertex* N = AddSplitVertex(p, f.get());
    CYQSBVertex* M = AddSplitVertex(q, f.get());
    CYQSBVertex *V1 = f->V1, *V2 = f->V2, *V3 = f->V3;
    if (corner == 1)
        AddPieces({{{V1, N, M}}, {{N, V2, M}}, {{V2, V3, M}}, {{V3, V1, M}}});
    else if (corner == 2)
        AddPieces({{{V2, N, M}}, {{N, V3, M}}, {{V3, V1, M}}, {{V1, V2, M}}});
    else
        AddPieces({{{V3, N, M}}, {{N, V1, M}}, {{V1, V2, M}}, {{V2, V3, M}}});
    return f;
}

// N and M inside the face, M nearer the lined corner.
std::unique_ptr<CYQSBFace> CYQSBObject3D::BreakFaceInFive(int i, const CGeoVertex& p,
                                                          const CGeoVertex& q, int lined) {
    std::unique_ptr<CYQSBFace> f = TakeFace(i);
    CYQSBVertex* N = AddSplitVertex(p, f.get());
    CYQSBVertex* M = AddSplitVertex(q, f.get());
    CYQSBVertex *V1 = f->V1, *V2 = f->V2, *V3 = f->V3;
    if (lined == 1)
        AddPieces({{{V2, V3, N}}, {{V2, N, M}}, {{V3, M, N}}, {{V2, M, V1}}, {{V3, V1, M}}});
    else if (lined == 2)
        AddPieces({{{V3, V1, N}}, {{V3, N, M}}, {{V1, M, N}}, {{V3, M, V2}}, {{V1, V2, M}}});
    else
        AddPieces({{{V1, V2, N}}, {{V1, N, M}}, {{V2, M, N}}, {{V1, M, V3}}, {{V2, V3, M}}});
    return f;
}
