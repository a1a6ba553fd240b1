/*
 * Runs boolean operations on two solids: the constructor splits and classifies both, and each
 * operation then gathers the faces with fitting status into a new result. The solids passed in are
 * altered by this, and one classification serves all four operations.
 */
#include "spacekernel/solid_boolean.h"

CYqSolidBoolean::CYqSolidBoolean(CYQSBObject3D* A, CYQSBObject3D* B, std::uint32_t seed)
    : solidA_(A), solidB_(B), random_(seed) {
    // Both splits come before any classification, which needs the final faces and the boundary
    // marks.
    solidA_->SplitFaces(*solidB_);
    solidB_->SplitFaces(*solidA_);
    solidA_->Classifyfaces(*solidB_, random_);
    solidB_->Classifyfaces(*solidA_, random_);
}

CYqSolidBoolean::~CYqSolidBoolean() = default;

void CYqSolidBoolean::StartResult(const CYQSBBound& box) {
    result = std::make_unique<CYQSBObject3D>();
    result->SetOctaTreeBound(box.xmin, box.ymin, box.zmin, box.xmax, box.ymax, box.zmax);
}

// Coincident faces are taken from first only, through s2, so they do not appear twice.
int CYqSolidBoolean::ComposeSolid(const CYQSBObject3D& first, int s1, int s2,
                                  const CYQSBObject3D& second, int s3) {
    for (const auto& f : first.faces)
        if (f && (f->status == s1 || f->status == s2))
            result->AddFace(f->V1->pos, f->V2->pos, f->V3->pos);
    for (const auto& f : second.faces)
        if (f && f->status == s3) result->AddFace(f->V1->pos, f->V2->pos, f->V3->pos);
    return 1;
}

int CYqSolidBoolean::Union_A_And_B() {
    CYQSBBound box = solidA_->bound;
    box.Uint(solidB_->bound);
    StartResult(box);
    return ComposeSolid(*solidA_, YQSBF_OUTSIDE, YQSBF_SAME, *solidB_, YQSBF_OUTSIDE);
}

int CYqSolidBoolean::Intersect_A_And_B() {
    CYQSBBound box = solidA_->bound;
    box.Intersert(solidB_->bound);
    StartResult(box);
    return ComposeSolid(*solidA_, YQSBF_INSIDE, YQSBF_SAME, *solidB_, YQSBF_INSIDE);
}

int CYqSolidBoolean::Diference_A_And_B() {
    StartResult(solidA_->bound);
    // B's faces inside A become the walls of the cavity and must face the other way; the second
    // call restores B for later operations.
    solidB_->InvertInsideFaces();
    ComposeSolid(*solidA_, YQSBF_OUTSIDE, YQSBF_OPPOSITE, *solidB_, YQSBF_INSIDE);
    solidB_->InvertInsideFaces();
    return 1;
}

int CYqSolidBoolean::Diference_B_And_A() {
    StartResult(solidB_->bound);
    solidA_->InvertInsideFaces();
    ComposeSolid(*solidB_, YQSBF_OUTSIDE, YQSBF_OPPOSITE, *solidA_, YQSBF_INSIDE);
    solidA_->InvertInsideFaces();
    return 1;
}
