#pragma once
// The benchmark models of the 3D driver: a 40 x 20 m slab of eight 10 x 10 m
// members meeting along shared lines, with four square openings and one
// thickness region; an open cylinder of radius 5 and height 10 in four
// quarter members.

#include "elemsolver/fem_data_easy3d.h"

namespace bench3d {

void BuildSlab(CFemDataEasy3D& model, double division);
void BuildCylinder(CFemDataEasy3D& model, double division);
// Maps, links, completes the curves and checks: 1 when the model is sound.
int Prepare(CFemDataEasy3D& model);

}  // namespace bench3d
