// Records of the plane beams and their loads: golden bytes, round trips,
// the shear-factor trailer and hostile files.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "beams/beam_builders.h"
#include "beams/beam_test_support.h"
#include "support/record_bytes.h"
#include "elemsolver/beam_h2d_fenbu_load.h"
#include "elemsolver/beam_h2d_jizhong_load.h"
#include "elemsolver/beam_h2d_unitydisp_load.h"
#include "elemsolver/beam_v2d_fenbu_load.h"
#include "elemsolver/beam_v2d_jizhong_load.h"
#include "elemsolver/beam_v2d_unitydisp_load.h"
#include "elemsolver/beam_v2d_wendu_load.h"
#include "elemsolver/ele_beam_h2d.h"
#include "elemsolver/ele_beam_v2d.h"

namespace {

using namespace femtest;

// Message state is reset before each test, because one test counts how often a message was raised
// and reports left by an earlier test would add to its count.
class FemBeamRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { calcframe::ResetMessageState(); }
};

// Gives the beam one load of each of its four classes, with distinct values inside each load so
// that two swapped fields show up in the bytes. The second argument of AddLoad is the load case,
// and the order of the calls is the order of the loads in FrameBeamBytes, so both functions must
// change together.
void FillFrameBeam(CEleBeamV2D& beam) {
    beam.m_nID = 7;
    beam.m_nNum = 3;
    beam.m_fArea = 0.25, beam.m_fInertia = 0.01, beam.m_fModulus = 3e7;
    beam.m_nNodeNum[0] = 4, beam.m_nNodeNum[1] = 9;
    beam.m_nRelease[1] = 1;
    // Differs from the default of 1.0, so reading it back shows that it came from the record.
    beam.m_fThermal = 1.2;
    auto& p = AddLoad<CBeamV2D_JiZhongLoad>(beam, 2);
    p.m_nID = 11, p.m_fN = 1, p.m_fP = -2, p.m_fM = 3, p.m_fPos = 0.5;
    auto& q = AddLoad<CBeamV2D_FenBuLoad>(beam, 1);
    q.m_fQ1 = 4, q.m_fQ2 = 5, q.m_fP1 = 6, q.m_fP2 = 7, q.m_fX1 = 0.25, q.m_fLength = 1.5;
    auto& d = AddLoad<CBeamV2D_UnityDispLoad>(beam, 3);
    d.m_nKind = 2, d.m_fPos = 0.75;
    auto& t = AddLoad<CBeamV2D_WenDuLoad>(beam, 4);
    t.m_fT1 = 8, t.m_fT2 = -9;
}

// Expected bytes written by hand, independent of the saving code. The thermal value stands after
// the loads, apart from the other beam values, and a load whose id was not set carries 0.
std::string FrameBeamBytes() {
    return Bytes()
        .i32(40).i32(7).i32(3)
        .f64(0.25).f64(0.01).f64(3e7)
        .i32(4).i32(9).i32(0).i32(1)
        .i32(4)
        .load(41, 11, 2).f64(1).f64(-2).f64(3).f64(0.5)
        .load(42, 0, 1).f64(4).f64(5).f64(6).f64(7).f64(0.25).f64(1.5)
        .load(43, 0, 3).f64(0.75).i32(2)
        .load(44, 0, 4).f64(8).f64(-9)
        .f64(1.2)
        .str();
}

// Leaves m_fShearFactor at 0, so the saved record must match GrillageBeamBytes with nothing after
// the last load.
void FillGrillageBeam(CEleBeamH2D& beam) {
    beam.m_nID = 5;
    beam.m_nNum = 2;
    beam.m_fTorsion = 0.03, beam.m_fInertia = 0.02, beam.m_fModulus = 3e7, beam.m_fShearModulus = 1.2e7;
    beam.m_fArea = 0.4;
    beam.m_nNodeNum[0] = 1, beam.m_nNodeNum[1] = 2;
    beam.m_nRelease[0] = 1;
    beam.m_fFoundWidth = 1.5, beam.m_fFoundModulus = 2e4, beam.m_fPoisson = 0.25;
    auto& p = AddLoad<CBeamH2D_JiZhongLoad>(beam, 1);
    p.m_fP = 1, p.m_fT = 2, p.m_fM = 3, p.m_fPos = 0.5;
    auto& q = AddLoad<CBeamH2D_FenBuLoad>(beam, 2);
    q.m_fQ1 = -4, q.m_fQ2 = -5, q.m_fX1 = 0, q.m_fLength = 2;
    auto& d = AddLoad<CBeamH2D_UnityDispLoad>(beam, 1);
    d.m_nKind = 1, d.m_fPos = 1.25;
}

// 3e7 stands twice although FillGrillageBeam sets one field to it; dropping the second slot would
// shift every later field by 8 bytes.
std::string GrillageBeamBytes() {
    return Bytes()
        .i32(50).i32(5).i32(2)
        .f64(0.03).f64(0.02).f64(3e7).f64(3e7).f64(1.2e7).f64(0.4)
        .i32(1).i32(2).i32(1).i32(0)
        .f64(1.5).f64(2e4).f64(0.25)
        .i32(3)
        .load(51, 0, 1).f64(1).f64(2).f64(3).f64(0.5)
        .load(52, 0, 2).f64(-4).f64(-5).f64(0).f64(2)
        .load(53, 0, 1).f64(1.25).i32(1)
        .str();
}

TEST_F(FemBeamRecordsTest, FrameBeamRecordIsByteExactAndReadsBack) {
    CEleBeamV2D beam;
    FillFrameBeam(beam);
    const std::string golden = FrameBeamBytes();
    // Saving is compared with the hand-made bytes first, because a writer and a reader sharing the
    // same mistake would still pass a plain round trip.
    EXPECT_EQ(Saved(beam), golden);
    CEleBeamV2D read;
    ASSERT_EQ(Loaded(read, golden), 1);
    EXPECT_EQ(Saved(read), golden);
    ASSERT_EQ(read.m_loads.size(), 4u);
    // The third load was written with tag 43; the cast shows that the reader built the class that
    // belongs to this tag.
    auto* d = dynamic_cast<CBeamV2D_UnityDispLoad*>(read.m_loads[2].get());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->m_nKind, 2);
    EXPECT_EQ(d->m_nCase, 3);
    EXPECT_EQ(read.m_fThermal, 1.2);
}

TEST_F(FemBeamRecordsTest, GrillageRecordKeepsTheShearFactorInATrailer) {
    CEleBeamH2D beam;
    FillGrillageBeam(beam);
    const std::string golden = GrillageBeamBytes();
    EXPECT_EQ(Saved(beam), golden);  // factor 0: the bytes without trailer
    CEleBeamH2D read;
    ASSERT_EQ(Loaded(read, golden), 1);
    EXPECT_EQ(Saved(read), golden);
    EXPECT_EQ(read.m_fShearFactor, 0.0);
    EXPECT_EQ(read.m_fPoisson, 0.25);

    beam.m_fShearFactor = 1.2;
    const std::string withTrailer = golden + Bytes().i32(-50).f64(1.2).str();
    EXPECT_EQ(Saved(beam), withTrailer);
    CEleBeamH2D again;
    ASSERT_EQ(Loaded(again, withTrailer), 1);
    EXPECT_EQ(again.m_fShearFactor, 1.2);
    EXPECT_EQ(Saved(again), withTrailer);
    // A trailer cut inside its factor is a short record.
    CEleBeamH2D cut;
    // The trailer has 12 bytes, so 9 are left: the whole tag -50 and 5 of the 8 bytes of the
    // factor. The tag has already announced a factor, so the reader must fail and not fall back to
    // 0.
    EXPECT_EQ(Loaded(cut, withTrailer.substr(0, withTrailer.size() - 3)), 0);
    // The next element's tag is no trailer: it stays unread.
    std::FILE* file = std::tmpfile();
    const std::string followed = golden + Bytes().i32(50).str();
    std::fwrite(followed.data(), 1, followed.size(), file);
    std::rewind(file);
    CEleBeamH2D first;
    // Telling whether a trailer follows means looking at the next tag. Finding 50 and not -50,
    // LoadData must leave the file where it was, or GetNextType would miss the next element.
    EXPECT_EQ(first.LoadData(file), 1);
    EXPECT_EQ(GetNextType(file), 50);
    std::fclose(file);
}

// Tag 51 belongs to a grillage load, so the frame beam refuses its third load and keeps the two
// already read. The message names the beam by m_nNum, here 3, and the load by its position counted
// from 1.
TEST_F(FemBeamRecordsTest, UnknownLoadTagStopsTheReadingWithAMessage) {
    const std::string bytes = Bytes()
                                  .i32(40).i32(0).i32(3)
                                  .f64(1).f64(1).f64(1)
                                  .i32(1).i32(2).i32(0).i32(0)
                                  .i32(3)
                                  .load(41, 0, 1).f64(0).f64(1).f64(0).f64(0.5)
                                  .load(44, 0, 1).f64(1).f64(2)
                                  .load(51, 0, 1).f64(0).f64(0).f64(0).f64(0)
                                  .f64(1.0)
                                  .str();
    CEleBeamV2D beam;
    EXPECT_EQ(Loaded(beam, bytes), 0);
    EXPECT_EQ(beam.m_loads.size(), 2u);
    EXPECT_EQ(CountMessages("读入第3号CEleBeamV2D的第3个荷载时类型错误 !"), 1);
    CEleBeamH2D grillage;
    std::string foreign = GrillageBeamBytes();
    // The last load takes 22 bytes: 8 for the position, 4 for the kind and 10 for its header,
    // which starts with the tag. The new tag 43 is valid for a frame beam but not here.
    foreign.replace(foreign.size() - 22, 4, Bytes().i32(43).str());  // the third load's tag
    EXPECT_EQ(Loaded(grillage, foreign), 0);
    EXPECT_EQ(grillage.m_loads.size(), 2u);
    EXPECT_EQ(CountMessages("读入第2号CEleBeamH2D的第3个荷载时类型错误 !"), 1);
}

TEST_F(FemBeamRecordsTest, TruncatedAndOversizedRecordsAreRefused) {
    for (const std::string& golden : {FrameBeamBytes(), GrillageBeamBytes()}) {
        const bool frame = golden == FrameBeamBytes();
        // Tries every shorter prefix, from the empty file to one missing byte, so cuts between
        // fields and inside them are both covered.
        for (std::size_t n = 0; n < golden.size(); ++n) {
            CEleBeamV2D v;
            CEleBeamH2D h;
            EXPECT_EQ(frame ? Loaded(v, golden.substr(0, n)) : Loaded(h, golden.substr(0, n)), 0) << n;
        }
        // A load count far beyond the bytes left.
        std::string huge = golden;
        // For the frame beam 12 bytes of tag, id and number, 24 of doubles and 16 of integers put
        // the count at byte 52; for the grillage beam it is at byte 100. A field added before the
        // count changes these sums.
        const std::size_t countAt = frame ? 12 + 24 + 16 : 12 + 48 + 16 + 24;
        huge.replace(countAt, 4, Bytes().i32(0x7fffffff).str());
        CEleBeamV2D v;
        CEleBeamH2D h;
        EXPECT_EQ(frame ? Loaded(v, huge) : Loaded(h, huge), 0);
        // Overwrites the same four bytes. A negative count must be an error and not pass as a beam
        // without loads.
        huge.replace(countAt, 4, Bytes().i32(-1).str());
        EXPECT_EQ(frame ? Loaded(v, huge) : Loaded(h, huge), 0);
    }
}

// Checks copy construction, assignment and then the defaults, among them load case 1, which a load
// has before a case is given to it.
TEST_F(FemBeamRecordsTest, CopiesKeepClassTagAndFields) {
    CBeamV2D_UnityDispLoad d;
    d.m_nID = 3, d.m_nCase = 2, d.m_nKind = 1, d.m_fPos = 0.4;
    const CBeamV2D_UnityDispLoad copy(d);
    EXPECT_EQ(copy.m_nType, 43);
    EXPECT_EQ(copy.m_nKind, 1);
    EXPECT_EQ(copy.m_fPos, 0.4);
    EXPECT_EQ(copy.m_nCase, 2);
    CBeamH2D_FenBuLoad q, assigned;
    q.m_fQ1 = 1, q.m_fQ2 = 2, q.m_fX1 = 3, q.m_fLength = 4, q.m_nID = 9;
    assigned = q;
    EXPECT_EQ(assigned.m_nType, 52);
    EXPECT_EQ(assigned.m_fLength, 4);
    EXPECT_EQ(assigned.m_nID, 9);
    CBeamV2D_FenBuLoad fresh;
    EXPECT_EQ(fresh.m_nType, 42);
    EXPECT_EQ(fresh.m_nCase, 1);
    EXPECT_EQ(fresh.m_fLength, 0.0);
    CEleBeamH2D grillage;
    EXPECT_EQ(grillage.m_fPoisson, 0.2);
    CEleBeamV2D frame;
    EXPECT_EQ(frame.m_fThermal, 1.0);
}

}  // namespace
