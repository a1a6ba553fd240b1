#pragma once
// The calculation of a prestressed member in axial tension: a prestress
// parameter object (CYYL_2011) and a calculation object of the tool
// framework at once. Ini_Data fixes the materials, the control stress and
// the areas; the run fixes the required steel area and writes the sketch;
// the report then works out the losses and the checks of the service
// stage, the construction stage and, for post-tensioned members, the
// anchorage zone. Lengths in mm, areas in mm², stresses in N/mm², the
// loads in kN; forces inside the formulas in N.

#include <calcframe/ji_suan_base.h>

#include "tendoncalc/wanqu_data.h"
#include "tendoncalc/yyl.h"
#include "tendoncalc/zhouxin_data.h"

#include "tendoncalc_export.h"

class CRTF;

class TENDONCALC_EXPORT CZhouXinJiSuan : public CYYL_2011, public CJiSuanBase {
public:
    CZhouXinJiSuan() = default;
    // Copies both bases and every member.
    CZhouXinJiSuan(const CZhouXinJiSuan&) = default;
    // Copies only the member pointer and the spare word (the framework
    // reassigns calculation objects to rebind them).
    CZhouXinJiSuan& operator=(const CZhouXinJiSuan& other);
    ~CZhouXinJiSuan() override = default;

    // ---- framework slots ----
    // 1 when the member can be calculated, else 0 with the first field it
    // cannot take named through tell_error.
    int CheckData() override;
    int JiSuan() override;               // Ini_Data, then JiSuan(pData)
    int JiSuan_AfterModify() override;   // 1
    int CreateJt(int tab, CBase_SGT* canvas, CChang* fill = nullptr) override;  // -1
    int CreateJss(int tab, CRTF* rtf) override;                                // the report; 1
    int SetDefPeiJin() override;         // a box: not finished; 1
    int DrawSGT(DXF* drawing, int figure, int mode) override;
    int ChengZaiLi_JiSuan() override;
    int ChengZaiLi_YanSuan() override;

    // The parameter step: materials, αEs and αEp, ρmin, σcon and f'cu, Ap,
    // As, An (a pretensioned member's duct area becomes Ap) and A0. 1.
    int Ini_Data();
    // Binds the member, fixes the required area and writes the sketch to
    // the work path under the member's figure name (nothing without a work
    // path or with a stem that leaves it). 1.
    int JiSuan(CZhouXinData* data);

    // ---- section quantities ----
    int Get_YYLGJ_Ap() override;      // Ap = count × one tendon. 1
    int Get_FYYLGJ_As() override;     // As = count × πd²/4. 1
    int Get_JingJM_An() override;     // An. 1
    int Get_HuanSuan_A0() override;   // A0 = αEp·Ap + An. 1
    // The gross area and the perimeter. 1
    int Get_JM_CanShu(double& area, double& perimeter) override;
    // The gross area: b·h, πD²/4, 0 for another section type.
    double Get_JMArea() const;
    // ρmin = 4·max(0.45·ft/fy, 0.002). 1
    int default_min_PJ();
    // The prestressing area the design tension needs, (N − fy·As)/fpy, with
    // fpy raised to 1e-6 in magnitude when it is below.
    double Get_Ap();
    // The same for the given member; with fpy below 1e-6 it takes 10.0,
    // says so and returns 0.
    double Estimate_Ap(CZhouXinData* data);

    // ---- report ----
    int WorkPhase(CRTF* rtf);
    int ChengZaiLi(CRTF* rtf, int& item);
    int PreLoss(CRTF* rtf, int& item, CZhouXinData& data);
    // σl5 (both columns of row 4) and dSigL5, the value σpc takes.
    void PreLoss5(tendoncalc::PrestressLosses& loss);
    int Crack_LieFeng(CRTF* rtf, int& item);
    // 1 when the check holds.
    int Crack_LieFeng_A(double sigsc, double sigpc, CRTF* rtf);
    int Crack_LieFeng_B(double sigsc, double siglc, double sigpc, CRTF* rtf);
    int ConstructionPhase(CRTF* rtf);
    // 1 when the indirect reinforcement is counted, else 0.
    int LocalCompress(CRTF* rtf);

    // ---- sketch steel ----
    void Draw_RecStl(const CZhouXinData& data, CBase_SGT* canvas, tendoncalc::MemberSketchState& state) const;
    void Draw_CirSt(CZhouXinData& data, CBase_SGT* canvas, tendoncalc::MemberSketchState& state);

    double dSigL5 = 0;     // σl5 after the environment and time factors, as σpc takes it
    double dMinRatio = 0;  // ρmin, a fraction
    double dApReq = 0;     // prestressing area the bearing capacity needs (without γRE), mm²
    CZhouXinData* pData = nullptr;  // the member; not owned
    int nSpare = 0;        // copied, read by nothing

private:
    // The design tension in N: factored loads × γ0 × γRE.
    double DesignTension() const;
    // σ'con: σcon, times the over-tension factor when over-tensioning.
    double SigconAtTensioning() const;
    bool Pretensioned() const { return pData && pData->nTensionMethod == 0; }
    // The section σpc and σcc stand on: A0 pretensioned, An post-tensioned.
    double StressArea() const { return Pretensioned() ? A0 : An; }
};
