#pragma once
// Union, intersection and the two differences of two closed triangle-mesh
// solids. Constructing the boolean cuts each solid's faces along the other's
// surface and classifies every face as inside, outside, or coplanar with the
// same or the opposite orientation; each operation then gathers the faces
// of the wanted classes into a new result solid. Both operands are changed
// in place (split, with statuses set) and stay the caller's.

#include <cstdint>
#include <memory>

#include <winport/crt.h>

#include "spacekernel/solid_bool_model.h"

#include "spacekernel_export.h"

class SPACEKERNEL_EXPORT CYqSolidBoolean {
public:
    // Seed of the ray-perturbation generator unless the caller gives one,
    // so results repeat from run to run.
    static constexpr std::uint32_t kDefaultSeed = 1;

    // The last operation's result (owned; null before the first). Copy it
    // out with CYQSBObject3D::operator= before the boolean is destroyed.
    std::unique_ptr<CYQSBObject3D> result;

    // Splits and classifies A against B and B against A.
    CYqSolidBoolean(CYQSBObject3D* A, CYQSBObject3D* B, std::uint32_t seed = kDefaultSeed);
    CYqSolidBoolean(const CYqSolidBoolean&) = delete;
    CYqSolidBoolean& operator=(const CYqSolidBoolean&) = delete;
    virtual ~CYqSolidBoolean();

    // Each replaces the result and returns 1 (also for an empty result).
    int Union_A_And_B();
    int Intersect_A_And_B();
    // A minus B: B's inside faces enter reversed; B ends as it was.
    int Diference_A_And_B();
    // B minus A: A's inside faces enter reversed; A ends as it was.
    int Diference_B_And_A();

private:
    // A new empty result indexed over the box.
    void StartResult(const CYQSBBound& box);
    // Adds to the result every face of first whose status is s1 or s2, then
    // every face of second whose status is s3, through the public AddFace,
    // so coincident points merge and degenerate faces drop.
    int ComposeSolid(const CYQSBObject3D& first, int s1, int s2, const CYQSBObject3D& second,
                     int s3);

    CYQSBObject3D* solidA_;
    CYQSBObject3D* solidB_;
    winport::WinRandom random_;
};
