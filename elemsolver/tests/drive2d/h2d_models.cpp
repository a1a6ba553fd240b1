/*
 * Builds a calculation model in memory and carries it through the driver: geometry, members and
 * loads are appended to the model's lists, Fill meshes the result, Solve calculates it and
 * combines the load cases, and the remaining functions read nodes, reactions and messages. Points,
 * lines and domains are numbered by list size plus one, and LineById and PointById turn that
 * number back into a position, so entries must not be removed or reordered. The driver is given a
 * pointer to the model, which therefore has to outlive its use there.
 */
#include "drive2d/h2d_models.h"

#include <calcframe/messages.h>

#include "elemsolver/fem_node.h"

namespace drivetest {

int ModelBuilder::Point(double x, double y) {
    auto p = std::make_unique<CJsNode>();
    p->m_nID = static_cast<int>(model.m_cNode.size()) + 1;
    p->m_fx = x, p->m_fy = y;
    model.m_cNode.push_back(std::move(p));
    return model.m_cNode.back()->m_nID;
}

int ModelBuilder::Line(int a, int b, double divLen) {
    auto l = std::make_unique<CJsLine>();
    l->m_nID = static_cast<int>(model.m_cLine.size()) + 1;
    l->m_nNodeID[0] = a, l->m_nNodeID[1] = b;
    l->m_fDivLen = divLen;
    model.m_cLine.push_back(std::move(l));
    return model.m_cLine.back()->m_nID;
}

int ModelBuilder::Arc(int a, int b, double xc, double yc, double divLen) {
    // Line appends the entry and numbers it; the arc flag and centre are then set on that same
    // entry.
    const int id = Line(a, b, divLen);
    CJsLine& l = LineById(id);
    l.m_bArc = 1, l.m_fxc = xc, l.m_fyc = yc;
    return id;
}

int ModelBuilder::Domain(const std::vector<int>& lines) {
    auto d = std::make_unique<CJsDomain>();
    d->m_nID = static_cast<int>(model.m_cDomain.size()) + 1;
    d->m_cLineID = lines;
    model.m_cDomain.push_back(std::move(d));
    return model.m_cDomain.back()->m_nID;
}

int ModelBuilder::Rect(double x, double y, double w, double h, double divLen, int* firstLine) {
    // A braced list is evaluated left to right, so the corners get consecutive ids in this order.
    const int p[4] = {Point(x, y), Point(x + w, y), Point(x + w, y + h), Point(x, y + h)};
    std::vector<int> lines;
    // The modulo closes the loop: for k = 3 the side runs from p[3] back to p[0]. Counted from
    // firstLine, +0 is the bottom, +1 the right, +2 the top and +3 the left side.
    for (int k = 0; k < 4; ++k) lines.push_back(Line(p[k], p[(k + 1) % 4], divLen));
    if (firstLine) *firstLine = lines[0];
    return Domain(lines);
}

CJsLineGouJian& ModelBuilder::Beam(int line, double E, double I, double G, double J) {
    auto m = std::make_unique<CJsLineGouJian>();
    // Beams count from 101 and slabs from 201, so their ids stay apart up to 100 beams.
    m->m_nID = 100 + static_cast<int>(model.m_cLineGJ.size()) + 1;
    m->m_nJsLineID = line;
    m->m_fE = E, m->m_fIy = I, m->m_fG = G, m->m_fIt = J;
    model.m_cLineGJ.push_back(std::move(m));
    return *model.m_cLineGJ.back();
}

CJsMianGouJian& ModelBuilder::Slab(int domain, double E, double nu, double t) {
    auto m = std::make_unique<CJsMianGouJian>();
    m->m_nID = 200 + static_cast<int>(model.m_cMianGJ.size()) + 1;
    m->m_nDomainID = domain;
    m->m_fE = E, m->m_fMju = nu, m->m_fThick = t;
    model.m_cMianGJ.push_back(std::move(m));
    return *model.m_cMianGJ.back();
}

CJsLine& ModelBuilder::LineById(int id) { return *model.m_cLine[static_cast<std::size_t>(id - 1)]; }
CJsNode& ModelBuilder::PointById(int id) { return *model.m_cNode[static_cast<std::size_t>(id - 1)]; }

void ModelBuilder::Support(int line, int w, int rx, int ry) {
    CJsLine& l = LineById(line);
    l.m_eYS[0] = w, l.m_eYS[1] = rx, l.m_eYS[2] = ry;
}

CJsLineLoad& ModelBuilder::LineLoad(CJsLineGouJian& member, int type, double p0, double p1, double p2, double p3,
                                    int loadCase) {
    auto load = std::make_unique<CJsLineLoad>();
    // One counter serves line and area loads, so no two loads of a builder share an id.
    load->m_nID = m_nextLoad++;
    load->m_nType = type;
    load->m_nGongKuangHao = loadCase;
    load->m_fP[0] = p0, load->m_fP[1] = p1, load->m_fP[2] = p2, load->m_fP[3] = p3;
    member.m_cLoad.push_back(std::move(load));
    return *member.m_cLoad.back();
}

CJsMianLoad& ModelBuilder::AreaLoad(CJsMianGouJian& member, int kind, double q, int host, int transfer,
                                    int loadCase) {
    auto load = std::make_unique<CJsMianLoad>();
    load->m_nID = m_nextLoad++;
    load->m_nLoadType = kind;
    load->m_fQ = q;
    load->m_nHostID = host;
    load->m_nDaoHeType = transfer;
    load->m_nGongKuangHao = loadCase;
    member.m_cLoad.push_back(std::move(load));
    return *member.m_cLoad.back();
}

int Fill(CFemEasyH2D& driver, CFemDataEasy2D& model) {
    driver.m_pFemData = &model;
    driver.Clear();
    // The result is not looked at here: after a failed Init, FillFemData itself gives 0.
    driver.Init();
    return driver.FillFemData();
}

bool Solve(CFemEasyH2D& driver, int cases, std::vector<double> factors) {
    driver.SetLoadCaseNum(cases);
    if (factors.empty()) {
        // With cases = 3 this gives {1, 0, 0}. At least one case is required, as factors[0] is
        // written; a list from the caller needs one factor per case, since Out_Disp gets a bare
        // pointer without a length.
        factors.assign(static_cast<std::size_t>(cases), 0.0);
        factors[0] = 1.0;
    }
    if (!driver.Calculate(nullptr, nullptr, nullptr)) return false;
    return driver.Out_Disp(factors.data()) != 0;
}

double SumVerticalReaction(CFemEasyH2D& driver) {
    double sum = 0.0;
    for (std::size_t k = 0; k < driver.m_nodes.size(); ++k) {
        double r[3] = {};
        // Node numbers start at 1, list positions at 0. Nodes for which the call gives 0 add
        // nothing.
        if (driver.GetNodeZhiFanLi(static_cast<int>(k) + 1, r)) sum += r[0];
    }
    return sum;
}

CFemNode* NodeAt(CFemEasyH2D& driver, double x, double y) {
    CFemNode key(3);
    key.m_x = x, key.m_y = y;
    return driver.m_pNodeTree->Find(&key);
}

int CountMessages(const char* fragment) {
    int count = 0;
    for (const calcframe::Message& m : calcframe::Messages())
        if (m.text.find(fragment) != std::string::npos) ++count;
    return count;
}

}  // namespace drivetest
