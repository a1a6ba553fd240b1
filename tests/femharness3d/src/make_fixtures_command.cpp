// femharness3d make-fixtures <dir>: writes the fixture models frame.dat,
// shapes.dat, strip.dat, plate.dat, lframe.dat, loads.dat and cylinder.dat as the
// structure files a design program hands over (linked,
// completed and checked first, as the driver leaves a model), and lframe.bin
// as a kernel model file.

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "elemsolver/fem_3d.h"
#include "elemsolver/fem_data_easy3d.h"
#include "femharness3d/harness3d.h"
#include "winport/paths.h"
#include "winport/text_file.h"

namespace femharness3d {
namespace {

// Builds one model in memory, prepares it and writes it to path; the target is not touched until
// both preparation and serialisation have succeeded. Returns false on failure.
bool WriteModel(void (*build)(CFemDataEasy3D&), const std::string& path, std::ostream& err) {
    CFemDataEasy3D model;
    build(model);
    std::string step;
    // On failure step holds the name of the stage that refused the model, which the message puts
    // before the failure text.
    if (!PrepareModel(model, step)) {
        err << "femharness3d: " << step << " failed for " << path << ": " << LastFailureText() << '\n';
        return false;
    }
    char* buffer = nullptr;
    std::size_t size = 0;
    // SaveFile wants a FILE*, so a memory stream collects its output. buffer and size are only
    // dependable after fclose, hence the close before they are read.
    std::FILE* memory = open_memstream(&buffer, &size);
    if (!memory) return false;
    const int saved = model.SaveFile(memory);
    std::fclose(memory);
    // The explicit size keeps zero bytes in the data; the copy lets the malloc'd buffer be freed
    // before either outcome returns.
    const std::string bytes(buffer ? buffer : "", size);
    std::free(buffer);
    if (!saved || !winport::WriteFileAtomic(path, bytes)) {
        err << "femharness3d: cannot write " << path << '\n';
        return false;
    }
    return true;
}

bool WriteKernelModel(const std::string& path, std::ostream& err) {
    CFem3D model;
    BuildLFrameModel(model);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // The short circuit keeps a null file away from SaveData, where only a return of 1 counts as
    // success.
    const bool ok = file && model.SaveData(file) == 1;
    // fclose flushes what is still buffered, so a write error may first show here.
    if (file && std::fclose(file) != 0) return false;
    if (!ok) err << "femharness3d: cannot write " << path << '\n';
    return ok;
}

int MakeFixtures(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: femharness3d make-fixtures <dir>\n";
        return 2;
    }
    // The && chain stops at the first failure, leaving files already written in place. The lambda
    // supplies BuildCylinderModel's default divLen, which a plain function pointer cannot carry.
    const bool ok = WriteModel(BuildFrameModel, winport::JoinPath(args[0], "frame.dat"), err) &&
                    WriteModel(BuildShapesModel, winport::JoinPath(args[0], "shapes.dat"), err) &&
                    WriteModel(BuildStripModel, winport::JoinPath(args[0], "strip.dat"), err) &&
                    WriteModel(BuildPlateModel, winport::JoinPath(args[0], "plate.dat"), err) &&
                    WriteModel(BuildLFrameSolveModel, winport::JoinPath(args[0], "lframe.dat"), err) &&
                    WriteModel(BuildLoadsModel, winport::JoinPath(args[0], "loads.dat"), err) &&
                    WriteModel([](CFemDataEasy3D& m) { BuildCylinderModel(m); },
                               winport::JoinPath(args[0], "cylinder.dat"), err) &&
                    WriteKernelModel(winport::JoinPath(args[0], "lframe.bin"), err);
    return ok ? 0 : 1;
}

const CommandRegistration kMakeFixtures({"make-fixtures", "<dir>", MakeFixtures});

}  // namespace
}  // namespace femharness3d
