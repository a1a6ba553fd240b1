#pragma once
// The caisson harness: plays the outside gravity-wharf design program that
// builds the caisson's members, designs the walls and the slab in the
// host's order and writes the calculation document, the data file and the
// steel result files.
//
// Fixture file: the line "CaissonHarness,1", the member count, per member
// its kind and its block as the library writes it (walls first, then the
// slab), the group count and per group its combination count and the
// action combinations' records that head the report.

#include <memory>
#include <string>
#include <vector>

#include <caissonrebar/caisson_slab.h>
#include <caissonrebar/caisson_wall.h>
#include <gravitychecks/mt_action.h>

namespace caissonhost {

struct Project {
    std::vector<std::unique_ptr<CGRQWRCCaissonWall>> walls;
    std::unique_ptr<CGRQWRCCaissonSlab> slab;
    std::vector<CGRQWActionCombination> actions[2];
};

// The committed fixtures. The default caisson: the fixture front wall and
// a slab of three rows of 4.0 × 4.0 m box cells (h 0.5 m) with a 2.0 m
// front toe under 10 and 20 kPa. Two groups adds a second process group to
// every member and a transverse partition wall. The heavy toe carries a
// uniform 150 kPa, so that its root steel comes from the stress block
// rather than the minimum ratio.
enum class Fixture { kDefault, kTwoGroups, kHeavyToe };
Project DefaultProject(Fixture fixture);

// The fixture bytes of a project.
std::string WriteProject(Project& project);
// A project from fixture bytes; false with a message for a damaged one.
bool ReadProject(const std::string& bytes, Project& project, std::string& error);

// The host's design run of every wall and of the slab.
void Run(Project& project);

// caisson.rtf, caisson-result.dat, wall<k>.steel, slab.steel and the
// diagram DXF files into folder; false with a message when one cannot be
// written.
bool WriteOutputs(Project& project, const std::string& folder, std::string& error);

}  // namespace caissonhost
