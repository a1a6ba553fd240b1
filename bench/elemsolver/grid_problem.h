#pragma once
// The benchmark's problems: shuffled truss grids of the test elements in a
// private work folder, and the kernel's global matrix and loads rebuilt for
// the sparse solvers.

#include <memory>
#include <string>
#include <vector>

#include <Eigen/SparseCore>

#include "support/test_model.h"

namespace benchgrid {

using SparseMatrix = Eigen::SparseMatrix<double>;

// A work folder under the system's temporary folder, set as the
// framework's work path while it lives.
class WorkFolder {
public:
    WorkFolder();
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

private:
    std::string path_;
    std::string saved_;
};

// A side x side grid with renumbering switched on.
std::unique_ptr<femtest::TestModel> MakeGrid(int side);

// The node profiles before and after renumbering, as the kernel noted them.
struct Profiles {
    long long before = 0;
    long long after = 0;
};
Profiles NotedProfiles();

// The global matrix of the numbered model: element stiffnesses at their
// equation numbers in the kernel's axes, plus nodal springs; both triangles.
SparseMatrix AssembleGlobal(CFemBase& model);
// The loads of case 1 (the model must be numbered).
Eigen::VectorXd CaseOneLoads(CFemBase& model);
// The first case's solution held by a solved model.
Eigen::VectorXd CaseOneSolution(const CFemBase& model);

// Largest difference over the largest entry of the reference.
double RelativeDifference(const Eigen::VectorXd& x, const Eigen::VectorXd& reference);

// The process's peak resident set (VmHWM) in bytes.
long long PeakRssBytes();

}  // namespace benchgrid
