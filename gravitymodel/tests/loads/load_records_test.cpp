// Records of the load kinds: round trips through the base class, the older
// versions of each reader, and names cut at their byte limit.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <calcframe/text_file.h>
#include <winport/encoding.h>

#include "gm_test_support.h"
#include "gravitymodel/goujian_gravity.h"
#include "gravitymodel/mt_load_kinds.h"

namespace {

using calcframe::TextFile;
using namespace gravitymodel;

// Takes the load as CMTLoad, so what is tested is the record reached through a base reference. It
// checks with EXPECT rather than ASSERT because an ASSERT can't be used in a function that returns
// a value.
std::string SaveThroughBase(const CMTLoad& load) {
    auto f = TextFile::ToMemory();
    EXPECT_EQ(load.Save_Data(f.get()), 1);
    return f->Bytes();
}

// The literals in these tests are UTF-8 while the readers expect GBK bytes, so handwritten records
// are converted here. Bytes that came from Save_Data are GBK already and go to FromBytes directly.
std::unique_ptr<TextFile> Reader(const std::string& utf8) {
    return TextFile::FromBytes(winport::Utf8ToGbk(utf8).text);
}

// One row of the round-trip table. The std::function members hide the concrete type, so loads of
// different classes fit in one array; a lambda that returns a unique_ptr to a derived load
// converts to the base pointer.
struct RoundTrip {
    const char* kind;
    std::function<std::unique_ptr<CMTLoad>()> make;   // a filled load
    std::function<std::unique_ptr<CMTLoad>()> blank;  // a default one
    std::function<void(const CMTLoad&, const CMTLoad&)> same;
};

// A cast to a reference throws std::bad_cast on a mismatch, so a row that pairs the wrong kinds
// fails instead of comparing garbage.
template <class T>
const T& As(const CMTLoad& l) {
    return dynamic_cast<const T&>(l);
}

// Each row fills a load, saves it, reads the bytes into a default object and compares chosen
// fields. A new kind of load needs only a new row here.
TEST(GmLoadRecords, EveryKindRoundTripsThroughTheBase) {
    const RoundTrip cases[] = {
        {"concentrated",
         [] {
             auto l = std::make_unique<CMTLoadJiZhong>();
             // Fractions such as 1.5 and 125.25 are exact in binary and short in decimal, so the
             // text gives back the same double and EXPECT_EQ is enough.
             l->x = 1.5, l->y = -2, l->Angle = 240, l->Value = 125.25;
             return l;
         },
         [] { return std::make_unique<CMTLoadJiZhong>(); },
         [](const CMTLoad& a, const CMTLoad& b) {
             EXPECT_EQ(As<CMTLoadJiZhong>(a).Angle, As<CMTLoadJiZhong>(b).Angle);
             EXPECT_EQ(As<CMTLoadJiZhong>(a).Value, As<CMTLoadJiZhong>(b).Value);
             EXPECT_EQ(As<CMTLoadJiZhong>(a).y, As<CMTLoadJiZhong>(b).y);
         }},
        {"distributed",
         [] {
             auto l = std::make_unique<CMTLoadFenBu>();
             l->x1 = 1, l->y1 = 2, l->x2 = 3, l->y2 = 4, l->Angle = 300, l->q1 = 5, l->q2 = -6;
             return l;
         },
         [] { return std::make_unique<CMTLoadFenBu>(); },
         [](const CMTLoad& a, const CMTLoad& b) {
             const auto &p = As<CMTLoadFenBu>(a), &q = As<CMTLoadFenBu>(b);
             EXPECT_EQ(p.y1, q.y1);
             EXPECT_EQ(p.x2, q.x2);
             EXPECT_EQ(p.Angle, q.Angle);
             EXPECT_EQ(p.q2, q.q2);
         }},
        {"yard",
         [] {
             // Saved as CMTLoadDuiHuo but read back as CMTLoadFenBuShuXiang: the two classes have
             // to keep the same record layout, name included.
             auto l = std::make_unique<CMTLoadDuiHuo>();
             l->StartX = 2, l->Length = 30, l->q1 = 20, l->q2 = 30;
             return l;
         },
         [] { return std::make_unique<CMTLoadFenBuShuXiang>(); },
         [](const CMTLoad& a, const CMTLoad& b) {
             EXPECT_EQ(As<CMTLoadFenBuShuXiang>(a).Length, As<CMTLoadFenBuShuXiang>(b).Length);
             EXPECT_EQ(As<CMTLoadFenBuShuXiang>(a).q2, As<CMTLoadFenBuShuXiang>(b).q2);
         }},
        {"ship",
         [] {
             auto l = std::make_unique<CMTChuanBoHeZai>();
             // Gives 1.5, 2.5 up to 19.5. The values all differ because the record does not store
             // R in index order, and a swapped pair would otherwise go unnoticed.
             for (int i = 0; i < 19; ++i) l->R[i] = i + 1 + 0.5;
             return l;
         },
         [] { return std::make_unique<CMTChuanBoHeZai>(); },
         [](const CMTLoad& a, const CMTLoad& b) { EXPECT_EQ(As<CMTChuanBoHeZai>(a).R, As<CMTChuanBoHeZai>(b).R); }},
        {"wave",
         [] {
             auto l = std::make_unique<CMTBoLangLi>();
             // n is set by hand and has to agree with the size of both lists below it.
             l->Crest.n = 2;
             l->Crest.Elevations = {0, -10};
             l->Crest.Pressures = {10, 0};
             l->Trough.BasePressure = -3;
             l->Flag1 = 1, l->Flag2 = 1;
             return l;
         },
         [] { return std::make_unique<CMTBoLangLi>(); },
         [](const CMTLoad& a, const CMTLoad& b) {
             const auto &p = As<CMTBoLangLi>(a), &q = As<CMTBoLangLi>(b);
             EXPECT_EQ(p.Crest.Pressures, q.Crest.Pressures);
             EXPECT_EQ(p.Trough.BasePressure, q.Trough.BasePressure);
             EXPECT_EQ(q.Flag2, 1);
         }},
        {"crane",
         [] {
             auto l = std::make_unique<CMTMenJiLoad>();
             l->SpreadLength = 10.2, l->Count = 4, l->R2 = 12.5, l->RearRail = 1;
             // One element per array, at varied positions and with distinct values, so that an
             // array written in another's place or shifted by an index shows up.
             l->A[3] = 44, l->C[9] = 7.5, l->D[0] = -1;
             l->S3 = 0, l->E[2] = 3, l->F[9] = 9, l->G[4] = 2, l->H[5] = 0;
             // The comma is deliberate: a state name has to come back whole, which a
             // comma-separated field could not manage.
             l->StateNames[1] = "满载,作业";
             return l;
         },
         [] { return std::make_unique<CMTMenJiLoad>(); },
         [](const CMTLoad& a, const CMTLoad& b) {
             const auto &p = As<CMTMenJiLoad>(a), &q = As<CMTMenJiLoad>(b);
             EXPECT_EQ(p.SpreadLength, q.SpreadLength);
             EXPECT_EQ(p.Count, q.Count);
             EXPECT_EQ(p.A, q.A);
             EXPECT_EQ(p.C, q.C);
             EXPECT_EQ(p.D, q.D);
             EXPECT_EQ(p.E, q.E);
             EXPECT_EQ(p.F, q.F);
             EXPECT_EQ(p.G, q.G);
             EXPECT_EQ(p.H, q.H);
             EXPECT_EQ(p.S3, q.S3);
             EXPECT_EQ(p.StateNames, q.StateNames);
         }},
        {"seismic",
         [] {
             auto l = std::make_unique<CMTDiZhenGXL>();
             l->P1 = 3, l->P2 = 4, l->H = 120, l->V = -40;
             return l;
         },
         [] { return std::make_unique<CMTDiZhenGXL>(); },
         [](const CMTLoad& a, const CMTLoad& b) {
             EXPECT_EQ(As<CMTDiZhenGXL>(a).H, As<CMTDiZhenGXL>(b).H);
             EXPECT_EQ(As<CMTDiZhenGXL>(a).V, As<CMTDiZhenGXL>(b).V);
         }},
        {"weight",
         [] {
             auto l = std::make_unique<CMTGouJianGravity>();
             // V is the sum of the two parts, 10 + 40 = 50, as it is in a record made by the
             // splitter.
             l->W = 1138.25, l->V = 50, l->x = 6.5, l->y = 7.25, l->z = 1, l->V1 = 10, l->V2 = 40;
             return l;
         },
         [] { return std::make_unique<CMTGouJianGravity>(); },
         [](const CMTLoad& a, const CMTLoad& b) {
             const auto &p = As<CMTGouJianGravity>(a), &q = As<CMTGouJianGravity>(b);
             EXPECT_EQ(p.W, q.W);
             EXPECT_EQ(p.y, q.y);
             EXPECT_EQ(p.z, q.z);
             EXPECT_EQ(p.V2, q.V2);
         }},
    };
    for (const RoundTrip& k : cases) {
        // Adds the kind to every failure message of this pass, since the assertions below are
        // shared by all rows.
        SCOPED_TRACE(k.kind);
        auto load = k.make();
        // A space, a comma and Chinese characters in one name: the reader has to take the name as
        // a whole line rather than as a field.
        load->SetName(std::string("荷载 ") + k.kind + ", 1");
        const std::string bytes = SaveThroughBase(*load);
        auto back = k.blank();
        // The extra line stands for the next record in a file. A reader that takes one line too
        // few or too many fails the NextLine check below.
        auto f = TextFile::FromBytes(bytes + "NEXT\n");
        ASSERT_EQ(back->Load_Data(f.get()), 1);
        EXPECT_EQ(back->Name, load->Name);
        k.same(*load, *back);
        EXPECT_EQ(gm_test::NextLine(f.get()), "NEXT\n");
        // A null file is answered with 0 by both the reader and the writer, not with a crash.
        EXPECT_EQ(back->Load_Data(nullptr), 0);
        EXPECT_EQ(load->Save_Data(nullptr), 0);
    }
}

// Each character takes two GBK bytes, so the name is 60 bytes long. A limit of 49 falls inside the
// 25th character, and a cut must not leave half of it: 24 whole characters, 48 bytes, remain.
TEST(GmLoadRecords, NamesCutAt49BytesAndDisplayFieldsUnstored) {
    std::string longName;
    for (int i = 0; i < 30; ++i) longName += "载";
    CMTLoadJiZhong l;
    l.Name = longName;
    l.Unit = "kN";
    l.Decimals = 4;
    CMTLoadJiZhong back;
    auto f = TextFile::FromBytes(SaveThroughBase(l));
    back.Load_Data(f.get());
    EXPECT_EQ(winport::GbkLength(back.Name), 48u);
    // The unit and the decimals are not in the record, so the reader's object keeps its own
    // defaults although "kN" and 4 were set on the saved one.
    EXPECT_EQ(back.Unit, "");
    EXPECT_EQ(back.Decimals, 2);
    EXPECT_EQ(CMTLoadDuiHuo().Name, "堆货荷载");
    EXPECT_EQ(CMTGouJianGravity().Name, "构件自重");
}

TEST(GmLoadRecords, ShipVersions) {
    // One object is loaded three times, from the shortest record to the longest, so each step adds
    // fields to what was read before.
    CMTChuanBoHeZai s;
    // No version: the first line only (r4 … r7, r1, r2, r8 … r11, r3).
    auto v0 = Reader("4,5,6,7,1,2,8,9,10,11,3\nNEXT\n");
    // Each value equals its field's number, so R[i] should be i + 1 whatever the order in the
    // line. For example, the last field, r3, lands in R[2]. The version would be a twelfth field,
    // and its absence means version 0.
    ASSERT_EQ(s.Load_Data(v0.get()), 1);
    EXPECT_EQ(s.R[0], 1);
    EXPECT_EQ(s.R[2], 3);
    EXPECT_EQ(s.R[3], 4);
    EXPECT_EQ(s.R[10], 11);
    EXPECT_EQ(s.Name, "");
    EXPECT_EQ(gm_test::NextLine(v0.get()), "NEXT\n");
    // v1: the name follows.
    auto v1 = Reader("4,5,6,7,1,2,8,9,10,11,3,1\n系缆力\n12,13\n");
    ASSERT_EQ(s.Load_Data(v1.get()), 1);
    EXPECT_EQ(s.Name, "系缆力");
    EXPECT_EQ(s.R[11], 0);
    // A version 1 reader stops after the name, even if the next line looks like the r12 values.
    EXPECT_EQ(gm_test::NextLine(v1.get()), "12,13\n");
    // v2: and r12 … r19.
    auto v2 = Reader("4,5,6,7,1,2,8,9,10,11,3,2\n撞击力\n12,13,14,15,16,17,18,19\n");
    ASSERT_EQ(s.Load_Data(v2.get()), 1);
    for (int i = 0; i < 19; ++i) EXPECT_EQ(s.R[i], i + 1) << i;
}

TEST(GmLoadRecords, WaveVersions) {
    // Two elevations (0 and -10) and two pressures (10 and 0), with a comma after each value, the
    // last one too. The same text serves for both crest and trough.
    const std::string profile = "0,0,0,-9\n1,0,0,0,2\n0,-10,\n10,0,\n";
    CMTBoLangLi w;
    auto v0 = Reader("0\nNEXT\n");
    // Without a supported version the load is refused with 0.
    EXPECT_EQ(w.Load_Data(v0.get()), 0);
    // v1: no name line.
    auto v1 = Reader("1\n" + profile + profile + "1,0\nNEXT\n");
    // The profile starts right after the version line here; the flags come last, after both
    // profiles.
    ASSERT_EQ(w.Load_Data(v1.get()), 1);
    EXPECT_EQ(w.Crest.n, 2);
    EXPECT_EQ(w.Trough.Pressures[0], 10);
    EXPECT_EQ(w.Flag1, 1);
    EXPECT_EQ(gm_test::NextLine(v1.get()), "NEXT\n");
    auto v2 = Reader("2\n波浪力\n" + profile + profile + "0,1\n");
    ASSERT_EQ(w.Load_Data(v2.get()), 1);
    EXPECT_EQ(w.Name, "波浪力");
    EXPECT_EQ(w.Flag2, 1);
}

// A crane record of the given version, by its writer's layout.
std::string CraneRecord(int version) {
    std::string r = std::to_string(version) + "\n";
    // From version 2 on a name line comes first; the line after it stands in every version.
    if (version > 1) r += "门机\n";
    r += "门机\n10.2,0.6,4,1,12.5,3,1\n";
    r += "1,2,3,4,5,6,7,8,9,10\n11,12,13,14,15,16,17,18,19,20\n";
    // Each block is added to those of the lower versions and none is dropped, so a reader can
    // decide step by step what else to expect.
    if (version > 2) r += "21,22,23,24,25,26,27,28,29,30\n31,32,33,34,35,36,37,38,39,40\n";
    if (version > 3) {
        r += "2,1,0\n";
        // Each state takes two lines, a pair and then the name. The pair holds H (0 or 1) and G
        // (the index), hence H[2] = 0 and G[7] = 7 in the test.
        for (int i = 0; i < 10; ++i) r += std::to_string(i % 2) + "," + std::to_string(i) + "\n状态" + std::to_string(i) + "\n";
        // One number per line: 0 to 9 fill E, 10 to 19 fill F.
        for (int i = 0; i < 20; ++i) r += std::to_string(i) + "\n";
    }
    return r + "NEXT\n";
}

TEST(GmLoadRecords, CraneVersions) {
    // These versions stand on either side of the changes: C and D arrive with 3, the states with
    // 4, and E and F are stored unshifted from 5.
    for (int version : {1, 3, 4, 5}) {
        SCOPED_TRACE(version);
        // A new crane for each version, so that what an older record lacks shows the constructor's
        // value and not that of the pass before.
        CMTMenJiLoad c;
        auto f = Reader(CraneRecord(version));
        ASSERT_EQ(c.Load_Data(f.get()), 1);
        EXPECT_EQ(c.Name, "门机");
        EXPECT_EQ(c.SpreadLength, 10.2);
        EXPECT_EQ(c.RearRail, 1);
        EXPECT_EQ(c.A[0], 1);
        EXPECT_EQ(c.B[9], 20);
        EXPECT_EQ(c.C[0], version > 2 ? 21 : 0);
        EXPECT_EQ(c.D[9], version > 2 ? 40 : 0);
        if (version > 3) {
            EXPECT_EQ(c.S1, 2);
            EXPECT_EQ(c.S3, 0);
            EXPECT_EQ(c.H[1], 1);
            EXPECT_EQ(c.H[2], 0);
            EXPECT_EQ(c.G[7], 7);
            EXPECT_EQ(c.StateNames[3], "状态3");
            // Version 4 stored E and F one lower.
            const int shift = version < 5 ? 1 : 0;
            // The same text is read two ways: a stored 0 and 19 become 1 and 20 in version 4, but
            // stay 0 and 19 in version 5.
            EXPECT_EQ(c.E[0], 0 + shift);
            EXPECT_EQ(c.F[9], 19 + shift);
        } else {
            // Older records leave the states as constructed: S1 = 1, H = 1 and numbered state
            // names.
            EXPECT_EQ(c.S1, 1);
            EXPECT_EQ(c.StateNames[3], "工况4");
            EXPECT_EQ(c.H[2], 1);
        }
        EXPECT_EQ(gm_test::NextLine(f.get()), "NEXT\n");
    }
}

TEST(GmLoadRecords, VersionZeroRefusals) {
    CMTDiZhenGXL s;
    auto f = Reader("0\n名\n1,2,3,4\n");
    EXPECT_EQ(s.Load_Data(f.get()), 0);
    // Refusal comes before any value is taken over: H stays 0 here, and the strip's width stays
    // 1.0 below.
    EXPECT_EQ(s.H, 0);
    CMTChenJiangLoad strip;
    auto g = Reader("0\n1,2,3,4,5,6\n");
    EXPECT_EQ(strip.LoadData(g.get()), 0);
    EXPECT_EQ(strip.Width, 1.0);
    CMTGouJianGravity w;
    auto h = Reader("0\n");
    EXPECT_EQ(w.Load_Data(h.get()), 0);

    strip.Kind = 2, strip.x = 1.5, strip.q2 = 80, strip.StartDay = 5;
    auto out = TextFile::ToMemory();
    ASSERT_EQ(strip.SaveData(out.get()), 1);
    // Version 1, then one line that starts with Kind and x and ends with q2. The 1 in the middle
    // is the default width, and the StartDay of 5 appears nowhere.
    EXPECT_EQ(out->Bytes(), "1\n2,1.5,0,1,0,80\n");
    CMTChenJiangLoad back;
    auto r = TextFile::FromBytes(out->Bytes());
    ASSERT_EQ(back.LoadData(r.get()), 1);
    EXPECT_EQ(back.Kind, 2);
    EXPECT_EQ(back.q2, 80);
    EXPECT_EQ(back.StartDay, 0);  // not stored
    EXPECT_EQ(back.LoadData(nullptr), 0);
}

}  // namespace
