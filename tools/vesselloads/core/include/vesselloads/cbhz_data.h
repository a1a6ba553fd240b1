#pragma once
// The ship-load tool's data: the berth, the five design water levels, the
// current, the three wind cases and one block per design ship (its ship,
// load records and the result arrays the file carries), with the data file.

#include <array>

#include <gravitymodel/design_conditions.h>
#include <toolframe/tool_data.h>

#include "vesselloads/cbhz_records.h"
#include "vesselloads/cbhz_ship.h"

namespace vesselloads {

// One design ship with its load records and stored results. Result arrays
// are flat; the cell functions give the index of [level][tide][state],
// [row][level][column] and [level][state].
class CPDQW_CBHZ {
public:
    static constexpr int kLevels = 5;
    static constexpr int kTides = 2;
    static constexpr int kStates = 4;
    static constexpr int kRows = 3;

    static constexpr std::size_t CurrentCell(int level, int tide, int state) {
        return static_cast<std::size_t>((level * kTides + tide) * kStates + state);
    }
    static constexpr std::size_t MooringCell(int row, int level, int column) {
        return static_cast<std::size_t>((row * kLevels + level) * kStates + column);
    }
    static constexpr std::size_t ImpactCell(int level, int state) {
        return static_cast<std::size_t>(level * kStates + state);
    }

    CPDQW_CBHZ() = default;
    CPDQW_CBHZ(const CPDQW_CBHZ&) = default;
    CPDQW_CBHZ& operator=(const CPDQW_CBHZ&) = default;
    virtual ~CPDQW_CBHZ() = default;

    // The block's lines: ships A and B, the six records and the result
    // arrays. Load: 0 for a null file or one that ends inside the block,
    // else 1 (the block may then be partly read).
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    CPDQWShip ShipA;  // the design ship
    CPDQWShip ShipB;  // carried with the block; nothing uses it
    CPDQW_CBHZ_Feng Feng;
    CPDQW_CBHZ_SLL SLL;
    CPDQW_CBHZ_XLL XLL;
    CPDQW_CBHZ_JKL JKL;
    CPDQW_CBHZ_ZJL_KA KA;
    CPDQW_CBHZ_ZJL_XB XB;

    // Stored results (658 reals).
    std::array<double, 12> Fxw{};   // [row 3][state 4]: wind by state in row 0
    std::array<double, 12> Fyw{};
    std::array<double, 40> Fxsc{};  // [level][tide][state]: bow lateral, or the oblique lateral force
    std::array<double, 40> Fxmc{};  // stern lateral
    std::array<double, 40> Fyc{};   // longitudinal
    std::array<double, 60> N{};     // [row 3][level][4]: governing force in [0][level][0]
    std::array<double, 60> Nx{};
    std::array<double, 60> Nz{};
    std::array<double, 60> Ny{};
    std::array<std::array<double, 15>, 4> Reserved15{};  // [3][5] each, kept zero
    std::array<double, 60> Reserved60{};                  // kept zero
    std::array<double, 60> Squeeze{};                     // [row 3][level][4]: squeeze in [0][level][0]
    std::array<std::array<double, 15>, 2> Reserved15More{};
    std::array<double, 4> E0{};       // berthing energy by state
    std::array<double, 20> Ew0{};     // [level][state]
    std::array<double, 20> EwPier{};  // per pier, (K1/n)·Ew0
    std::array<double, 20> EwGroup{}; // per fender group, K2·Ew0
};

class CChuanBoHeZaiData : public CToolData {
public:
    static constexpr int kLevels = 5;
    static constexpr int kWinds = 3;
    static constexpr int kMaxShips = 20;

    CChuanBoHeZaiData();
    CChuanBoHeZaiData(const CChuanBoHeZaiData&) = default;
    CChuanBoHeZaiData& operator=(const CChuanBoHeZaiData&) = default;
    ~CChuanBoHeZaiData() override = default;

    // The data file: 1 for a whole file of version 1; 0 (the object as it
    // was) for a null file, a version line missing, of 0 or less or newer, a
    // file cut short or a ship count outside 0..20.
    int WriteTo(calcframe::TextFile* f) const;
    int ReadFrom(calcframe::TextFile* f);

    // The used blocks (the ship count within the twenty).
    int UsedShips() const;

    double FrontBottom = -10.0;  // "码头前沿底高程(m)"
    int PortType = 0;            // "港口类别": 0 "海港", 1 "河港"
    int WharfType = 0;           // "码头类型": 0 "岸壁", 1 "墩式"
    std::array<gravitymodel::CMTShuiWeiInfo, kLevels> ShuiWei;
    gravitymodel::CMTShuiLiuInfo ShuiLiu;
    std::array<gravitymodel::CMTWindInfo, kWinds> Winds;
    int ShipCount = 1;  // "船型数"
    std::array<CPDQW_CBHZ, kMaxShips> Ships;
    double MooringDistance = 0.5;  // "系缆点距离(m)"
    double MooringHeight = 0.5;    // "系缆点高度(m)"
    int MooringPrompt = 1;         // not stored: 0 asks for a used mooring force (host mode)

protected:
    int WriteData(calcframe::TextFile& file) override { return WriteTo(&file); }
    int ReadData(calcframe::TextFile& file) override { return ReadFrom(&file); }
};

}  // namespace vesselloads
