// The member files of the review tool, written by the data object: a fresh
// write must give the committed bytes (QB_REGEN_FIXTURES=1 rewrites them).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sectiondesign/liang_jm_data.h>
#include <winport/text_file.h>

#include "support/golden.h"
#include "qbtest/scratch_folder.h"

namespace review_fixture_test {

// Starts from a default object, so any field not named here goes on with the default of
// CLiangJMData. Both fixtures build on it; a change here touches both files.
CLiangJMData CommonBeam() {
    CLiangJMData d;
    d.m_nKind = 0;
    d.m_nBeamType = 0;
    d.m_fb = 300;
    d.m_fh = 700;
    d.m_dAs[0] = d.m_dAs[1] = 45;
    d.m_nConGrade = 30;
    d.m_nZJGrade[0] = d.m_nZJGrade[1] = 3;
    d.m_nZJD[0] = 25;
    d.m_nZJD[1] = 20;
    d.m_nGJGrade = 1;
    d.m_nGJLegs = 2;
    d.m_nGJD[1] = 10;
    d.m_nPJMode = 1;
    d.m_bCrackBack = 0;
    d.m_bCrack = 0;
    return d;
}

CLiangJMData TBeam() {
    CLiangJMData d = CommonBeam();
    d.m_nShape = 2;
    d.m_fbf1 = 800;
    d.m_fhf1 = 120;
    d.m_fdh1 = 0;
    d.m_fM = 420;
    d.m_fV = 260;
    d.m_fT = 18;
    return d;
}

CLiangJMData LedgerBeam() {
    CLiangJMData d = CommonBeam();
    d.m_nShape = 4;
    d.m_fbf1 = 600;
    d.m_fhf1 = 150;
    d.m_fdh1 = 0;
    d.m_fbf2 = 400;
    d.m_fhf2 = 200;
    d.m_fM = 520;
    d.m_fV = 300;
    return d;
}

// The ASSERT lines leave only this helper, so a failure in one member file does not keep the next
// one from being checked.
void CheckFixture(CLiangJMData data, const std::string& name) {
    const std::string fixture = std::string(SECTIONDESIGN_FIXTURES) + "/beamdriver/" + name;
    // Lives to the end of the function, since the file is read back from the folder after it has
    // been written.
    const qbtest::ScratchFolder scratch("sd_review");
    const std::string fresh = scratch.File(name);
    ASSERT_EQ(data.SaveData(fresh), 1);
    std::string written;
    // Read as raw bytes because the comparison is byte for byte.
    ASSERT_TRUE(winport::ReadFileBytes(fresh, written));
    sdtest::CompareOrRegen(written, fixture);
}

TEST(SdDriverReview, MemberFilesAreCurrent) {
    CheckFixture(TBeam(), "t_beam.dat");
    CheckFixture(LedgerBeam(), "ledger_beam.dat");
}

}  // namespace review_fixture_test
