#pragma once
// femharness3d plays the outside design program that fills the 3D
// calculation model and hands it over in the structure file. Each command
// lives in its own source and registers itself (CommandRegistration); the
// library is linked whole so that every registration runs.

#include <iosfwd>
#include <string>
#include <vector>

class CFem3D;
class CFemDataEasy3D;
class CFemEasy3D;

namespace femharness3d {

// A command takes its arguments (after its name) and returns the exit code.
using CommandFn = int (*)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

struct Command {
    const char* name;
    const char* usage;  // the arguments, for the usage text
    CommandFn run;
};

class CommandRegistration {
public:
    explicit CommandRegistration(const Command& command);
};

// Runs "<command> <args…>"; 2 with the usage text for an unknown command
// or none.
int RunHarness(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The fixture models, filled as a design program fills them.
void BuildFrameModel(CFemDataEasy3D& model);
void BuildShapesModel(CFemDataEasy3D& model);
// The models of the solve command (strip.dat, plate.dat, lframe.dat and
// loads.dat): closed forms and equilibrium.
void BuildStripModel(CFemDataEasy3D& model);
void BuildPlateModel(CFemDataEasy3D& model);
void BuildLFrameSolveModel(CFemDataEasy3D& model);
void BuildLoadsModel(CFemDataEasy3D& model);
// The open cylinder of cylinder.dat (R 5, H 10, t 0.1, E 3e7, v 0.3, two
// half-cylinder members on shared generators) under 10 along the outward
// normals, meshed at `divLen`.
void BuildCylinderModel(CFemDataEasy3D& model, double divLen = 0.5);
// The L-shaped space cantilever of lframe.bin (a kernel model file).
void BuildLFrameModel(CFem3D& model);

// Maps, links, completes the curves and checks the data, as the driver
// does before meshing; 1, or 0 with the failing step's name in `step`.
int PrepareModel(CFemDataEasy3D& model, std::string& step);

// The text of the last message since the sink was reset, whatever its
// code: a failing step's own reason comes last, the kernel's among them.
std::string LastFailureText();

// The load cases a model's loads name: the largest case number of its
// point, line and area loads, at least 1.
int LoadCaseCount(const CFemDataEasy3D& model);

// contours.dxf of the run command: the displacement map and the σx map of
// the solved driver's area members side by side, each with its colour key
// (a map without nodes left out); false when the file cannot be written.
bool WriteContourMaps(CFemEasy3D& driver, const std::string& path);

// Reads a model file; false, with the reason on `err`, when it cannot be
// opened or its reader refuses it.
bool ReadModel(const std::string& path, CFemDataEasy3D& model, std::ostream& err);

}  // namespace femharness3d
