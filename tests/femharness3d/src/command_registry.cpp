/*
 * Keeps the table of harness commands and the model steps that they share. Each command's source
 * holds a static registration object that enters it in the table before main starts; RunHarness
 * then looks up the first argument and passes the rest to the command found. A command that works
 * on a model reads it first and prepares it next, and takes the reason for a failure from the
 * message list.
 */
#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>

#include "calcframe/messages.h"
#include "elemsolver/fem_data_easy3d.h"
#include "femharness3d/harness3d.h"

namespace femharness3d {
namespace {

// A static inside the function is built at its first use, so registrations from other sources find
// a live table whatever order their initialisers run in.
std::map<std::string, Command>& Commands() {
    static std::map<std::string, Command> commands;
    return commands;
}

void Usage(std::ostream& err) {
    err << "usage:\n";
    for (const auto& [name, command] : Commands()) err << "  femharness3d " << name << ' ' << command.usage << '\n';
}

}  // namespace

// A second command with the same name replaces the first without notice. The entry copies only the
// pointers, so name and usage must outlive the table, as string literals do.
CommandRegistration::CommandRegistration(const Command& command) { Commands()[command.name] = command; }

int RunHarness(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto found = args.empty() ? Commands().end() : Commands().find(args[0]);
    if (found == Commands().end()) {
        Usage(err);
        return 2;
    }
    return found->second.run(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
}

// The order matters: the ID map must exist before IDs are linked to pointers, and the curves are
// completed through those links before the data check looks at them. On success `step` is left as
// it was.
int PrepareModel(CFemDataEasy3D& model, std::string& step) {
    model.FemClear();
    model.FormMapIDAndPtr();
    if (model.SetPtrByID() != 1) {
        step = "SetPtrByID";
        return 0;
    }
    model.CompleteGeometryInfo();
    if (model.ShuJian(1) != 1) {
        step = "ShuJian";
        return 0;
    }
    return 1;
}

std::string LastFailureText() {
    const auto messages = calcframe::Messages();
    return messages.empty() ? std::string() : messages.back().text;
}

int LoadCaseCount(const CFemDataEasy3D& model) {
    // Starting at 1 gives a model without loads one case. The result is the highest number and not
    // a count: loads in cases 1 and 4 give 4.
    int cases = 1;
    for (const auto& p : model.m_cNode)
        for (const auto& l : p->m_cLoad) cases = std::max(cases, l->m_nGongKuangHao);
    for (const auto& m : model.m_cLineGJ)
        for (const auto& l : m->m_cLoad) cases = std::max(cases, l->m_nGongKuangHao);
    for (const auto& m : model.m_cMianGJ)
        for (const auto& l : m->m_cLoad) cases = std::max(cases, l->m_nGongKuangHao);
    return cases;
}

bool ReadModel(const std::string& path, CFemDataEasy3D& model, std::ostream& err) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        err << "femharness3d: cannot read " << path << '\n';
        return false;
    }
    const int read = model.LoadFile(file);
    // Closed before the result is looked at, so a refused file does not leave the handle open.
    std::fclose(file);
    if (read != 1) err << "femharness3d: LoadFile failed: " << LastFailureText() << '\n';
    return read == 1;
}

}  // namespace femharness3d
