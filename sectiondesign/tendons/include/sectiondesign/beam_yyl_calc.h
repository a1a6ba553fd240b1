#pragma once
// Section calculator of a prestressed beam: a precast section (web and two
// flanges) with up to two cast-in-place layers on top, ordinary bars in four
// groups and tendons in two (0 bottom, 1 top). Stage by stage it gives the
// transformed section, the losses, σp0, Np0, ep0, σpc, the load stresses,
// the cracking moment, and searches tendon areas for the crack-resistance
// rules of JTS 151-2011.
//
// Units: mm, mm², N/mm²; moments are given in kN·m, the cracking moment is
// returned in N·mm. Stages: 0 final (all layers), 1 precast alone, 2
// precast with the first layer (two layers only). A side argument says from
// which fibre a distance is measured (0 bottom, 1 top). σpc is positive in
// compression, a load stress σc positive in tension. A non-positive A0, I0
// or fibre distance gives 0 for the quotient it divides.
//
// The input (m_pYYLData) is a CBeamYYLData; an unset one reads as the
// defaults.

#include <sectiondesign/yyl_cal_base.h>

#include "sectiondesign_export.h"

class SECTIONDESIGN_EXPORT CBeamYYLCalc : public CYYLCalBase {
public:
    CBeamYYLCalc() = default;
    CBeamYYLCalc(const CBeamYYLCalc&) = default;
    CBeamYYLCalc& operator=(const CBeamYYLCalc&) = default;
    ~CBeamYYLCalc() override = default;

    // γ, at least 1.0.
    double GetGamma(double gamma) const override;

    // Concrete area of the precast section (part 0) or of layer 1 or 2.
    double GetAByPos(int part) const;
    // Concrete area of the section of a stage.
    double GetA(int stage) const;
    // First moment of the concrete of the precast section with its first
    // `layers` layers about the bottom (side 0) or top (side 1) fibre.
    double GetS(int layers, int side) const;
    // Transformed area, centroid distance from a fibre, moment of inertia
    // and section modulus I0 / y. withLayers 0: the precast section alone;
    // t the concrete strength ratio of the stage.
    double GetA0(int stage, int withLayers, double t) const;
    double Gety0(int stage, int side, int withLayers, double t) const;
    double GetI0(int stage, int withLayers, double t) const;
    double GetW0(int stage, double y, int withLayers, double t) const;
    // First moment about the level y0 of the concrete above the level z
    // (both from the bottom fibre); GetS0 adds the final stage's steel.
    double GetSByPos(double z, double y0) const;
    double GetS0(double z, double y0) const;
    // Concrete grade that governs a stage (the lowest of the parts present).
    int GetConGrade(int stage) const;

    // Losses of every stage and group into the loss fields; nothing for a
    // layer count outside 0..2.
    void CalSigmal();
    double GetSigmal4(int stage, int group);
    // σl5; *sigmapcOk (when given) is 1 when σpc ≤ 0.5 fcu′ at transfer.
    double GetSigmal5(int stage, int group, int* sigmapcOk) const;
    // Steel ratio of a group on the precast section.
    double GetRoul(int group, int withLayers, double t) const;

    // σp0 = σcon − σl.
    double GetSigmap0(int group, double sigmal) const;
    // Np0 (N) for the total losses sigmal[2]; withSigmal5 subtracts the
    // ordinary bars' σl5 force.
    double GetNp0(int stage, const double* sigmal, int withSigmal5) const;
    // Eccentricity of Np0 towards the tension side; 0 when Np0 ≤ 0.
    double Getep0(int stage, double Np0, const double* sigmal, int withSigmal5, double t) const;
    // σpc at distance y from the centroid on the given side.
    double GetSigmapc(int stage, const double* sigmal, double y, int side, int withSigmal5, double t) const;
    // Load stress at the bottom fibre of a stage: combination 0 σck
    // (characteristic), 1 σcq (quasi-permanent).
    double GetSigmac(int combination, int stage) const;
    // Net tension at the tension fibre of the precast stage under M (kN·m):
    // direction 0 M·10⁶/W − σpc, else −σpc − M·10⁶/W.
    double GetSigmac(int direction, double M) const;
    // Cracking moment (N·mm).
    double GetMcr(int stage, double gamma, const double* sigmal) const;

    // 1 when the bottom crack-resistance rule holds at the stage (it
    // recomputes and stores the stage's losses); 0 otherwise or for a
    // crack-control grade other than 一级, 二级.
    int CheckAnticrackBotAp(int stage, double gamma);
    // Raises the bottom tendon area through the diameter list until the
    // rule holds: 1 found (at once when the top is in tension), 0 not.
    int GetAnticrackBotAp(int stage, double gamma);
    // Extreme compression sigmac and largest tension sigmat (both
    // positive) of the precast stage under M.
    void GetTopAnticrackSigmac(double M, double t, const double* sigmal, double& sigmac, double& sigmat);
    // 1 passes, −1 compression exceeded, −2 tension exceeded, 0 both.
    int CheckTopAnticrackSigmac(double M, double t, double ct, const double* sigmal, double* sigmac,
                                double* sigmat);
    // Searches bottom and top tendon areas for the transfer stage: σpc at
    // the bottom reaches sigmapcRequired and the top zone passes. 1 found, 0
    // not. The last argument is not read.
    int GetAnticrackTopAp(double M, double sigmapcRequired, double ct, const double* unused);
    // Minimum steel area of the precompressed-tensile (top) zone.
    double GetTopmin(double M, double t, double ct);
    // The smallest tension-side tendon area (at least 9π mm², at most the
    // stage's concrete area, within 5 mm²) whose cracking moment reaches
    // |M|; the area is left set.
    double GetApmin(int stage, double gamma, const double* sigmal, double M);

    int m_bBotTension[3] = {1, 1, 1};  // per stage: the bottom fibre is in tension
    int m_nLayers = 0;         // cast-in-place layers, 0..2
    double m_db = 0;           // web width
    double m_dh = 0;           // precast height
    double m_dbf1 = 0;         // top flange width b′f
    double m_dhf1 = 0;         // top flange thickness h′f (with half its haunch)
    double m_dbf = 0;          // bottom flange width
    double m_dhf = 0;          // bottom flange thickness (with half its haunch)
    double m_dLayer[2][2] = {{0, 0}, {0, 0}};  // per layer: width, thickness
    Con_Prop m_LayerCon[2];    // concrete of the layers
    double m_dEsBar[3] = {0, 0, 0};  // Es of the top, first-layer and second-layer bars
    // Bar centroids: bottom bars from the bottom fibre, top bars from the
    // precast top, layer bars from the top of their layer.
    double m_da[4] = {0, 0, 0, 0};
    double m_dAs[4] = {0, 0, 0, 0};  // bottom, top, first-layer, second-layer bars
    double m_dAp[2] = {0, 0};        // bottom, top tendons
    double m_dM1Gk = 0;        // first-stage dead load (precast section)
    double m_dM2Gk1 = 0;       // dead load on the intermediate section (M2′Gk)
    double m_dM2Gk = 0;        // second-stage dead load (final section)
    double m_dM1Qk = 0;        // construction live load (precast section)
    double m_dM2Qk1 = 0;       // intermediate-stage live load (M2′Qk)
    double m_dM2Qq = 0;        // quasi-permanent second-stage live load
    double m_dSigmal1[2] = {0, 0};
    double m_dSigmal3[2] = {0, 0};
    double m_dSigmal4[3][2] = {};
    double m_dSigmal5[3][2] = {};
    double m_dSigmal[3][2] = {};

private:
    double GetAlfaEs(int stage, int barGroup, int withLayers, double t) const;

    const CBeamYYLData& Input() const;
    bool HasTopGroup() const;
    int LayerCount() const;
    int LayersAt(int stage, int withLayers) const;
    double HeightWith(int layers) const;
    double StageRatio(int stage) const;
    int TensionSide(int stage) const;
    int PrecastStage() const;
    // With layers the steel ratios and σl5 work on the precast section.
    int SigmapcLayers() const;
    // Transformed steel of the groups counted with `layers` layers: Σ(α−1)A
    // and Σ(α−1)A·d (d from the bottom fibre).
    void SteelTerms(int stage, int layers, int withLayers, double t, double& area, double& moment) const;
    double BarHeight(int barGroup) const;
    double TendonHeight(int group) const;
    void StageLosses(int stage);
    double TotalLoss(int group, double sum) const;
    // n tendons of diameter d.
    static double TendonArea(int n, double d);
};
