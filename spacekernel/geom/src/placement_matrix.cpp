/*
 * Composes the placement and its reverse from matrix steps that act in call order, discarding what
 * M held. With q = (-1, 0, 0), az = 90 degrees and p = (5, 0, 0), the point (2, 0, 0) goes to (1,
 * 0, 0), (0, 1, 0), then (5, 1, 0); the reverse with negated values returns it.
 */
#include "placement_matrix.h"

#include "spacekernel/matrix44.h"

#include <calcframe/geo_types.h>

namespace {
const CGeoVector kOrigin(0.0, 0.0, 0.0);
const CGeoVector kAxisX(1.0, 0.0, 0.0);
const CGeoVector kAxisY(0.0, 1.0, 0.0);
const CGeoVector kAxisZ(0.0, 0.0, 1.0);
}  // namespace

void BuildPlacementMatrix(double px, double py, double pz, double ax, double ay, double az,
                          double qx, double qy, double qz, CYqMatrix44& M) {
    M.Identity();
    M.Translate(CGeoVector(qx, qy, qz));
    M.Rotate(kOrigin, kAxisX, ax);
    M.Rotate(kOrigin, kAxisY, ay);
    M.Rotate(kOrigin, kAxisZ, az);
    M.Translate(CGeoVector(px, py, pz));
}

void BuildInversePlacementMatrix(double px, double py, double pz, double ax, double ay,
                                 double az, double qx, double qy, double qz, CYqMatrix44& M) {
    M.Identity();
    M.Translate(CGeoVector(px, py, pz));
    M.Rotate(kOrigin, kAxisZ, az);
    M.Rotate(kOrigin, kAxisY, ay);
    M.Rotate(kOrigin, kAxisX, ax);
    M.Translate(CGeoVector(qx, qy, qz));
}
