#pragma once
// Placement transforms of the 3D view's camera and members, shared inside
// SpaceKernel only.

class CYqMatrix44;

// M = identity, then move by q, turn about the x, then y, then z axis through
// the origin by ax, ay, az (radians), then move by p.
void BuildPlacementMatrix(double px, double py, double pz, double ax, double ay, double az,
                          double qx, double qy, double qz, CYqMatrix44& M);
// The same steps in reverse order with the same values: move by p, turn
// about z, y, x, move by q. Given -p, -a and -q it inverts the placement.
void BuildInversePlacementMatrix(double px, double py, double pz, double ax, double ay,
                                 double az, double qx, double qy, double qz, CYqMatrix44& M);
