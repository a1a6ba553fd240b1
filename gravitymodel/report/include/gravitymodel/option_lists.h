#pragma once
// The option lists of the wharf data model: display texts of choice cells
// and reports, indexed from 0. The data model stores the index, never the
// text.

#include <string>
#include <vector>

#include "gravitymodel_export.h"

namespace gravitymodel {

// The design water levels, named by G_strShuiWei. Stored as int, so a level
// read from a file keeps its value for the range checks whatever it is.
enum MT_SHUIWEI : int {
    SW_JiDuanGao = 0,  // extreme high
    SW_SheJiGao = 1,   // design high
    SW_SheJiDi = 2,    // design low
    SW_JiDuanDi = 3,   // extreme low
    SW_ZiDingYi = 4,   // user-defined
};

GRAVITYMODEL_EXPORT extern const std::vector<std::string> G_strYESNO;      // no, yes
GRAVITYMODEL_EXPORT extern const std::vector<std::string> G_strGKType;     // sea port, river port
GRAVITYMODEL_EXPORT extern const std::vector<std::string> G_strMTType;     // quay wall, pier
GRAVITYMODEL_EXPORT extern const std::vector<std::string> G_strShuiWei;    // the five water levels
GRAVITYMODEL_EXPORT extern const std::vector<std::string> G_aWaveParam;    // non-working, working wave state
GRAVITYMODEL_EXPORT extern const std::vector<std::string> G_aCXJieGou;     // caisson members
GRAVITYMODEL_EXPORT extern const std::vector<std::string> G_aSGQPhase;     // caisson construction phases
GRAVITYMODEL_EXPORT extern const std::vector<std::string> G_strFJ;         // wind scale 0 to 12
GRAVITYMODEL_EXPORT extern const std::vector<std::string> G_strWindGK;     // wind condition
GRAVITYMODEL_EXPORT extern const std::vector<std::string> G_strCDLX;       // seismic site class
GRAVITYMODEL_EXPORT extern const std::vector<std::string> G_strDZSFLD;     // seismic design intensity
GRAVITYMODEL_EXPORT extern const std::vector<std::string> G_strDZFZ;       // seismic design group
GRAVITYMODEL_EXPORT extern const std::vector<std::string> G_strShipType;   // ship type
GRAVITYMODEL_EXPORT extern const std::vector<std::string> G_strShipZK;     // ship loading state
GRAVITYMODEL_EXPORT extern const std::vector<std::string> G_strLSType;     // mooring-line material
GRAVITYMODEL_EXPORT extern const std::vector<std::string> G_strHXBZ;       // continuous, intermittent arrangement

}  // namespace gravitymodel
