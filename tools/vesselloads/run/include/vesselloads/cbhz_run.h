#pragma once
// The ship-load calculation: the run over every design ship and water
// level while a brief or detailed document is written, the three
// documents, and the result object with its file.

#include <array>
#include <memory>
#include <string>

#include <calcframe/ji_suan_base.h>
#include <calcframe/js_result_base.h>
#include <gravitymodel/mt_load_kinds.h>

#include "vesselloads/cbhz_data.h"
#include "vesselloads/ship_level.h"

class CRTF;

namespace vesselloads {

// Places of the ship-load record the tool fills.
inline constexpr std::size_t kRecordMooringDistance = 0;
inline constexpr std::size_t kRecordMooringHeight = 1;
inline constexpr std::size_t kRecordUsedN = 3;       // then Nx, Ny, Nz
inline constexpr std::size_t kRecordComputedN = 11;  // then Nx, Ny, Nz

// The results of one design ship over the five levels (657 reals), as the
// last brief or detailed document left them. Index order [level][tide]
// [state] for the current, [state] for the wind, [level][tide][state]
// [direction] for the mooring cases, [level][state] for the impact.
struct ShipResultRecord {
    using Current = std::array<double, 40>;  // [5][2][4]
    using ByState = std::array<double, 4>;
    using ByLevel = std::array<double, 5>;
    using LevelState = std::array<double, 20>;  // [5][4]

    Current BB{}, S{}, Cxsc{}, Cxmc{}, Cxc{}, Cyc{}, Fxsc{}, Fxmc{}, Fyc{};
    ByState ContainerAxw{}, ContainerAyw{}, HeightAboveWater{}, Kx1{}, Ky1{}, K2{}, Fxw{};
    ByState Reserved1{}, Reserved2{};
    ByState Fyw{};
    std::array<double, 8> Reserved3{};
    std::array<double, 80> CaseN{};  // [5][2][4][2]
    double Nmin = 0.0;
    double N = 0.0, Nx = 0.0, Ny = 0.0, Nz = 0.0;  // largest governing N of the levels
    ByLevel SumFx{};
    ByLevel Kj{}, Kj2{};
    ByLevel Squeeze{};
    LevelState WaveLength{}, k{}, Cm{}, VB{};
    ByState E0{};
    LevelState Ew0{}, EwPier{}, EwGroup{};

    static constexpr std::size_t CaseCell(int level, int tide, int state, int direction) {
        return static_cast<std::size_t>(((level * 2 + tide) * 4 + state) * 2 + direction);
    }
    // Takes one level's values.
    void Take(const ShipLevelValues& values, int mode);
};
static_assert(sizeof(ShipResultRecord) == 657 * sizeof(double));

class CChuanBoHeZaiResult : public CJsResultBase {
public:
    static constexpr const char* kTag = "CBGZRes10";

    int bModified() override { return 0; }
    // The tag line "CBGZRes10" and the ship-load record: 0 when the file
    // cannot be opened or (reading) holds another tag, else 1.
    int LoadData(const std::string& path) override;
    int SaveData(const std::string& path) override;

    gravitymodel::CMTChuanBoHeZai m_ShipLoad;
};

class CChuanBoHeZaiJiSuan : public CJiSuanBase {
public:
    static constexpr int kBriefReport = 0;
    static constexpr int kDetailedReport = 1;
    static constexpr int kSummaryReport = 2;

    CChuanBoHeZaiJiSuan();

    // Stops with a message naming the ship and the input where an input
    // would zero a divisor: 1 when the data can be calculated.
    int CheckData() override;
    // The first block's line angles into every used block, each full
    // state's displacement into its ship's copy; 1.
    int JiSuan() override;
    int JiSuan_AfterModify() override { return 1; }
    int CreateJt(int, CBase_SGT*, CChang* = nullptr) override { return 1; }
    int SetDefPeiJin() override { return 1; }
    int DrawSGT(DXF*, int, int) override { return 1; }
    int ChengZaiLi_JiSuan() override { return 1; }
    int ChengZaiLi_YanSuan() override { return 1; }
    // Report 0 brief, 1 detailed, 2 summary; 1.
    int CreateJss(int report, CRTF* writer) override;

    // The run of one ship block: the four maxima are raised, never lowered.
    void CalcShipLoads(CRTF* writer, int ship, double& Nmax, double& Fjmax, double& E0max, double& Ewmax, int brief);

    CChuanBoHeZaiData* Data() const;
    CChuanBoHeZaiResult* Result() const;
    const ShipResultRecord& Record(int ship) const { return *m_records[static_cast<std::size_t>(ship)]; }
    // Whether a brief or detailed document computed the loads in this run.
    bool Computed() const { return m_bComputed; }

private:
    // The computed and the used force with their components from α, β of
    // the first block into the result's record.
    void SetComputedForce(double N);
    void SetUsedForce(double N);

    std::array<std::unique_ptr<ShipResultRecord>, CChuanBoHeZaiData::kMaxShips> m_records;
    bool m_bComputed = false;
};

}  // namespace vesselloads
