// Benchmark of the 3D driver's loads and fill on the benchmark slab
// (slab3d_model.h) at 0.25 m, held along its outline, with loads of every
// kind: point loads, beams on the lines at y = 10 with line loads of every
// type, virtual members on the lines at x = 10, 20 and 30 carried by the
// members beside them, area loads on every host, and a virtual bay passing
// its load on in X, in X and Y, over its perimeter and to its corners.
//
// Load work: the load stage (FenPeiHeZai) and the calls of AddMianLoad and
// AddLineLoad that the meshing stage makes, timed once more on the filled
// model; beside the meshing stage (PouFen) of the same fill. Fill: the
// whole FillFemData beside Calculate of that model (about 80 000
// equations). Works alternate round by round (alternating_rounds.h).
//
// Goals: load work <= 0.5 x meshing stage; fill <= 0.25 x solve.

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "alternating_rounds.h"
#include "calcframe/messages.h"
#include "calcframe/random_order.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fill_run3d.h"
#include "elemsolver/run_message_box.h"
#include "goal_report.h"
#include "slab3d_model.h"

namespace {

constexpr double kLoadGoal = 0.5;
constexpr double kFillGoal = 0.25;
// Used both for the fills taken apart and for the alternating fill and solve.
constexpr int kRounds = 3;

// Searches the plane z = 0 with a tolerance of 1e-9 and returns null when no node is there.
// AddLoads uses the result directly, so the slab must have nodes at the multiples of 10 it asks
// for.
CJsNode3D* PointAt(CFemDataEasy3D& model, double x, double y) {
    for (const auto& p : model.m_cNode)
        if (std::fabs(p->m_fx - x) < 1e-9 && std::fabs(p->m_fy - y) < 1e-9 && std::fabs(p->m_fz) < 1e-9) return p.get();
    return nullptr;
}

// The ID is the position in m_cNode plus one, which AddLoads relies on when it looks nodes up by
// ID - 1. The returned pointer stays valid as the vector grows, because the vector holds owning
// pointers and not the nodes themselves.
CJsNode3D* NewPoint(CFemDataEasy3D& model, double x, double y) {
    auto p = std::make_unique<CJsNode3D>();
    p->m_nID = static_cast<int>(model.m_cNode.size()) + 1;
    p->m_fx = x, p->m_fy = y;
    model.m_cNode.push_back(std::move(p));
    return model.m_cNode.back().get();
}

// Makes its own four corner nodes, without looking for existing ones, and four lines in order
// around the square. The model owns everything; the caller gets the domain for its ID.
CJsDomain3D* NewSquare(CFemDataEasy3D& model, double x, double y, double w, double division) {
    CJsNode3D* c[4] = {NewPoint(model, x, y), NewPoint(model, x + w, y), NewPoint(model, x + w, y + w),
                       NewPoint(model, x, y + w)};
    auto d = std::make_unique<CJsDomain3D>();
    d->m_nID = static_cast<int>(model.m_cDomain.size()) + 1;
    for (int k = 0; k < 4; ++k) {
        auto l = std::make_unique<CJsLine3D>();
        l->m_nID = static_cast<int>(model.m_cLine.size()) + 1;
        l->m_nNodeID[0] = c[k]->m_nID;
        // The remainder closes the outline: for k = 3 the line runs from corner 3 back to corner
        // 0.
        l->m_nNodeID[1] = c[(k + 1) % 4]->m_nID;
        l->m_fDivLen = division;
        d->m_cLineID.push_back(l->m_nID);
        model.m_cLine.push_back(std::move(l));
    }
    model.m_cDomain.push_back(std::move(d));
    return model.m_cDomain.back().get();
}

// Matches the two ends in either order, since a line may be stored in the opposite direction.
// Returns null when there is no such line, which MemberOn does not accept.
CJsLine3D* LineBetween(CFemDataEasy3D& model, const CJsNode3D* a, const CJsNode3D* b) {
    for (const auto& l : model.m_cLine)
        if ((l->m_nNodeID[0] == a->m_nID && l->m_nNodeID[1] == b->m_nID) ||
            (l->m_nNodeID[0] == b->m_nID && l->m_nNodeID[1] == a->m_nID))
            return l.get();
    return nullptr;
}

CJsLineGouJian3D* MemberOn(CFemDataEasy3D& model, const CJsLine3D* line, bool isVirtual) {
    auto m = std::make_unique<CJsLineGouJian3D>();
    // With an empty list the first member gets ID 1001.
    m->m_nID = 1000 + static_cast<int>(model.m_cLineGJ.size()) + 1;
    m->m_nJsLineID = line->m_nID;
    m->m_bVirtual = isVirtual ? 1 : 0;
    m->m_fE = 3e10, m->m_fG = 1.2e10, m->m_fGama = 25000.0;
    for (int k = 0; k < 2; ++k) m->m_fA[k] = 0.2, m->m_fSec1[k] = m->m_fSec2[k] = m->m_fSec3[k] = 2e-3;
    // Row type - 1 holds the start and end values of that load type. The last row is zero at both
    // ends, leaving m_fConcP as the only nonzero force set for type 6.
    const double values[6][2] = {{-5, -5}, {-5, -5}, {-2, -6}, {0, 8}, {-4, -2}, {0, 0}};
    for (int type = 1; type <= 6; ++type) {
        auto load = std::make_unique<CJsLineLoad3D>();
        load->m_nID = type;
        load->m_nGongKuangHao = 2;
        load->m_nLoadType = type;
        load->m_fStartP[2] = values[type - 1][0], load->m_fEndP[2] = values[type - 1][1];
        load->m_fConcP[2] = -20.0;
        load->m_fDist = 3.0, load->m_fLoadLen = 4.0;
        m->m_cLoad.push_back(std::move(load));
    }
    model.m_cLineGJ.push_back(std::move(m));
    return model.m_cLineGJ.back().get();
}

// The ID counts within the member, which owns the load. The returned pointer lets the caller add
// the host ID or the corner values that only some host types need.
CJsMianLoad3D* AreaLoad(CJsMianGouJian3D& member, int host, int transfer, double q) {
    auto l = std::make_unique<CJsMianLoad3D>();
    l->m_nID = static_cast<int>(member.m_cLoad.size()) + 1;
    l->m_nGongKuangHao = 3;
    l->m_nHostType = host;
    l->m_nDaoHeType = transfer;
    l->m_fQ = q;
    member.m_cLoad.push_back(std::move(l));
    return member.m_cLoad.back().get();
}

void AddLoads(CFemDataEasy3D& model, double division) {
    // Runs before NewSquare adds lines, so only the slab's own lines are looked at.
    for (const auto& line : model.m_cLine) {
        const CJsNode3D* a = model.m_cNode[static_cast<std::size_t>(line->m_nNodeID[0] - 1)].get();
        const CJsNode3D* b = model.m_cNode[static_cast<std::size_t>(line->m_nNodeID[1] - 1)].get();
        const auto outer = [](double v, double edge) { return std::fabs(v - edge) < 1e-9; };
        // Both ends must lie on the same edge of the 40 by 20 slab. The line from (0, 0) to (10,
        // 0) is held, while the one from (0, 10) to (10, 10) only touches the outline with one end
        // and stays free.
        const bool onOutline = (outer(a->m_fx, 0) && outer(b->m_fx, 0)) || (outer(a->m_fx, 40) && outer(b->m_fx, 40)) ||
                               (outer(a->m_fy, 0) && outer(b->m_fy, 0)) || (outer(a->m_fy, 20) && outer(b->m_fy, 20));
        if (onOutline)
            for (std::int32_t& kind : line->m_eYS) kind = 2;
    }
    for (double x : {10.0, 20.0, 30.0}) {
        auto load = std::make_unique<CJsNodeLoad3D>();
        load->m_nGongKuangHao = 1;
        load->m_fP[2] = -100.0;
        PointAt(model, x, 10.0)->m_cLoad.push_back(std::move(load));
    }
    auto& members = model.m_cMianGJ;
    // Four real beams end to end, from (0, 10) to (40, 10).
    for (int i = 0; i < 4; ++i)
        MemberOn(model, LineBetween(model, PointAt(model, 10.0 * i, 10.0), PointAt(model, 10.0 * i + 10.0, 10.0)), false);
    for (int i = 1; i < 4; ++i)
        for (int j = 0; j < 2; ++j) {
            CJsLineGouJian3D* carried = MemberOn(
                model, LineBetween(model, PointAt(model, 10.0 * i, 10.0 * j), PointAt(model, 10.0 * i, 10.0 * j + 10.0)),
                true);
            // The slab's members are taken as two rows of four, so 4 * j + side picks the bays
            // left and right of the line. For i = 2 and j = 1 these are members 5 and 6.
            for (int side : {i - 1, i}) {
                // The load itself is 0 here because the values sit on the carried member, which is
                // linked by its ID.
                CJsMianLoad3D* host = AreaLoad(*members[static_cast<std::size_t>(4 * j + side)], 2, -1, 0.0);
                host->m_nHostID = carried->m_nID;
            }
        }
    // The virtual bay is appended only at the end, so it does not get this uniform load.
    for (const auto& member : members) AreaLoad(*member, 0, -1, -1.0);
    // The point lies inside the first bay and off the grid lines, so member 0 is the one named to
    // carry its force.
    CJsNode3D* inside = NewPoint(model, 6.3, 6.7);
    auto force = std::make_unique<CJsNodeLoad3D>();
    force->m_nGongKuangHao = 1;
    force->m_fP[2] = -50.0;
    inside->m_cLoad.push_back(std::move(force));
    AreaLoad(*members[0], 1, -1, 0.0)->m_nHostID = inside->m_nID;
    // The square covers 26 to 28 by 6 to 8, within the third bay. The next one, 33 to 36 by 6 to
    // 9, lies within the fourth, so a moved square needs its member index checked.
    AreaLoad(*members[2], 3, -1, -4.0)->m_nHostID = NewSquare(model, 26.0, 6.0, 2.0, division)->m_nID;
    CJsMianLoad3D* bilinear = AreaLoad(*members[3], 4, -1, 0.0);
    bilinear->m_nHostID = NewSquare(model, 33.0, 6.0, 3.0, division)->m_nID;
    for (int k = 0; k < 4; ++k) bilinear->m_fQCoef[k] = -(k + 1.0);
    CJsMianLoad3D* corners = AreaLoad(*members[7], 5, -1, 0.0);
    const double cx[4] = {32, 36, 36, 32}, cy[4] = {12, 12, 16, 16};
    // This patch keeps its corner coordinates in the load itself and needs no domain or host ID.
    // It lies in the last bay of the upper row, member 7.
    for (int k = 0; k < 4; ++k) corners->m_fCornerX[k] = cx[k], corners->m_fCornerY[k] = cy[k], corners->m_fQCoef[k] = -2;
    // The bay over the third member's outline (a rectangle of even divisions).
    auto bay = std::make_unique<CJsMianGouJian3D>();
    bay->m_nID = 500;
    // Sharing the third member's domain puts the bay on the same outline without new geometry.
    bay->m_nDomainID = members[2]->m_nDomainID;
    bay->m_bVirtual = 1;
    for (int transfer : {0, 2, 3, 4}) AreaLoad(*bay, 0, transfer, -3.0);
    members.push_back(std::move(bay));
}

class Model {
public:
    Model() {
        bench3d::BuildSlab(model_, 0.25);
        AddLoads(model_, 0.25);
        // The verdict is kept for main to report, since both measurements work on this one model.
        ok_ = bench3d::Prepare(model_) == 1;
    }
    bool Ok() const { return ok_; }
    CFemDataEasy3D& Data() { return model_; }

private:
    CFemDataEasy3D model_;
    bool ok_ = false;
};

// One fill taken apart: the meshing stage, then the load work again.
struct FillParts {
    // Times are in seconds. ok stays false unless the load stage was reached and succeeded, so the
    // times of a stopped fill must not be used.
    double meshing = 0.0, loads = 0.0;
    bool ok = false;
};

// The messages of level 3 and 7, to say why a stage stopped.
void ReportStop(const char* stage) {
    std::printf("%s stopped:\n", stage);
    for (const auto& m : calcframe::Messages())
        if (m.code == 3 || m.code == 7) std::printf("  %s\n", m.text.c_str());
}

FillParts TimeFillParts(CFemDataEasy3D& model) {
    FillParts parts;
    // Each round starts from the same random state, so that the rounds repeat the same work.
    calcframe::RestartRandom();
    CFemEasy3D driver;
    driver.m_pFemData = &model;
    driver.Clear();
    driver.Init();
    // The model outlives the driver and still carries the previous round's fill, which is cleared
    // before the maps and geometry are set up again.
    model.FemClear();
    model.FormMapIDAndPtr();
    if (model.SetPtrByID() < 1 || model.CompleteGeometryInfo() < 1 || model.ShuJian(1) < 1) return parts;
    elemsolver::BoxRunScope boxes;
    elemsolver::FillRun3D run(driver);
    int meshed = 0;
    parts.meshing = benchrounds::TimeOnce([&] { meshed = driver.PouFen(0); });
    // These steps must succeed before the loads can be distributed, but they count neither as
    // meshing nor as load work. The chain stops at the first failure.
    if (meshed < 1 || driver.ChuLiYueShu() < 1 || driver.ChuLiZhuCong() < 1 || driver.DealJiaoJie() < 1) {
        ReportStop("meshing");
        return parts;
    }
    int loaded = 0;
    const double stage = benchrounds::TimeOnce([&] { loaded = driver.FenPeiHeZai(); });
    // The calls the meshing stage made, made once more.
    elemsolver::FillRun3D again(driver);
    const double calls = benchrounds::TimeOnce([&] {
        for (const auto& member : model.m_cMianGJ)
            if (!member->m_bVirtual && member->m_nPlateType != 2) driver.AddMianLoad(member.get());
        for (const auto& member : model.m_cLineGJ)
            if (!member->m_bVirtual) driver.AddLineLoad(nullptr, member.get());
    });
    parts.loads = stage + calls;
    parts.ok = loaded >= 1;
    if (!parts.ok) ReportStop("load stage");
    return parts;
}

}  // namespace

int main() {
    Model model;
    benchrounds::GoalReport report("bench_loads3d");
    if (!report.Holds("the benchmark slab is sound", model.Ok())) return report.Finish();

    std::vector<double> meshing, loads;
    bool partsOk = true;
    for (int round = 0; round < kRounds; ++round) {
        const FillParts parts = TimeFillParts(model.Data());
        // One failed round is enough to clear partsOk. Its times are still stored, but the check
        // after the loop ends the program before a median is taken from them.
        partsOk = partsOk && parts.ok;
        meshing.push_back(parts.meshing);
        loads.push_back(parts.loads);
    }
    if (!report.Holds("the fill's stages run", partsOk)) return report.Finish();

    // Shared by the two works below: the fill puts a new driver here and the solve calculates that
    // same driver.
    std::unique_ptr<CFemEasy3D> solved;
    int equations = 0;
    const std::vector<double> fillSolve = benchrounds::AlternatingMedians(
        kRounds, {[&] {
                      calcframe::RestartRandom();
                      solved = std::make_unique<CFemEasy3D>();
                      solved->m_pFemData = &model.Data();
                      solved->Clear();
                      solved->Init();
                      // Only FillFemData is timed; replacing the previous driver and setting up
                      // the new one stay outside.
                      return benchrounds::TimeOnce([&] { solved->FillFemData(); });
                  },
                  [&] {
                      // Covers a solve that is reached before any fill has made a driver;
                      // equations then stays 0.
                      if (!solved) return 0.0;
                      // AddLoads uses case 1 for the point loads, 2 for the line loads and 3 for
                      // the area loads, so a further case there needs a higher number here.
                      solved->SetLoadCaseNum(3);
                      const double seconds = benchrounds::TimeOnce([&] { solved->Calculate(nullptr, nullptr, nullptr); });
                      equations = solved->m_nEquationNum;
                      return seconds;
                  }});
    // A ratio of two medians, not a median of ratios: 40 ms of load work beside 100 ms of meshing
    // gives 0.4 and meets the goal of 0.5.
    const double loadRatio = benchrounds::Median(loads) / benchrounds::Median(meshing);
    // Index 0 is the fill and 1 the solve, in the order in which the works were listed.
    const double fillRatio = fillSolve[0] / fillSolve[1];
    std::printf("meshing stage %.1f ms, load work %.1f ms\n", benchrounds::Median(meshing) * 1e3,
                benchrounds::Median(loads) * 1e3);
    std::printf("fill %.1f ms, solve %.1f ms (%d equations)\n", fillSolve[0] * 1e3, fillSolve[1] * 1e3, equations);
    std::printf("load work / meshing stage = %.3f (goal <= %.2f)\n", loadRatio, kLoadGoal);
    std::printf("fill / solve = %.3f (goal <= %.2f)\n", fillRatio, kFillGoal);
    // The result is not tested here, so both ratios are still reported when the solve left no
    // equations.
    report.Holds("the solve ran", equations > 0);
    report.AtMost("load work / meshing stage", loadRatio, kLoadGoal);
    report.AtMost("fill / solve", fillRatio, kFillGoal);
    return report.Finish();
}
