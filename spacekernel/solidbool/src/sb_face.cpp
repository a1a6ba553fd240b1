/*
 * Copies, compares, measures and reverses triangles. The normal and the winding both come from the
 * order of V1, V2 and V3, so Invert has to refresh the stored normal after changing that order.
 * Copies point at the same vertices and do not duplicate them.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "sb_tolerance.h"
#include "spacekernel/solid_bool_model.h"

using spacekernel::solidbool::Diff;
using spacekernel::solidbool::kTol;

CYQSBFace& CYQSBFace::operator=(const CYQSBFace& f) {
    V1 = f.V1;
    V2 = f.V2;
    V3 = f.V3;
    normal = f.normal;
    status = f.status;
    return *this;
}

std::unique_ptr<CYQSBFace> CYQSBFace::Clone() const {
    auto copy = std::make_unique<CYQSBFace>(V1, V2, V3);
    copy->status = status;
    copy->normal = normal;
    return copy;
}

// For distinct corners, the three rotations of the order count as equal but a reversed winding
// does not: (a, b, c) matches (b, c, a), not (b, a, c).
int CYQSBFace::Equals(const CYQSBFace& f) const {
    const auto same = [this](const CYQSBVertex* a, const CYQSBVertex* b, const CYQSBVertex* c) {
        return V1->Equals(*a) && V2->Equals(*b) && V3->Equals(*c);
    };
    return same(f.V1, f.V2, f.V3) || same(f.V2, f.V3, f.V1) || same(f.V3, f.V1, f.V2) ? 1 : 0;
}

CYQSBBound CYQSBFace::GetBound() const { return CYQSBBound(V1->pos, V2->pos, V3->pos); }

CGeoVector CYQSBFace::GetNormal() const {
    CGeoVector n = Diff(V2->pos, V1->pos) ^ Diff(V3->pos, V1->pos);
    n.Normalize();
    return n;
}

double CYQSBFace::GetArea() const {
    return 0.5 * (Diff(V2->pos, V1->pos) ^ Diff(V3->pos, V1->pos)).Length();
}

void CYQSBFace::Invert() {
    std::swap(V1, V2);
    normal = GetNormal();
}

// With minAngleDeg 0.005 the bound is about 8.7e-5 radians, so a needle with sides 10 and 10 and
// base 0.0005 (angle 5e-5) returns 1.
int CYQSBFace::IsTooBadTri(double minAngleDeg) const {
    const CGeoVertex p1 = V1->GetPosition(), p2 = V2->GetPosition(), p3 = V3->GetPosition();
    const CGeoVector e12 = Diff(p2, p1), e13 = Diff(p3, p1), e23 = Diff(p3, p2);
    if (e12.Length() < kTol || e13.Length() < kTol || e23.Length() < kTol) return 1;
    const auto angle = [](const CGeoVector& u, const CGeoVector& v) {
        const double c = (u * v) / (u.Length() * v.Length());
        // Rounding can push the cosine just past 1, where acos would give NaN.
        return std::acos(std::clamp(c, -1.0, 1.0));
    };
    const CGeoVector e21 = Diff(p1, p2), e32 = Diff(p2, p3), e31 = Diff(p1, p3);
    // A needle's tiny angle counts as what it is, however small.
    const double smallest = std::min({angle(e12, e13), angle(e21, e23), angle(e32, e31)});
    return smallest < minAngleDeg * std::numbers::pi / 180.0 ? 1 : 0;
}
