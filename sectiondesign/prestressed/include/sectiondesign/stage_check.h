#pragma once
// CBeamYYLStageCheck: what the document and the prompt of a prestressed
// member report, gathered stage by stage and side by side from the result
// after the prestressed design steps. Staged members (composite beams and
// slabs) report a construction stage (the precast section, index 0) and a
// service stage (the composite section, index 1); every other member one
// set of values (index 0). Forces kN, moments kN·m, stresses N/mm², mm,
// mm² (stirrups mm²/m).

#include <string>
#include <vector>

#include "sectiondesign_export.h"

class CLiangJMResult;
class CRTF;
class CYYLGuJinCalc;

// One crack-resistance check of one stage and side.
struct CYYLKangLieItem {
    double m_dGamma = 0;
    int m_nSide = 0;   // 1 bottom (下侧), 0 top (上侧)
    int m_nStage = 0;  // 1 construction or single, 0 service
    double m_dftk = 0, m_dfck = 0;  // f′tk, f′ck
    double m_dNp0 = 0;   // after all losses
    double m_dSigmap0 = 0;
    double m_dep0 = 0;   // after all losses
    double m_dA0 = 0, m_dy0 = 0, m_dI0 = 0, m_dW0 = 0;      // at the checked fibre
    double m_dA01 = 0, m_dy01 = 0, m_dI01 = 0, m_dW01 = 0;  // of the precast section
    double m_dSigmack = 0;
    double m_dSigmapc = 0;  // at the checked fibre after all losses
    double m_dSigmacc = 0;  // construction stage: compression of the top
    double m_dSigmact = 0;  // construction stage: tension at the checked fibre
    double m_dSigmacq = 0;
    int m_bOk = 0;
};

// One crack-width check of top bars.
struct CYYLLieFengItem {
    int m_nD = 0;
    double m_dAs = 0;
    double m_dfyk = 0;
    int m_nStage = 0;  // 1 construction, 0 service or single
    std::string m_strPos = "上部";
    double m_dSigmas = 0, m_dRhote = 0, m_dAte = 0, m_dW = 0;
    int m_bWidthOk = 0;
    int m_bStressOk = 0;
};

// One fibre of the inclined-section check.
struct CYYLXJMItem {
    double m_dyi = 0, m_dyc = 0;
    double m_dSigmapc = 0, m_dS0 = 0;
    double m_dSigmax = 0, m_dSigmay = 0, m_dTao = 0;
    double m_dSigmatp = 0, m_dSigmacp = 0;
    double m_dftk = 0, m_dfck = 0;
    int m_bOk = 1;
};

class SECTIONDESIGN_EXPORT CBeamYYLStageCheck {
public:
    CBeamYYLStageCheck() = default;
    CBeamYYLStageCheck(const CBeamYYLStageCheck&) = default;
    CBeamYYLStageCheck& operator=(const CBeamYYLStageCheck&) = default;
    virtual ~CBeamYYLStageCheck() = default;

    // Fills the record from the result (the member data it is attached to)
    // and the stirrup calculator. Every fill starts from a fresh record but
    // for the two top-tension flags the caller set.
    void FormStageCheck(CLiangJMResult* result, const CYYLGuJinCalc& stirrups);

    // The document sections 2 to 7 and the prompt lines; section numbers
    // are texts; the stirrup blocks take a stage (0 precast, 1 composite).
    int CreatJSS_Stage(CRTF& rtf);
    int JSS_Jian(CRTF& rtf, const std::string& number);
    int JSS_GuJin_JieDuan(CRTF& rtf, int stage);
    int JSS_GuJin(CRTF& rtf);
    int JSS_SunShi(CRTF& rtf, const std::string& number);
    int JSS_ChengZai(CRTF& rtf, const std::string& number);
    int JSS_KangLie(CRTF& rtf, const std::string& number);
    int JSS_LieFeng(CRTF& rtf, const std::string& number);
    int JSS_XieLa(CRTF& rtf, const std::string& number);
    int CreatePrompt_Stage(CRTF& rtf);

    // Verdicts as the document forms them.
    bool TopCompressionHolds(const CYYLKangLieItem& item) const;
    bool TopTensionHolds(const CYYLKangLieItem& item) const;
    bool BottomHolds(const CYYLKangLieItem& item) const;
    bool QuasiPermanentHolds(const CYYLKangLieItem& item) const;
    bool WidthHolds(const CYYLLieFengItem& item) const;
    // Verdicts as the prompt reports them (stage 0 construction or single,
    // 1 service).
    bool PromptCrackResistance(int stage) const;
    bool PromptCrackWidth(int stage) const;
    bool PromptInclined() const;

    int m_bSingle = 0;
    int m_bTopTensionC = 0;  // construction stage: top in tension
    int m_bTopTensionS = 0;  // service stage: top in tension
    int m_bCrackAllowed = 0;
    double m_dV1G = 0, m_dV2G = 0, m_dV1Q = 0, m_dV2Q = 0;
    double m_dV = 0;
    double m_dGammaD = 0;
    double m_dBetah[2] = {0, 0};
    double m_dft[2] = {0, 0};
    double m_dfy = 0;
    double m_dfyv = 0;
    double m_db[2] = {0, 0};
    double m_dh[2] = {0, 0};
    double m_dAlphas = 0;
    int m_bAsb = 0;
    double m_dRhoSvMin = 0;
    double m_dAsvMin[2] = {0, 0};
    double m_dVlim[2] = {0, 0};
    double m_dAsb = 0;
    double m_dAsvPrecast = 0;
    double m_dAsvComposite = 0;
    double m_dSectionOk[2] = {0, 1};  // the composite section starts adequate
    double m_dh0[2] = {0, 0};
    double m_dAsv2 = 0;
    double m_dAsv3 = 0;
    double m_dAsvSingle = 0;
    double m_dSigmacon[2] = {0, 0};
    double m_dLoss[2][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}};  // σl1..σl4 per side
    double m_dAp = 0, m_dAp1 = 0;
    double m_dAs = 0, m_dAs1 = 0;
    double m_dep0[2] = {0, 0};           // construction, service
    double m_dSigmap0[2][2] = {{0, 0}, {0, 0}};  // [stage][side]
    double m_dyp[2][2] = {{0, 0}, {0, 0}};
    double m_dRho[2][2] = {{0, 0}, {0, 0}};
    double m_dSigmapcC[2] = {0, 0};      // construction, by side
    double m_dSigmapcS = 0;              // service, bottom tendons
    double m_dfcu[2] = {0, 0};
    double m_dAlphac = 0;
    double m_dfc[2] = {0, 0};
    double m_dA = 0;                     // 25 post-tensioned, 45 pre-tensioned
    double m_dSigmal5C[2] = {0, 0};
    double m_dSigmal5S = 0;
    double m_dTotalLossC[2] = {0, 0};
    double m_dTotalLossS = 0;
    double m_dM[2] = {0, 0};
    double m_dMu[2] = {0, 0};
    double m_dKsi[2] = {0, 0};
    double m_dKsib[2] = {0, 0};
    int m_bMuOk[2] = {0, 0};
    int m_bKsiOk[2] = {0, 0};
    double m_dNp0[2] = {0, 0};
    double m_dNp0Stirrup[2] = {0, 0};
    int m_nCrackGrade = 0;
    double m_dM1Gk = 0, m_dM1Qk = 0;
    double m_dMk = 0;
    double m_dMq = 0;
    double m_dM2Gk = 0, m_dM2Qk = 0, m_dM2Qq = 0;
    double m_dAlphact = 0;
    std::vector<CYYLKangLieItem> m_KangLie;
    double m_dAlpha3[2] = {0, 0};
    double m_dWlim = 0;
    std::vector<CYYLLieFengItem> m_LieFeng;
    double m_dVk = 0;
    double m_dep01 = 0;
    double m_dA01 = 0, m_dyc1 = 0, m_dI01 = 0, m_dW01 = 0;
    double m_dI0 = 0;
    double m_dbXJM = 0;
    std::vector<CYYLXJMItem> m_XJM;
};
