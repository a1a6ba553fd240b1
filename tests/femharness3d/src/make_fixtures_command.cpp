// femharness3d make-fixtures <dir>: writes the fixture models frame.dat and
// shapes.dat as the structure files a design program hands over (linked,
// completed and checked first, as the driver leaves a model).

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "elemsolver/fem_data_easy3d.h"
#include "femharness3d/harness3d.h"
#include "winport/paths.h"
#include "winport/text_file.h"

namespace femharness3d {
namespace {

bool WriteModel(void (*build)(CFemDataEasy3D&), const std::string& path, std::ostream& err) {
    CFemDataEasy3D model;
    build(model);
    std::string step;
    if (!PrepareModel(model, step)) {
        err << "femharness3d: " << step << " failed for " << path << ": " << LastFailureText() << '\n';
        return false;
    }
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* memory = open_memstream(&buffer, &size);
    if (!memory) return false;
    const int saved = model.SaveFile(memory);
    std::fclose(memory);
    const std::string bytes(buffer ? buffer : "", size);
    std::free(buffer);
    if (!saved || !winport::WriteFileAtomic(path, bytes)) {
        err << "femharness3d: cannot write " << path << '\n';
        return false;
    }
    return true;
}

int MakeFixtures(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: femharness3d make-fixtures <dir>\n";
        return 2;
    }
    const bool ok = WriteModel(BuildFrameModel, winport::JoinPath(args[0], "frame.dat"), err) &&
                    WriteModel(BuildShapesModel, winport::JoinPath(args[0], "shapes.dat"), err);
    return ok ? 0 : 1;
}

const CommandRegistration kMakeFixtures({"make-fixtures", "<dir>", MakeFixtures});

}  // namespace
}  // namespace femharness3d
