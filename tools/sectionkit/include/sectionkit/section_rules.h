#pragma once
// Rules both section tools share: the design switch that follows the
// prestress switch, and where the material database lies.

#include <string>

namespace sectionkit {

// With prestress on the design switch is set; with prestress and the crack
// width calculation off it is cleared; otherwise it keeps its value.
void FollowPrestress(int prestress, int crackWidth, int& designSwitch);

// The standard-member database of the install: "<plug-in folder>DataBase/
// 标准构件.db" from G_strExePath (the file QuayHost hands the pile tools).
std::string MaterialDatabasePath();

}  // namespace sectionkit
