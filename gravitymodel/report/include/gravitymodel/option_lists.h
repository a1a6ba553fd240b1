#pragma once
// The option lists of the wharf data model: display texts of choice cells
// and reports, indexed from 0. The data model stores the index, never the
// text.

#include <string>
#include <vector>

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

extern const std::vector<std::string> G_strYESNO;      // no, yes
extern const std::vector<std::string> G_strGKType;     // sea port, river port
extern const std::vector<std::string> G_strMTType;     // quay wall, pier
extern const std::vector<std::string> G_strShuiWei;    // the five water levels
extern const std::vector<std::string> G_aWaveParam;    // non-working, working wave state
extern const std::vector<std::string> G_aCXJieGou;     // caisson members
extern const std::vector<std::string> G_aSGQPhase;     // caisson construction phases
extern const std::vector<std::string> G_strFJ;         // wind scale 0 to 12
extern const std::vector<std::string> G_strWindGK;     // wind condition
extern const std::vector<std::string> G_strCDLX;       // seismic site class
extern const std::vector<std::string> G_strDZSFLD;     // seismic design intensity
extern const std::vector<std::string> G_strDZFZ;       // seismic design group
extern const std::vector<std::string> G_strShipType;   // ship type
extern const std::vector<std::string> G_strShipZK;     // ship loading state
extern const std::vector<std::string> G_strLSType;     // mooring-line material
extern const std::vector<std::string> G_strHXBZ;       // continuous, intermittent arrangement

}  // namespace gravitymodel
