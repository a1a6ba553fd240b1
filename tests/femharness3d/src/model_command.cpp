// femharness3d model <fem.dat> [--answer yes|no]: reads a kernel model file
// into CFem3D, checks it (the crossing question answered as given, Yes by
// default), treats its hinges and solves it; prints the node displacements
// and the sum of the support reactions of every load case. For the L-shaped
// cantilever of lframe.bin it prints the tip deflection beside the hand
// value of the unit-load method.

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "calcframe/typed_format.h"
#include "elemsolver/ele_beam3d.h"
#include "elemsolver/fem_3d.h"
#include "elemsolver/fem_node.h"
#include "femharness3d/harness3d.h"
#include "winport/message_box.h"

namespace femharness3d {
namespace {

// Answers each message box with the one answer given on construction, so the run does not stop for
// a user.
class ScriptedAnswer : public winport::MessageBoxBackend {
public:
    explicit ScriptedAnswer(int answer) : answer_(answer) {}
    int Show(const winport::MessageBoxRequest& request) override {
        // The answer must fit the box's flags. When IsValidAnswer refuses it, DefaultAnswer
        // supplies one that depends on the flags, so a single scripted answer can serve boxes with
        // different button sets.
        return winport::IsValidAnswer(request.flags, answer_) ? answer_ : winport::DefaultAnswer(request.flags);
    }

private:
    int answer_;
};

// One code other than YUESHU_FIXED among the six is enough to return false. The hand formula has
// no term for a root that moves or turns, so LFrameHand accepts a fully fixed root only.
bool Clamped(const CFemNode& n) {
    for (int k = 0; k < 6; ++k)
        if (n.m_nYueShu[k] != YUESHU_FIXED) return false;
    return true;
}

// Two beams at right angles from a clamped node to a loaded tip:
// P (a^3 + b^3) / (3 E I) + P a b^2 / (G J).
bool LFrameHand(CFem3D& model, double& tip, double& hand) {
    // The formula covers one shape only. Each mismatch returns false before tip or hand is
    // written, and Model then leaves out the comparison line.
    if (model.m_elements.size() != 2 || model.m_nodes.size() != 3) return false;
    auto* first = dynamic_cast<CEleBeam3D*>(model.m_elements[0].get());
    auto* second = dynamic_cast<CEleBeam3D*>(model.m_elements[1].get());
    if (!first || !second || first->m_nodes.size() != 2 || second->m_nodes.size() != 2) return false;
    const CFemNode* root = first->m_nodes[0];
    const CFemNode* corner = first->m_nodes[1];
    const CFemNode* end = second->m_nodes[1];
    if (!Clamped(*root) || second->m_nodes[0] != corner || end->m_loads.empty()) return false;
    const double ax = corner->m_x - root->m_x, ay = corner->m_y - root->m_y, az = corner->m_z - root->m_z;
    const double bx = end->m_x - corner->m_x, by = end->m_y - corner->m_y, bz = end->m_z - corner->m_z;
    // A zero dot product means a right angle. The bound is absolute, not scaled by the lengths of
    // the beams.
    if (std::fabs(ax * bx + ay * by + az * bz) > 1e-12) return false;
    const double a = first->Length(), b = second->Length(), P = end->m_loads[0]->m_fValue[2];
    const double EI = first->m_fModulus * first->m_fIy, GJ = first->m_fShearModulus * first->m_fTorsion;
    // With P = 1, a = 2 and b = 1 this gives 9 / (3 EI) + 2 / GJ. The last term is the twist of
    // the first beam, P b a / GJ, acting over the arm b. Both beams are taken to have the first
    // one's stiffness.
    hand = P * (a * a * a + b * b * b) / (3 * EI) + P * a * b * b / GJ;
    tip = end->m_fDisp[2];
    return true;
}

// Returns 2 for wrong arguments, 1 when a stage fails and 0 otherwise. The tip comparison is only
// printed and does not change the exit code.
int Model(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    int answer = winport::IDYES;
    if (args.size() == 3 && args[1] == "--answer" && (args[2] == "yes" || args[2] == "no"))
        answer = args[2] == "yes" ? winport::IDYES : winport::IDNO;
    else if (args.size() != 1) {
        err << "usage: femharness3d model <fem.dat> [--answer yes|no]\n";
        return 2;
    }
    ScriptedAnswer boxes(answer);
    // Installed before the model is read, so boxes raised from loading to solving get the scripted
    // answer. It is declared after boxes and therefore destroyed first, so its pointer does not
    // outlive the object.
    winport::ScopedMessageBoxBackend scoped(&boxes);
    std::FILE* file = std::fopen(args[0].c_str(), "rb");
    if (!file) {
        err << "femharness3d: cannot read " << args[0] << '\n';
        return 1;
    }
    CFem3D model;
    const int read = model.LoadData(file);
    // Closed before the result is tested, so success and failure both release the file.
    std::fclose(file);
    if (read != 1) {
        err << "femharness3d: LoadData failed: " << LastFailureText() << '\n';
        return 1;
    }
    if (model.CheckData() != 1) {
        err << "femharness3d: CheckData failed: " << LastFailureText() << '\n';
        return 1;
    }
    model.DealJiaoJie();
    if (model.Calculate(nullptr, nullptr, nullptr) != 1) {
        err << "femharness3d: Calculate failed: " << LastFailureText() << '\n';
        return 1;
    }
    const int cases = model.GetLoadCaseNum();
    std::vector<double> factors(static_cast<std::size_t>(cases));
    for (int c = 0; c < cases; ++c) {
        std::fill(factors.begin(), factors.end(), 0.0);
        // For three cases, c = 1 gives the factors 0, 1, 0. Out_Disp then combines the second case
        // alone, and the displacements read below belong to it.
        factors[static_cast<std::size_t>(c)] = 1.0;
        model.Out_Disp(factors.data());
        out << "case " << c + 1 << '\n';
        double sum[6] = {};
        for (std::size_t n = 0; n < model.m_nodes.size(); ++n) {
            CFemNode& node = *model.m_nodes[n];
            const double* d = node.m_fDisp;
            out << calcframe::FormatTyped("node %d %.5e %.5e %.5e %.5e %.5e %.5e\n", static_cast<int>(n) + 1, d[0],
                                          d[1], d[2], d[3], d[4], d[5]);
            double r[6] = {};
            // GetNodeZhiFanLi takes the node number counted from one, hence n + 1, and r is added
            // only when the call succeeds.
            if (!model.IfGuLiDian(&node) && node.IsZhiZuo() && model.GetNodeZhiFanLi(static_cast<int>(n) + 1, r))
                for (int k = 0; k < 6; ++k) sum[k] += r[k];
        }
        out << calcframe::FormatTyped("reactions %.6f %.6f %.6f\n", sum[0], sum[1], sum[2]);
        double tip = 0.0, hand = 0.0;
        if (c == 0 && LFrameHand(model, tip, hand)) {
            // The difference is relative to the hand value: 1.000002 against 1 gives 2e-6 and is
            // printed as a number, while 5e-7 prints only the text.
            const double difference = std::fabs(tip - hand) / std::fabs(hand);
            out << calcframe::FormatTyped("tip deflection %.5e hand %.5e", tip, hand)
                << (difference <= 1e-6 ? " difference below 1e-6\n"
                                       : calcframe::FormatTyped(" difference %.3e\n", difference));
        }
    }
    return 0;
}

const CommandRegistration kModel({"model", "<fem.dat> [--answer yes|no]", Model});

}  // namespace
}  // namespace femharness3d
