/*
 * Gives the section-data tests their input and their way in and out of the data classes. Saves and
 * loads run through memory streams, so most tests need no disk; byte-exact file access and a
 * temporary folder serve the rest. The golden builders return filled objects by value, the member
 * object taking in the golden grades, while the golden prestress record is built on its own. The
 * functions are inline because several test sources include the header.
 */
#pragma once
// Helpers of the section-data tests: fixtures, memory files, a scratch
// folder and the fully specified objects of the golden file.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <calcframe/text_file.h>
#include <sectiondesign/liang_jm_data.h>

namespace sdtest {

// SECTIONDESIGN_FIXTURES has to come from the build as a string. The path is only put together;
// whether the file exists is not checked.
inline std::string FixturePath(const std::string& name) {
    return std::string(SECTIONDESIGN_FIXTURES) + "/liangjm/" + name;
}

inline std::string ReadBytes(const std::string& path) {
    // Binary mode keeps CR LF line ends as they are. A file that cannot be opened gives an empty
    // string, not an error.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    // Replaces the content of an existing file. The temporary stream closes at the end of the
    // statement, so the bytes are written out before the function returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

// The data part as the open-file SaveData writes it.
inline std::string SaveToBytes(CLiangJMData& data, int* result = nullptr) {
    auto f = calcframe::TextFile::ToMemory();
    const int rc = data.SaveData(f.get());
    // The bytes are returned whatever the code is; a caller that cares about failure passes a
    // pointer to get it.
    if (result) *result = rc;
    return f->Bytes();
}

// Takes the bytes by value so that they can be moved into the stream. The stream ends with the
// call, so only the return code and the filled object come back.
inline int LoadFromBytes(CLiangJMData& data, std::string bytes) {
    auto f = calcframe::TextFile::FromBytes(std::move(bytes));
    return data.LoadData(f.get());
}

// A private folder, removed with its content.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sd_test_XXXXXX").string();
        // mkdtemp replaces the six X in place, hence the writable buffer, and creates the folder
        // under the resulting unique name. On failure it returns null and the path stays empty.
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~ScratchFolder() {
        std::error_code ec;
        // An empty path means no folder was made. The overload with an error code reports a failed
        // removal without throwing, which matters in a destructor.
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // Only builds the path; the file is neither created nor looked for.
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline Con_Prop MakeCon(int fcuk, float fc, float fcm, float ft, float fck, float fcmk, float ftk, float Ec,
                        float Ecc) {
    // Filled by position, so the arguments follow the member order of Con_Prop. As nearly all are
    // floats, a changed order would still compile and put values in the wrong members. The last
    // two members are the same for all test records.
    return Con_Prop{fcuk, fc, fcm, ft, fck, fcmk, ftk, Ec, Ecc, 0.2f, 0.00001f};
}

// Also filled by position: fyk comes after fy and fy1 here, while the grade table and the rows of
// the prestress test put it first.
inline Rein_Prop MakeRein(int n, float fy, float fy1, float fyk, float Es) { return Rein_Prop{n, fy, fy1, fyk, Es}; }

// The user-defined grades of the golden file (no material-table values).
inline CCustomJMData GoldenCustom() {
    // Names and properties are filled in all slots, but the use switches are set only for slot 0
    // and the stirrup. A save that dropped the slots switched off would therefore show. The two
    // counts stay at their defaults.
    CCustomJMData c;
    c.m_bCustomCon[0] = 1;
    c.m_strConName[0] = "自定义";
    c.m_ConProp[0] = MakeCon(30, 14.3f, 15.5f, 1.43f, 20.1f, 21.5f, 2.01f, 30000, 12000);
    c.m_strConName[1] = "C35现浇";
    c.m_ConProp[1] = MakeCon(35, 16.7f, 16.5f, 1.57f, 23.4f, 23.5f, 2.2f, 31500, 12600);
    c.m_strConName[2] = "自定义";
    c.m_ConProp[2] = MakeCon(25, 11.9f, 11.9f, 1.27f, 16.7f, 16.7f, 1.78f, 28000, 11200);
    c.m_bCustomZJ[0] = 1;
    c.m_strZJName[0] = "HRB400E";
    c.m_ZJProp[0] = MakeRein(3, 360, 360, 400, 200000);
    // A comma inside a name, to be kept as part of it.
    c.m_strZJName[1] = "a,b";
    for (int i = 1; i < 4; ++i) c.m_ZJProp[i] = MakeRein(2, 300, 300, 335, 200000);
    c.m_strZJName[2] = c.m_strZJName[3] = "自定义";
    c.m_bCustomGJ = 1;
    c.m_strGJName = "HPB300";
    c.m_GJProp = MakeRein(1, 270, 270, 300, 210000);
    return c;
}

// The prestress record of the golden file (steel kind 4).
inline CBeamYYLData GoldenPrestress() {
    // Paired entries differ from each other, such as 980 and 560 in m_dAp, so that exchanged slots
    // or fields are noticed.
    CBeamYYLData p;
    p.m_nMethod = 1;
    p.m_nSteelKind = 4;
    p.m_nClass = 0;
    p.m_dAnchorDeform = 5;
    p.m_dAnchorDist = 12.5;
    p.m_dDeltaT = 20;
    p.m_bOverTension = 1;
    p.m_dOverTensionFactor = 0.9;
    p.m_nRelaxType = 1;
    p.m_bTimeLoss = 0;
    p.m_dPhi = 2.0;
    p.m_dEpsCs = 0.00025;
    p.m_nEnvKind = 1;
    p.m_nCrackGrade = 1;
    p.m_dAlphaCt = 0.5;
    p.m_bTotalLossGiven = 0;
    p.m_bCrackAllowed = 1;
    p.m_dSigmaY = 1.25;
    p.m_dVk = 350;
    const double as[4] = {100, 200, 300, 400};
    // The copy length comes from the source, so the target array must hold at least as many
    // values.
    std::copy(std::begin(as), std::end(as), p.m_dAs);
    p.m_dap[0] = 70, p.m_dAp[0] = 980;
    p.m_dap[1] = 80, p.m_dAp[1] = 560;
    p.m_dMk = 900;
    p.m_dM2Qk = 450;
    p.m_dConCoef[0] = 0.75, p.m_dTotalLoss[0] = 220, p.m_dMinLoss[0] = 110;
    p.m_nDMin[0] = 9, p.m_nD[0] = 15, p.m_nNum[0] = 6;
    p.m_dConCoef[1] = 0.7, p.m_dTotalLoss[1] = 200, p.m_dMinLoss[1] = 100;
    p.m_nDMin[1] = 8, p.m_nD[1] = 12, p.m_nNum[1] = 4;
    const double relax[3] = {1.0, 0.95, 0.9}, shrink[3] = {0.9, 0.85, 0.8}, ratio[3] = {1.0, 0.8, 0.75};
    std::copy(std::begin(relax), std::end(relax), p.m_dRelaxFactor);
    std::copy(std::begin(shrink), std::end(shrink), p.m_dShrinkFactor);
    std::copy(std::begin(ratio), std::end(ratio), p.m_dStageRatio);
    return p;
}

// The golden object: every stored field set to a value of its own. The
// prestress record is attached by the caller.
inline CLiangJMData GoldenData() {
    // Many values carry fractions, such as 1250.5 and 300.25, so that a writer rounding to whole
    // numbers would be caught.
    CLiangJMData d;
    d.m_bShear = 1, d.m_bCrack = 1, d.m_bTorsion = 0, d.m_bFlexure = 1;
    d.m_nKind = 1, d.m_nBeamType = 0, d.m_nSlabType = 0, d.m_nShape = 2;
    d.m_nOptionA = 0, d.m_nOptionB = 0, d.m_nPJMode = 0, d.m_nPosition = 1;
    d.m_fZeta = 1.5f, d.m_fReserved1 = 3.0f, d.m_fWlim = 0.3f;
    const double cover[4] = {35, 40, 45, 30}, as[4] = {45, 50, 55, 40};
    std::copy(std::begin(cover), std::end(cover), d.m_dCover);
    std::copy(std::begin(as), std::end(as), d.m_dAs);
    d.m_fReserved2 = 3.0f;
    d.m_nGJGrade = 2, d.m_nConGrade = 30;
    d.m_bSingleM = 0, d.m_nOptionC = 0, d.m_nOptionD = 0;
    d.m_fM = 1250.5f, d.m_fM1 = 300.25f, d.m_fV = 800, d.m_fT = 12.5f;
    d.m_fMq = 42.86f, d.m_fMk1 = 55.5f;
    d.m_fb = 400, d.m_fh = 1200, d.m_fbf2 = 1200, d.m_fhf2 = 300, d.m_fbf1 = 1000;
    d.m_fhf1 = 150, d.m_fdh1 = 50, d.m_fbf = 1600, d.m_fhf = 300, d.m_fdh = 0;
    d.m_nGJD[0] = 8, d.m_nGJD[1] = 10, d.m_nGJD[2] = 12;
    d.m_nGJS[0] = 100, d.m_nGJS[1] = 150, d.m_nGJS[2] = 200;
    d.m_strAsv = "D12@150", d.m_fSpan = 7.5f, d.m_fAsFactor = 1.0f;
    d.m_nLoadForm = 1, d.m_fLambda = 2.5f;
    d.m_fM1c = 420.5f, d.m_fMq2 = 33.25f;
    d.m_fRhoMinC = 0.25f, d.m_nGJLegs = 4;
    d.m_fAlpha1 = 0.85f, d.m_fAlpha2 = 1.0f, d.m_dAlpha3 = 1.5, d.m_dAlpha3C = 1.2;
    d.SetCustomRC(GoldenCustom());
    d.m_bYYL = 1;
    d.m_bCrossBeam = 1, d.m_bCrackBack = 0;
    d.m_nConGrades[0] = 30, d.m_nConGrades[1] = 35, d.m_nConGrades[2] = 40;
    // One row per bar group: grade, smallest diameter, diameter, largest diameter, number. The
    // values are those the version tests expect from version 5 on.
    const int bars[4][5] = {{3, 12, 20, 28, 4}, {3, 10, 16, 25, 3}, {2, 12, 14, 20, 2}, {3, 14, 18, 22, 5}};
    for (int g = 0; g < 4; ++g) {
        d.m_nZJGrade[g] = bars[g][0], d.m_nZJDMin[g] = bars[g][1], d.m_nZJD[g] = bars[g][2];
        d.m_nZJDMax[g] = bars[g][3], d.m_nZJNum[g] = bars[g][4];
    }
    d.m_dLayerB[0] = 500, d.m_dLayerH[0] = 120, d.m_dLayerB[1] = 300, d.m_dLayerH[1] = 250;
    d.m_dM1G[0] = 100.5, d.m_dV1G[0] = 80, d.m_dM1Gk[0] = 90, d.m_dM1Q[0] = 60, d.m_dV1Q[0] = 40, d.m_dM1Qk[0] = 50;
    d.m_dM1G[1] = 20, d.m_dV1G[1] = 15, d.m_dM1Gk[1] = 18, d.m_dM1Q[1] = 10, d.m_dV1Q[1] = 8, d.m_dM1Qk[1] = 9;
    d.m_dM2G = 200, d.m_dV2G = 150, d.m_dM2Q = 650.5, d.m_dV2Q = 420, d.m_dM2Gk = 180, d.m_dM2Qq = 300.75;
    d.m_bAsb = 1;
    d.m_Asb.m_nGrade = 3, d.m_Asb.m_nNum = 4, d.m_Asb.m_nD = 22, d.m_Asb.m_dAngle = 45, d.m_Asb.m_dFactor = 0.8;
    return d;
}

}  // namespace sdtest
