/*
 * Builds the grid models the solver cases run on, and rebuilds a numbered model's system as an
 * Eigen matrix and vector so that another solver can be set against the skyline result.
 * AssembleGlobal and CaseOneLoads rely on the equation numbers, so numbering comes first. Loads
 * and solution share m_loads: copy the solution out with CaseOneSolution before CaseOneLoads forms
 * the loads over it.
 */
#include "grid_problem.h"

#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "calcframe/globals.h"
#include "calcframe/messages.h"
#include "support/model_builders.h"

namespace benchgrid {

WorkFolder::WorkFolder() : saved_(G_strWorkPath) {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-elemsolver-XXXXXX").string();
    // mkdtemp writes the final name into pattern itself. If it fails, path_ stays empty and the
    // destructor removes nothing.
    if (mkdtemp(pattern.data())) path_ = pattern + "/";
    G_strWorkPath = path_;
}

WorkFolder::~WorkFolder() {
    G_strWorkPath = saved_;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::unique_ptr<femtest::TestModel> MakeGrid(int side) {
    auto model = std::make_unique<femtest::TestModel>();
    femtest::BuildGrid(*model, side, side, 20240601u);
    model->m_nRenumber = 1;
    return model;
}

Profiles NotedProfiles() {
    Profiles profiles;
    // The first matching line wins, so a line left by an earlier model would hide this one's; with
    // no match both profiles stay 0.
    for (const auto& line : femtest::InfoLines())
        if (std::sscanf(line.c_str(), "优化节点编号成功...(%lld)->(%lld)", &profiles.before, &profiles.after) == 2 ||
            std::sscanf(line.c_str(), "优化节点编号不需要优化...(%lld)->(%lld)", &profiles.before, &profiles.after) == 2)
            break;
    return profiles;
}

SparseMatrix AssembleGlobal(CFemBase& model) {
    std::vector<Eigen::Triplet<double>> entries;
    std::vector<int> equations;
    std::vector<double> K, transform;
    for (const auto& element : model.m_elements) {
        const int nf = element->GetNumFreedom();
        equations.assign(static_cast<std::size_t>(nf), 0);
        K.assign(static_cast<std::size_t>(nf) * nf, 0.0);
        transform.assign(K.size(), 0.0);
        element->Get_ijk_fr(equations.data(), model.m_nNodeFreeNum, model.m_nFreedomMap);
        element->GetEleStiff(K.data());
        Eigen::Map<Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>> k(K.data(), nf, nf);
        Eigen::MatrixXd global = k;
        if (element->GetEleLamda(transform.data())) {
            Eigen::Map<Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>> L(transform.data(), nf, nf);
            // With the second transform T below, the result is (LT)^T K (LT), so L has to be
            // applied first.
            global = L.transpose() * global * L;
        }
        if (model.GetEleT(element.get(), transform.data())) {
            Eigen::Map<Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>> T(transform.data(), nf, nf);
            global = T.transpose() * global * T;
        }
        // Equation numbers count from 1 and lower values mark freedoms without an equation:
        // numbers 3, 0, 5 fill only rows and columns 2 and 4.
        for (int i = 0; i < nf; ++i)
            for (int j = 0; j < nf; ++j)
                if (equations[static_cast<std::size_t>(i)] >= 1 && equations[static_cast<std::size_t>(j)] >= 1)
                    entries.emplace_back(equations[static_cast<std::size_t>(i)] - 1,
                                         equations[static_cast<std::size_t>(j)] - 1, global(i, j));
    }
    for (const auto& node : model.m_nodes)
        for (int p = 0; p < model.m_nNodeFreeNum; ++p)
            if (node->m_nYueShu[p] == YUESHU_SPRING && node->m_nEq[p] >= 1)
                entries.emplace_back(node->m_nEq[p] - 1, node->m_nEq[p] - 1, node->m_fYueShu[p]);
    SparseMatrix matrix(model.m_nEquationNum, model.m_nEquationNum);
    // Entries at the same place are summed, which does the assembly: 2 and 3 from two elements
    // give 5.
    matrix.setFromTriplets(entries.begin(), entries.end());
    return matrix;
}

Eigen::VectorXd CaseOneLoads(CFemBase& model) {
    model.Form_Load();
    return Eigen::Map<const Eigen::VectorXd>(model.m_loads.data(), model.m_nEquationNum);
}

Eigen::VectorXd CaseOneSolution(const CFemBase& model) {
    return Eigen::Map<const Eigen::VectorXd>(model.m_loads.data(), model.m_nEquationNum);
}

double RelativeDifference(const Eigen::VectorXd& x, const Eigen::VectorXd& reference) {
    // An all-zero reference divides by zero, and both vectors must be non-empty and equally long.
    return (x - reference).cwiseAbs().maxCoeff() / reference.cwiseAbs().maxCoeff();
}

long long PeakRssBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The value is in kB: "VmHWM: 2048 kB" gives 2048 * 1024 = 2097152. It covers the whole
    // process so far, earlier cases included.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atoll(line.c_str() + 6) * 1024;
    return -1;
}

}  // namespace benchgrid
