#pragma once
// 2D calculation models built in code for the driver tests, and the steps
// from a model to a solved finite-element model.
#include <memory>
#include <vector>

#include "elemsolver/fem_data_easy2d.h"
#include "elemsolver/fem_easy_h2d.h"

namespace drivetest {

// Identifiers count from 1 per kind, in the order of the calls.
class ModelBuilder {
public:
    CFemDataEasy2D model;

    int Point(double x, double y);
    int Line(int a, int b, double divLen);
    int Arc(int a, int b, double xc, double yc, double divLen);
    int Domain(const std::vector<int>& lines);
    // A w x h rectangle from (x, y), counter-clockwise: its domain id; the
    // four line ids follow firstLine.
    int Rect(double x, double y, double w, double h, double divLen, int* firstLine = nullptr);
    CJsLineGouJian& Beam(int line, double E, double I, double G = 1e6, double J = 1e-3);
    CJsMianGouJian& Slab(int domain, double E, double nu, double t);
    CJsLine& LineById(int id);
    CJsNode& PointById(int id);
    // Supports of every dof kind on a line (all three kinds given).
    void Support(int line, int w, int rx, int ry);
    CJsLineLoad& LineLoad(CJsLineGouJian& member, int type, double p0, double p1 = 0, double p2 = 0, double p3 = 0,
                          int loadCase = 1);
    CJsMianLoad& AreaLoad(CJsMianGouJian& member, int kind, double q, int host = 0, int transfer = -1,
                          int loadCase = 1);

private:
    int m_nextLoad = 1;
};

// Clear, Init and FillFemData of the model.
int Fill(CFemEasyH2D& driver, CFemDataEasy2D& model);
// Solves with `cases` load cases and combines them with the factors
// (case 1 alone when empty); false when a step fails.
bool Solve(CFemEasyH2D& driver, int cases = 1, std::vector<double> factors = {});
// The sum of the vertical reactions of all supported nodes.
double SumVerticalReaction(CFemEasyH2D& driver);
// The node at (x, y) within the node tree's tolerance, or null.
CFemNode* NodeAt(CFemEasyH2D& driver, double x, double y);
// Texts of the recorded messages containing the fragment.
int CountMessages(const char* fragment);

}  // namespace drivetest
