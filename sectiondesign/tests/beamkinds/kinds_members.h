/*
 * Builds the input records of beam, slab and pile cap members that callers change and hand to the
 * section design. Every function returns a fresh CLiangJMData by value, so a caller may alter
 * fields without disturbing another. Fields not assigned here keep what CLiangJMData starts with.
 * CrackReviewBeam is a changed CrackBeam, so an edit to the latter reaches both.
 */
#pragma once
// The members of the kind tests and the review tool: a slab, a deep beam,
// a pile cap and the crack-width beam (b 300, h 600, as 40, cover 30,
// crack moment 200 kN·m, α3 1.5).

#include <sectiondesign/liang_jm_data.h>

namespace kinds_members {

inline CLiangJMData Slab() {
    CLiangJMData d;
    d.m_strCaption = "B-1";
    d.m_nKind = 2;
    d.m_nShape = 0;
    d.m_fb = 1000;
    d.m_fh = 150;
    d.m_dAs[0] = d.m_dAs[1] = 30;
    d.m_nConGrade = 30;
    d.m_nZJGrade[0] = d.m_nZJGrade[1] = 3;
    d.m_nZJD[0] = d.m_nZJD[1] = 8;
    d.m_nGJGrade = 1;
    d.m_nPJMode = 1;
    d.m_bCrackBack = 0;
    d.m_bCrack = 0;
    d.m_fM = 20;
    d.m_fV = 40;
    d.m_fT = 0;
    return d;
}

inline CLiangJMData DeepBeam() {
    CLiangJMData d;
    d.m_strCaption = "SL-1";
    d.m_nKind = 0;
    // Kind 0 is shared with the ordinary beam of CrackBeam; this type value is what sets the deep
    // beam apart.
    d.m_nBeamType = 1;
    d.m_nShape = 0;
    d.m_fb = 300;
    d.m_fh = 1800;
    // The span is in metres while b and h are in millimetres: 6000 / 1800 gives a span to depth
    // ratio of 3.33.
    d.m_fSpan = 6.0f;
    d.m_nPosition = 1;
    d.m_nLoadForm = 0;
    // Read as two bars of 14 mm every 100 mm: 2·π·14²/4 / 100 = 3.0788 mm² per mm.
    d.m_strAsv = "D14@100";
    d.m_dAs[0] = d.m_dAs[1] = 80;
    d.m_nConGrade = 30;
    d.m_nZJGrade[0] = d.m_nZJGrade[1] = 3;
    d.m_nZJD[0] = d.m_nZJD[1] = 25;
    d.m_nGJGrade = 1;
    d.m_nGJLegs = 2;
    d.m_nGJD[1] = 10;
    d.m_nPJMode = 1;
    d.m_bCrackBack = 0;
    d.m_bCrack = 0;
    d.m_fM = 1800;
    d.m_fV = 900;
    d.m_fT = 0;
    return d;
}

inline CLiangJMData PileCap() {
    CLiangJMData d;
    d.m_strCaption = "ZM-1";
    d.m_nKind = 4;
    d.m_nShape = 0;
    d.m_fb = 1200;
    d.m_fh = 1000;
    d.m_dAs[0] = d.m_dAs[1] = 70;
    d.m_nConGrade = 30;
    d.m_nZJGrade[0] = d.m_nZJGrade[1] = 3;
    d.m_nZJD[0] = d.m_nZJD[1] = 22;
    d.m_nGJGrade = 1;
    d.m_nPJMode = 1;
    d.m_bCrackBack = 0;
    d.m_bCrack = 0;
    d.m_fM = 900;
    d.m_fV = 0;
    d.m_fT = 0;
    return d;
}

inline CLiangJMData CrackBeam() {
    CLiangJMData d;
    d.m_nKind = 0;
    d.m_nBeamType = 0;
    d.m_nShape = 0;
    d.m_fb = 300;
    d.m_fh = 600;
    d.m_dAs[0] = d.m_dAs[1] = 40;
    d.m_dCover[0] = d.m_dCover[1] = 30;
    d.m_nConGrade = 30;
    d.m_nZJGrade[0] = d.m_nZJGrade[1] = 2;
    d.m_nZJD[0] = 25;
    d.m_nZJD[1] = 18;
    d.m_nGJGrade = 1;
    d.m_nGJLegs = 2;
    d.m_nGJD[1] = 8;
    d.m_nPJMode = 1;
    // The width is checked here but not designed for; CrackReviewBeam turns on the second flag as
    // well.
    d.m_bCrack = 1;
    d.m_bCrackBack = 0;
    d.m_fM = 250;
    d.m_fV = 100;
    d.m_fT = 0;
    d.m_fMq = 200;
    d.m_fWlim = 0.2f;
    d.m_fAlpha1 = 1;
    d.m_fAlpha2 = 1;
    d.m_dAlpha3 = 1.5;
    return d;
}

// The crack-width beam of the review tool: designed with the crack
// back-calculation.
inline CLiangJMData CrackReviewBeam() {
    CLiangJMData d = CrackBeam();
    d.m_strCaption = "L-C";
    d.m_bCrackBack = 1;
    return d;
}

}  // namespace kinds_members
