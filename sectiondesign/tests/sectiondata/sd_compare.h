/*
 * Turns a comparison of two records into one non-fatal check per field, so a single run reports
 * all the fields that differ. A macro passes the field's text and both values to an overloaded
 * function, whose overload is picked by the field's type; arrays unfold into checks of their
 * elements. The functions for the grades and the member data are layered on this, the member
 * comparison ending with the grades. The prestress record has its own function, which callers use
 * separately.
 */
#pragma once
// Field-by-field comparison of section records, each mismatch named.

#include <string>

#include <gtest/gtest.h>

#include <sectiondesign/liang_jm_data.h>

namespace sdtest {

inline void Same(const char* name, int a, int b) { EXPECT_EQ(a, b) << name; }
// Allows a distance of four float steps, which absorbs rounding from text to number. Float fields
// need their own overload: as doubles they would be held to the much finer double steps.
inline void Same(const char* name, float a, float b) { EXPECT_FLOAT_EQ(a, b) << name; }
inline void Same(const char* name, double a, double b) { EXPECT_DOUBLE_EQ(a, b) << name; }
inline void Same(const char* name, const std::string& a, const std::string& b) { EXPECT_EQ(a, b) << name; }
// Both arrays must have the same length or the call does not compile. It stands below the scalar
// overloads because calls on built-in types find only functions declared before the template. A
// difference in the third cover is reported as m_dCover[2].
template <class T, std::size_t N>
void Same(const char* name, const T (&a)[N], const T (&b)[N]) {
    // The temporary string lives until the full expression ends, so the pointer stays valid during
    // the call.
    for (std::size_t i = 0; i < N; ++i) Same((std::string(name) + "[" + std::to_string(i) + "]").c_str(), a[i], b[i]);
}

// Works only inside a function whose parameters are called actual and expected. Nested names go
// through as they stand, so a mismatch can read m_Asb.m_nGrade.
#define SD_SAME(field) ::sdtest::Same(#field, actual.field, expected.field)

inline void SameCon(const char* name, const Con_Prop& actual, const Con_Prop& expected) {
    // The field names alone would not say which record they belong to; the trace adds the caller's
    // name for it.
    SCOPED_TRACE(name);
    SD_SAME(fcuk), SD_SAME(fc), SD_SAME(fcm), SD_SAME(ft), SD_SAME(fck), SD_SAME(fcmk), SD_SAME(ftk);
    SD_SAME(Ec), SD_SAME(Ecc), SD_SAME(Vc), SD_SAME(at);
}

inline void SameRein(const char* name, const Rein_Prop& actual, const Rein_Prop& expected) {
    SCOPED_TRACE(name);
    SD_SAME(n), SD_SAME(fy), SD_SAME(fy1), SD_SAME(fyk), SD_SAME(Es);
}

// Compares the three concrete and four bar slots whatever the counts say. With m_nConNum at 1,
// slots 1 and 2 must still match, so stray writes past the count are caught.
inline void ExpectSameCustom(const CCustomJMData& actual, const CCustomJMData& expected) {
    SD_SAME(m_bCustomCon), SD_SAME(m_bCustomZJ), SD_SAME(m_bCustomGJ);
    for (int i = 0; i < 3; ++i) {
        SD_SAME(m_strConName[i]);
        SameCon("concrete slot", actual.m_ConProp[i], expected.m_ConProp[i]);
    }
    for (int i = 0; i < 4; ++i) {
        SD_SAME(m_strZJName[i]);
        SameRein("bar slot", actual.m_ZJProp[i], expected.m_ZJProp[i]);
    }
    SD_SAME(m_strGJName);
    SameRein("stirrup slot", actual.m_GJProp, expected.m_GJProp);
    SD_SAME(m_nConNum), SD_SAME(m_nZJNum);
}

// Leaves out m_strLoadFault and m_bLoadNewer, which report on a load and are not input values.
inline void ExpectSamePrestress(const CBeamYYLData& actual, const CBeamYYLData& expected) {
    SD_SAME(m_nMethod), SD_SAME(m_nSteelKind), SD_SAME(m_nClass), SD_SAME(m_dAnchorDeform), SD_SAME(m_dAnchorDist);
    SD_SAME(m_dDeltaT), SD_SAME(m_bOverTension), SD_SAME(m_dOverTensionFactor), SD_SAME(m_nRelaxType);
    SD_SAME(m_bTimeLoss), SD_SAME(m_dPhi), SD_SAME(m_dEpsCs), SD_SAME(m_nEnvKind), SD_SAME(m_nCrackGrade);
    SD_SAME(m_dAlphaCt), SD_SAME(m_bTotalLossGiven);
    SD_SAME(m_bCrackAllowed), SD_SAME(m_dSigmaY), SD_SAME(m_dVk), SD_SAME(m_dap), SD_SAME(m_dAp), SD_SAME(m_dAs);
    SD_SAME(m_dMk), SD_SAME(m_dM2Qk), SD_SAME(m_dConCoef), SD_SAME(m_dTotalLoss), SD_SAME(m_dMinLoss);
    SD_SAME(m_nDMin), SD_SAME(m_nD), SD_SAME(m_nNum), SD_SAME(m_dStageRatio), SD_SAME(m_dRelaxFactor);
    SD_SAME(m_dShrinkFactor);
}

// Every field the member data file stores, and the user-defined grades.
inline void ExpectSameStored(const CLiangJMData& actual, const CLiangJMData& expected) {
    // The attached prestress record is not looked at, only the m_bYYL flag; a test that needs the
    // record checks it itself.
    SD_SAME(m_bShear), SD_SAME(m_bCrack), SD_SAME(m_bTorsion), SD_SAME(m_bFlexure);
    SD_SAME(m_nKind), SD_SAME(m_nBeamType), SD_SAME(m_nSlabType), SD_SAME(m_nShape);
    SD_SAME(m_nOptionA), SD_SAME(m_nOptionB), SD_SAME(m_nPJMode), SD_SAME(m_nPosition);
    SD_SAME(m_fZeta), SD_SAME(m_fReserved1), SD_SAME(m_fWlim), SD_SAME(m_fReserved2);
    SD_SAME(m_nGJGrade), SD_SAME(m_nConGrade), SD_SAME(m_bSingleM), SD_SAME(m_nOptionC), SD_SAME(m_nOptionD);
    SD_SAME(m_fM), SD_SAME(m_fM1), SD_SAME(m_fV), SD_SAME(m_fT), SD_SAME(m_fMq), SD_SAME(m_fMk1);
    SD_SAME(m_fb), SD_SAME(m_fh), SD_SAME(m_fbf2), SD_SAME(m_fhf2), SD_SAME(m_fbf1);
    SD_SAME(m_fhf1), SD_SAME(m_fdh1), SD_SAME(m_fbf), SD_SAME(m_fhf), SD_SAME(m_fdh);
    SD_SAME(m_nGJD), SD_SAME(m_nGJS), SD_SAME(m_strAsv), SD_SAME(m_fSpan), SD_SAME(m_fAsFactor);
    SD_SAME(m_nLoadForm), SD_SAME(m_fLambda), SD_SAME(m_fM1c), SD_SAME(m_fMq2);
    SD_SAME(m_fRhoMinC), SD_SAME(m_nGJLegs), SD_SAME(m_fAlpha1), SD_SAME(m_fAlpha2), SD_SAME(m_dAlpha3);
    SD_SAME(m_dAlpha3C), SD_SAME(m_bYYL), SD_SAME(m_bCrossBeam), SD_SAME(m_bCrackBack);
    SD_SAME(m_dAs), SD_SAME(m_dCover), SD_SAME(m_nZJGrade), SD_SAME(m_nZJDMin), SD_SAME(m_nZJD);
    SD_SAME(m_nZJDMax), SD_SAME(m_nZJNum), SD_SAME(m_nConGrades), SD_SAME(m_dLayerB), SD_SAME(m_dLayerH);
    SD_SAME(m_dM1G), SD_SAME(m_dV1G), SD_SAME(m_dT1G), SD_SAME(m_dM1Q), SD_SAME(m_dV1Q), SD_SAME(m_dT1Q);
    SD_SAME(m_dM1Gk), SD_SAME(m_dM1Qk), SD_SAME(m_dM2G), SD_SAME(m_dV2G), SD_SAME(m_dT2G), SD_SAME(m_dM2Q);
    SD_SAME(m_dV2Q), SD_SAME(m_dT2Q), SD_SAME(m_dM2Gk), SD_SAME(m_dM2Qq);
    // Compared member by member, since no overload takes the m_Asb record as a whole.
    SD_SAME(m_bAsb), SD_SAME(m_Asb.m_nGrade), SD_SAME(m_Asb.m_nNum), SD_SAME(m_Asb.m_nD), SD_SAME(m_Asb.m_dAngle);
    SD_SAME(m_Asb.m_dFactor);
    ExpectSameCustom(actual.m_CustomRC, expected.m_CustomRC);
}

#undef SD_SAME

}  // namespace sdtest
