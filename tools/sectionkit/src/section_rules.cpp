// The design-switch rule and the material database of the section tools.

#include "sectionkit/section_rules.h"

#include <calcframe/globals.h>

namespace sectionkit {

void FollowPrestress(int prestress, int crackWidth, int& designSwitch) {
    if (prestress != 0 && designSwitch == 0)
        designSwitch = 1;
    else if (prestress == 0 && crackWidth == 0 && designSwitch != 0)
        designSwitch = 0;
}

std::string MaterialDatabasePath() { return G_strExePath + "DataBase/标准构件.db"; }

}  // namespace sectionkit
