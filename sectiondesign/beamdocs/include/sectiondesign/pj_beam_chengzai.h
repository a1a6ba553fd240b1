#pragma once
// The capacity check of given reinforcement by JTS 151-2011: flexural
// capacity Mu of rectangular and flanged sections (with the plain-concrete
// moment as lower bound) and shear capacity Vu, on the I-section beam rules.
// Warnings go into four texts that the message hooks hand out.
//
// Units inside: N, N·mm, mm, N/mm²; areas mm².

#include <string>

#include <sectiondesign/pj_beam_i.h>

#include "sectiondesign_export.h"

// The input of one check, filled by the design driver from the member and
// its bar selection. Tension and compression sides follow the sign of M.
struct ChengZaiInput {
    int nType = 1;  // 1 rectangle, 2 T (compression flange), 3 flanges both ways
    int b = 0, h = 0;
    int bfLa = 0, hfLa = 0;  // tension flange
    int bfYa = 0, hfYa = 0;  // compression flange
    int nConGrade = 30;
    int as = 0, as1 = 0;
    int nZJGradeLa = 2, nZJGradeYa = 2, nGJGrade = 1;
    int s = 0;        // stirrup spacing
    float As = 0, As1 = 0;
    float Asv = 0;    // all legs of one stirrup section
    int nKangZhen = 0;       // seismic grade 0..4
    int bKangZhenCheck = 0;  // capacities divided by γRE
    int nPosition = 1;       // 0 support, 1 mid-span
};

class SECTIONDESIGN_EXPORT PJ_BEAM_ChengZai_GangGong2011 : public PJ_BEAM_I_GangGong2011 {
public:
    enum Flag { kStirrups = 0, kUnder = 1, kOver = 2, kFourth = 3 };

    PJ_BEAM_ChengZai_GangGong2011();

    // Over-reinforced (or the fourth) notes, written in the failure colour.
    int if_CJCX() override;
    void Out_CJCX(calcframe::TextFile* f) override;
    // Under-reinforced and stirrup notes.
    int if_GZPJ() override;
    void Out_GZPJ(calcframe::TextFile* f) override;

    // Takes the input, reporting and replacing bad values; clears the notes.
    void Ini_ChengZai(const ChengZaiInput& in);
    void Bent_ChengZai_JX();
    void Bent_ChengZai_T();
    void Sheer_ChengZai();
    void Sheer_ChengZai_T();

    // Plasticity factor γm of the section (with its size factor).
    double Get_rm();
    // The gross section of a flanged check: area, centroid from the tension
    // edge, second moment.
    void GrossSection(double& area, double& y, double& inertia) const;

    ChengZaiInput m_In;
    double m_dMu = 0;  // N·mm
    double m_dVu = 0;  // N
    float m_fGammaRE[3] = {1, 1, 1};  // flexure, shear, a third
    int m_bFlag[4] = {0, 0, 0, 0};
    std::string m_strMsg[4];  // each at most kMsgBytes GBK bytes

private:
    double PlainMoment(double sectionModulus);
    bool UnderReinforced(double rho) const;
    void SetNote(int which, const std::string& text);
    // Flexure of the layered section with the compression zone depth x.
    double LayerMoment(double x) const;
};
