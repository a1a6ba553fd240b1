/*
 * Stores a solid as triangles over a shared vertex list, and builds, copies, searches and writes
 * it. Faces given by position pass each corner through AddVertex, so that corners at the same
 * place become one vertex; classification depends on that sharing to walk from face to face. The
 * object owns vertices and faces, while the faces and the octree hold plain pointers to the
 * vertices. If an octree is wanted, SetOctaTreeBound has to run before the first vertex is added.
 */
#include <algorithm>

#include <calcframe/quad_tree.h>
#include <winport/format.h>

#include "sb_tolerance.h"
#include "spacekernel/solid_bool_model.h"

using spacekernel::solidbool::InsertAround;
using spacekernel::solidbool::kTol;
using spacekernel::solidbool::SearchAround;

std::unique_ptr<CYqOctaTree> spacekernel::solidbool::MakeIndex(double xmin, double ymin,
                                                               double zmin, double xmax,
                                                               double ymax, double zmax) {
    auto tree = std::make_unique<CYqOctaTree>();
    tree->Create(static_cast<float>(xmin), static_cast<float>(ymin), static_cast<float>(zmin),
                 static_cast<float>(xmax), static_cast<float>(ymax), static_cast<float>(zmax),
                 G_cCADPlatOption.m_nTreeDepth, G_cCADPlatOption.m_fLooseFactor);
    return tree;
}

CYQSBObject3D::~CYQSBObject3D() = default;

CYQSBObject3D& CYQSBObject3D::operator=(const CYQSBObject3D& s) {
    if (this == &s) return *this;
    // Faces go before the vertices they point to. AddFace below rebuilds both from positions, so
    // vertex states and face statuses are not carried over.
    faces.clear();
    vertices.clear();
    bound = s.bound;
    SetOctaTreeBound(s.bound.xmin, s.bound.ymin, s.bound.zmin, s.bound.xmax, s.bound.ymax,
                     s.bound.zmax);
    for (const auto& f : s.faces)
        if (f) AddFace(f->V1->pos, f->V2->pos, f->V3->pos);
    return *this;
}

void CYQSBObject3D::SetOctaTreeBound(double xmin, double ymin, double zmin, double xmax,
                                     double ymax, double zmax) {
    // The new tree starts empty and existing vertices are not entered, so FindVertex would no
    // longer see them.
    vertexIndex = spacekernel::solidbool::MakeIndex(xmin, ymin, zmin, xmax, ymax, zmax);
}

CYQSBVertex* CYQSBObject3D::FindVertex(const CGeoVertex& p) const {
    if (vertexIndex) {
        for (const CYqOctaNode* node : SearchAround(*vertexIndex, p))
            for (void* item : node->GetData()) {
                // The nodes only supply candidates; comparing positions picks the vertex.
                auto* v = static_cast<CYQSBVertex*>(item);
                if (v->pos == p) return v;
            }
        return nullptr;
    }
    for (const auto& v : vertices)
        if (v->pos == p) return v.get();
    return nullptr;
}

CYQSBVertex* CYQSBObject3D::AddVertex(const CGeoVertex& p, YQSBV_STATE s, int search) {
    if (search) {
        if (CYQSBVertex* found = FindVertex(p)) {
            found->SetState(s);
            return found;
        }
    }
    auto vertex = std::make_unique<CYQSBVertex>(p, s);
    vertex->pos = p;
    // The first vertex replaces whatever box was set before, including the one operator= copied;
    // later ones only extend it.
    if (vertices.empty()) bound.SetBound(p, p, p);
    else bound.CheckVertex(p);
    if (vertexIndex) InsertAround(*vertexIndex, vertex.get(), p);
    // Growing the list moves the owning pointers, not the vertices, so addresses held by faces and
    // the tree stay valid.
    vertices.push_back(std::move(vertex));
    return vertices.back().get();
}

CYQSBFace* CYQSBObject3D::AddFace(const CGeoVertex& a, const CGeoVertex& b,
                                  const CGeoVertex& c) {
    if (a == b || b == c || a == c) return nullptr;
    CYQSBVertex* v1 = AddVertex(a, YQSBV_UNKNOWN, 1);
    CYQSBVertex* v2 = AddVertex(b, YQSBV_UNKNOWN, 1);
    CYQSBVertex* v3 = AddVertex(c, YQSBV_UNKNOWN, 1);
    return AddFace(v1, v2, v3);
}

CYQSBFace* CYQSBObject3D::AddFace(CYQSBVertex* v1, CYQSBVertex* v2, CYQSBVertex* v3) {
    auto face = std::make_unique<CYQSBFace>(v1, v2, v3);
    // Slivers are refused by area: perpendicular legs of 0.004 and 0.004 give 8e-6, below 1e-5.
    // Callers must expect null.
    if (face->GetArea() <= kTol) return nullptr;
    face->bound = face->GetBound();
    face->normal = face->GetNormal();
    faces.push_back(std::move(face));
    return faces.back().get();
}

void CYQSBObject3D::CalBound() {
    if (vertices.empty()) return;
    const CGeoVertex& first = vertices.front()->pos;
    bound.SetBound(first, first, first);
    for (const auto& v : vertices) bound.CheckVertex(v->pos);
}

int CYQSBObject3D::IsValid() const { return faces.empty() ? 0 : 1; }

// Null and degenerate faces are dropped. Attributes are set afterwards because AddFace receives
// only positions.
std::unique_ptr<CYQSBObject3D> CYQSBObject3D::Clone() const {
    auto copy = std::make_unique<CYQSBObject3D>();
    copy->SetOctaTreeBound(bound.xmin, bound.ymin, bound.zmin, bound.xmax, bound.ymax,
                           bound.zmax);
    for (const auto& f : faces) {
        if (!f) continue;
        const CYQSBFace* added =
            copy->AddFace(f->V1->GetPosition(), f->V2->GetPosition(), f->V3->GetPosition());
        if (!added) continue;
        added->V1->attribute = f->V1->attribute;
        added->V2->attribute = f->V2->attribute;
        added->V3->attribute = f->V3->attribute;
    }
    return copy;
}

// Signed height over the face's plane, positive on the side of the normal, provided the normal has
// unit length: (3, 4, 2) over z = 0 with normal (0, 0, 1) gives 2.
double CYQSBObject3D::ComputeDistance(const CYQSBVertex* v, const CYQSBFace* f) {
    const CGeoVector d(v->x - f->V1->x, v->y - f->V1->y, v->z - f->V1->z);
    return f->normal * d;
}

// Invert leaves status alone, so a second call undoes the first.
void CYQSBObject3D::InvertInsideFaces() {
    for (const auto& f : faces)
        if (f && f->status == YQSBF_INSIDE) f->Invert();
}

void CYQSBObject3D::OutPutRaw(std::FILE* fp) {
    std::fputs("#\n", fp);
    const auto faceCount = std::count_if(faces.begin(), faces.end(),
                                         [](const auto& f) { return f != nullptr; });
    std::fputs(winport::Format("%d %d\n", static_cast<int>(vertices.size()),
                               static_cast<int>(faceCount))
                   .c_str(),
               fp);
    int index = 0;
    for (const auto& v : vertices) {
        // The face lines below refer to these zero-based numbers, so the vertices have to be
        // written first.
        v->index = index++;
        std::fputs(winport::Format("%f %f %f\n", v->x, v->y, v->z).c_str(), fp);
    }
    for (const auto& f : faces) {
        if (!f) continue;
        std::fputs(
            winport::Format("%d %d %d\n", f->V1->index, f->V2->index, f->V3->index).c_str(), fp);
    }
}

void CYQSBObject3D::ImPortRaw(std::FILE*) {}

void CYQSBObject3D::CalMidVertexValue(CYQSBFace*, CYQSBVertex*) {}
