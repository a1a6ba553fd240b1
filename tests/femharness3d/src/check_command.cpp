// femharness3d check <model.dat> [<copy.dat>]: hands the model file over as
// the structure file of a fresh work folder, reads, links, completes and
// checks it as the driver does, and prints what the model holds. With a
// copy path the model is written back and copied out.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <ostream>
#include <string>

#include "calcframe/globals.h"
#include "calcframe/messages.h"
#include "elemsolver/fem_data_easy3d.h"
#include "femharness3d/harness3d.h"
#include "winport/text_file.h"

namespace femharness3d {
namespace {

// LoadData and SaveData take no path: they find the file by this name in temp/ under the global
// work path, so the name here has to match theirs.
constexpr const char* kExchangeName = "yq_StructureData.dat";

// A private work folder with its temp/ subfolder, removed on leaving; the
// global work path points at it meanwhile.
class WorkFolder {
public:
    // Each early return leaves ok_ false and the global path untouched. root_ is set as soon as
    // the folder exists, so the destructor removes it even when creating temp/ fails. An empty
    // TMPDIR counts as unset.
    WorkFolder() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/femharness3d_XXXXXX";
        if (!mkdtemp(pattern.data())) return;
        root_ = pattern;
        if (mkdir(Temp().c_str(), 0700) != 0) return;
        // The old path is saved before it is overwritten, and the new one ends in a slash.
        saved_ = G_strWorkPath;
        G_strWorkPath = root_ + "/";
        ok_ = true;
    }
    ~WorkFolder() {
        if (root_.empty()) return;
        if (ok_) G_strWorkPath = saved_;
        // rmdir removes only empty folders, so the order is file, temp/, then root. Anything else
        // that comes to be written there has to be deleted here as well.
        std::remove(Exchange().c_str());
        rmdir(Temp().c_str());
        rmdir(root_.c_str());
    }
    // A copy would remove the same folder and restore the global path a second time.
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    bool ok() const { return ok_; }
    std::string Temp() const { return root_ + "/temp"; }
    std::string Exchange() const { return Temp() + "/" + kExchangeName; }

private:
    std::string root_, saved_;
    bool ok_ = false;
};

const char* LineKind(int type) {
    switch (type) {
    case 0: return "straight";
    case 1: return "arc";
    case 2: return "circle";
    case 3: return "spiral";
    default: return "unknown";
    }
}

const char* DomainKind(int type) {
    switch (type) {
    case 0: return "plane";
    case 1: return "cylinder";
    case 2: return "frustum";
    case 3: return "cone";
    case 4: return "spiral";
    case 5: return "annulus";
    default: return "unknown";
    }
}

// Needs a prepared model, since lengths, radii and sweeps are completed there. The fixed six
// decimals stay set on the caller's stream afterwards.
void Print(CFemDataEasy3D& model, std::ostream& out) {
    out << std::fixed << std::setprecision(6);
    out << "points " << model.m_cNode.size() << " lines " << model.m_cLine.size() << " domains "
        << model.m_cDomain.size() << " line members " << model.m_cLineGJ.size() << " area members "
        << model.m_cMianGJ.size() << " substructures " << model.m_cSubStruct.size() << '\n';
    for (auto& line : model.m_cLine) {
        const double length = line->GetLength();
        // The division count depends on the line's length and on the model's switch for allowing a
        // single division.
        out << "line " << line->m_nID << ' ' << LineKind(line->m_nLineType) << " length " << length << " divisions "
            << line->GetMeshNum(length, model.m_bOneDivAllowed, 0) << " R " << line->m_fR << " sweep "
            << line->m_fArcAngle << '\n';
    }
    for (auto& domain : model.m_cDomain) {
        // The stored type is printed beside the answers of the geometric tests, so a disagreement
        // between the two is visible in the output.
        out << "domain " << domain->m_nID << ' ' << DomainKind(domain->m_nDomainType) << " cylinder "
            << domain->IsColumn() << " frustum " << domain->IsYuantai() << " cone " << domain->IsCone()
            << " spiral " << domain->IsSpiral() << " sector " << domain->IsYuanHuan() << " loop";
        for (const CJsNode3D* node : domain->m_cNode) out << ' ' << node->m_nID;
        out << " rect " << domain->isRect(nullptr) << '\n';
    }
    for (auto& sub : model.m_cSubStruct)
        out << "substructure " << sub->m_nID << " line members " << sub->m_cLineGJ.size() << " area members "
            << sub->m_cMianGJ.size() << '\n';
}

// Returns the exit code so that callers can report and leave in one statement. The reason is the
// last message recorded, so call it right after the failing step.
int Fail(std::ostream& err, const std::string& step) {
    err << "femharness3d: " << step << " failed: " << LastFailureText() << '\n';
    return 1;
}

int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args.size() > 2) {
        err << "usage: femharness3d check <model.dat> [<copy.dat>]\n";
        return 2;
    }
    std::string bytes;
    if (!winport::ReadFileBytes(args[0], bytes)) {
        err << "femharness3d: cannot read " << args[0] << '\n';
        return 1;
    }
    // Declared before the model and kept to the end of the function: LoadData and SaveData both
    // work through the global path that it sets.
    WorkFolder work;
    if (!work.ok() || !winport::WriteFileAtomic(work.Exchange(), bytes)) {
        err << "femharness3d: no work folder\n";
        return 1;
    }
    // Clears earlier messages, so that a reason printed by Fail belongs to this run.
    calcframe::ResetMessageState();
    CFemDataEasy3D model;
    if (model.LoadData() != 1) return Fail(err, "LoadData");
    std::string step;
    if (!PrepareModel(model, step)) return Fail(err, step);
    Print(model, out);
    if (args.size() == 2) {
        std::string written;
        // SaveData writes over the exchange file, which is then read back and copied out. The copy
        // therefore holds the model after PrepareModel, not the bytes that came in.
        if (model.SaveData() != 1 || !winport::ReadFileBytes(work.Exchange(), written) ||
            !winport::WriteFileAtomic(args[1], written)) {
            err << "femharness3d: cannot write " << args[1] << '\n';
            return 1;
        }
    }
    return 0;
}

const CommandRegistration kCheck({"check", "<model.dat> [<copy.dat>]", Check});

}  // namespace
}  // namespace femharness3d
