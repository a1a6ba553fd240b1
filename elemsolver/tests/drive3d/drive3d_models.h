#pragma once
// 3D calculation models built in code for the driver tests: points,
// lines, domains and members with identifiers from 1 per kind, linked and
// checked as the driver expects them.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "elemsolver/fem_data_easy3d.h"
#include "elemsolver/fem_easy3d.h"

namespace drive3dtest {

class ModelBuilder {
public:
    CFemDataEasy3D model;

    CJsNode3D* Point(double x, double y, double z);
    CJsLine3D* Straight(CJsNode3D* a, CJsNode3D* b, double divLen = 0.5);
    // A curved line of the type through a third point.
    CJsLine3D* Through(CJsNode3D* a, CJsNode3D* b, double tx, double ty, double tz, int type = 1,
                       double divLen = 0.5);
    CJsDomain3D* Domain(int type, const std::vector<CJsLine3D*>& lines);
    // A w x h rectangle from (x, y) at height z, counter-clockwise.
    CJsDomain3D* Rect(double x, double y, double z, double w, double h, double divLen = 0.5);
    CJsMianGouJian3D* Shell(CJsDomain3D* domain, double thick = 0.2, double gamma = 25000.0);
    CJsLineGouJian3D* Beam(CJsLine3D* line);
    // Maps, links, completes the curves and checks: the check's result.
    int Prepare();
};

// A driver on the model with its trees made and the model's key settings.
void StartDriver(CFemEasy3D& driver, CFemDataEasy3D& model);
// The meshing steps the pipeline runs before the line members, without
// loads: points and lines, each member meshed, the mesh nodes, the line
// members' end nodes, the numbering and the shells. 1, or the first
// failing step's result.
int MeshModel(CFemEasy3D& driver, CFemDataEasy3D& model, CFemEasy3D::Generators& generators);

// Every node numbered at its place, every tree node in the node array.
::testing::AssertionResult NumberingHolds(CFemEasy3D& driver);

}  // namespace drive3dtest
