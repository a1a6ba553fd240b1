#pragma once
// The settlement tool's data in host mode: the settlement parameters the
// engineer sets, the tool's copy of the project geology, the action
// combination of each operating condition and the four side-load switches.
// The outside program's project and scheme are borrowed for the run and
// never stored.

#include <array>

#include <gravitychecks/mt_action.h>
#include <gravitymodel/geology.h>
#include <toolframe/tool_data.h>

namespace gravitymodel {
class CGRQWGongCheng;
class CGRQWFangAn;
}  // namespace gravitymodel

namespace subsidence {

inline constexpr int kHostConditions = 2;

class CChenJiangHostData : public CToolData {
public:
    static constexpr int kFileVersion = 2;

    // Both combinations persistent at water-level index 2.
    CChenJiangHostData();

    // "2", the eleven-field parameter line, the geology, both combinations.
    // 0 for a null file, else 1.
    int WriteTo(calcframe::TextFile* f) const;
    // Versions 1 (twelve fields, the seventh dropped, combination 1 only)
    // and 2; a version line missing, of 0 or less or newer reads nothing
    // and gives 0. Reads into a copy: 0 for a null file or a file that ends
    // inside a record (object unchanged), else 1. `calcLength` is never read.
    int ReadFrom(calcframe::TextFile* f);

    gravitymodel::CGRQWGongCheng* project = nullptr;  // borrowed, not stored
    gravitymodel::CGRQWFangAn* scheme = nullptr;     // borrowed, not stored
    int consolidation = 0;              // also the settlement at a time
    double sliceThickness = 0.5;        // "分层压缩层厚度", m
    double ms = 1.0;                    // "沉降修正系数ms"
    double stressRatio = 0.2;           // "压缩层深度控制应力比"
    int drainage = 0;                   // drainage setting of the consolidation
    double months = 0.0;                // time of the settlement at a time
    int soilState = 0;                  // 0 正常固结, 1 欠固结, 2 超固结
    std::array<CGRQWWDJSActionCombination, kHostConditions> combinations;
    int sideFill = 1;                   // "墙后填料"
    int sideYard = 1;                   // "墙后堆货"
    int sideCrane = 1;                  // "墙后起重机"
    int sideCustom = 1;                 // "墙后自定义"
    gravitymodel::CMTDiZhi geology;
    double calcLength = 10.0;           // wall length per set of mooring forces, m; set each run

protected:
    int WriteData(calcframe::TextFile& file) override { return WriteTo(&file); }
    int ReadData(calcframe::TextFile& file) override { return ReadFrom(&file); }
};

}  // namespace subsidence
