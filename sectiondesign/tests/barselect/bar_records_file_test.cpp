// Bar records as text lines: byte-identical round trips, row lines by the
// row count, bounded texts and counts, short files.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <type_traits>

#include <calcframe/text_file.h>
#include <sectiondesign/bar_records.h>
#include <winport/encoding.h>

namespace {

// Every kind once, in this order: entry, row, edge (two rows), side bars,
// stirrups, single-kind record. GBK texts: "箍筋" (B9BF BDEE) and the
// rebar-grade symbol byte 0x83.
const std::string kGolden =
    "25,10.500000\n"
    "4,1.500000,1,2,4D25,,3,4\n"
    "4D25,2D25+2D20,,2\n"
    "4,0.000000,0,0,4D25,,0,0\n"
    "4,2.250000,7,8,2D25,2D20,0,9\n"
    "2\x83" "14,8,2,250,1,3,4\n"
    "4,d8@200,5\n"
    "1,\xB9\xBF\xBD\xEE" "d8,4D20,6,7\n";

struct Records {
    CDianGanJin entry;
    CZongJinPai row;
    CZongJinOneEdge edge;
    CYaoJin side;
    CGuJin stirrup;
    CYiYuanJin single;

    // The readers in file order; the number that succeeded.
    int Load(calcframe::TextFile* f) {
        return entry.LoadData(f) + row.LoadData(f) + edge.LoadData(f) + side.LoadData(f) + stirrup.LoadData(f) +
               single.LoadData(f);
    }
    std::string Save() const {
        auto f = calcframe::TextFile::ToMemory();
        entry.SaveData(f.get());
        row.SaveData(f.get());
        edge.SaveData(f.get());
        side.SaveData(f.get());
        stirrup.SaveData(f.get());
        single.SaveData(f.get());
        return f->Bytes();
    }
};

template <class R>
std::string SaveOne(const R& r) {
    auto f = calcframe::TextFile::ToMemory();
    r.SaveData(f.get());
    return f->Bytes();
}

template <class R>
int LoadOne(R& r, const std::string& bytes) {
    auto f = calcframe::TextFile::FromBytes(bytes);
    return r.LoadData(f.get());
}

TEST(SdBarRecordFile, GoldenRecordsRoundTripByteIdentical) {
    Records r;
    auto f = calcframe::TextFile::FromBytes(kGolden);
    ASSERT_EQ(r.Load(f.get()), 6);
    EXPECT_EQ(r.Save(), kGolden);
    EXPECT_EQ(r.entry.m_nD, 25);
    EXPECT_EQ(r.row.m_nMark2, 2);
    EXPECT_EQ(r.row.m_nFlag4, 4);
    EXPECT_EQ(r.edge.m_nPaiNum, 2);
    EXPECT_EQ(r.edge.m_Pai[1].m_szPJ2, "2D20");
    EXPECT_EQ(r.side.m_szPJ, "2" + winport::SymbolText(0x83) + "14");
    EXPECT_EQ(r.side.m_nValue3, 8);
    EXPECT_EQ(r.side.m_nNum, 2);
    EXPECT_EQ(r.side.m_nValue2, 250);
    EXPECT_EQ(r.side.m_nValue1, 1);
    EXPECT_EQ(r.stirrup.m_nLegs, 4);
    EXPECT_EQ(r.stirrup.m_nMark, 5);
    EXPECT_EQ(r.single.m_szPJ2, "箍筋d8");
    EXPECT_EQ(r.single.m_szPJ1, "4D20");
}

TEST(SdBarRecordFile, RowLinesFollowTheRowCount) {
    CZongJinOneEdge e;
    e.m_szPJ[0] = "4D25";
    e.m_szPJ[1] = "2D20";
    e.Reset(0);
    const std::string two = SaveOne(e);
    EXPECT_EQ(std::count(two.begin(), two.end(), '\n'), 3);
    CZongJinOneEdge empty;
    EXPECT_EQ(SaveOne(empty), ",,,0\n");
    // An edge with no rows reads no row line: the next line stays.
    auto f = calcframe::TextFile::FromBytes(",,,0\n2,d8@200,0\n");
    CZongJinOneEdge read;
    CGuJin next;
    EXPECT_EQ(read.LoadData(f.get()), 1);
    EXPECT_EQ(next.LoadData(f.get()), 1);
    EXPECT_EQ(next.m_szPJ, "d8@200");
}

TEST(SdBarRecordFile, SurplusRowsAreReadPast) {
    std::string bytes = "1D8,1D10,1D12,7\n";
    for (int i = 1; i <= 7; ++i) bytes += std::to_string(i) + ",0.000000,0,0," + std::to_string(i) + "D16,,0,0\n";
    bytes += "3,d10@100,2\n";
    auto f = calcframe::TextFile::FromBytes(bytes);
    CZongJinOneEdge e;
    CGuJin next;
    ASSERT_EQ(e.LoadData(f.get()), 1);
    EXPECT_EQ(e.m_nPaiNum, 3);
    EXPECT_EQ(e.m_Pai[2].m_szPJ1, "3D16");
    ASSERT_EQ(next.LoadData(f.get()), 1);
    EXPECT_EQ(next.m_nLegs, 3);
    EXPECT_EQ(next.m_szPJ, "d10@100");
    // A negative count reads no rows.
    CZongJinOneEdge negative;
    ASSERT_EQ(LoadOne(negative, "4D25,,,-5\n"), 1);
    EXPECT_EQ(negative.m_nPaiNum, 0);
    EXPECT_EQ(negative.m_szPJ[0], "4D25");
}

TEST(SdBarRecordFile, LongTextsAreCutOnACharacter) {
    // 48 ASCII bytes and six two-byte characters: 60 bytes, cut to 48 since
    // the next character would end at byte 50.
    const std::string text = std::string(48, 'x') + "箍筋箍筋箍筋";
    CGuJin g;
    ASSERT_EQ(LoadOne(g, "2," + winport::Utf8ToGbk(text).text + ",0\n"), 1);
    EXPECT_EQ(g.m_szPJ, std::string(48, 'x'));
    const std::string fits = std::string(47, 'x') + "箍";
    ASSERT_EQ(LoadOne(g, "2," + winport::Utf8ToGbk(fits).text + ",0\n"), 1);
    EXPECT_EQ(g.m_szPJ, fits);
    // Line breaks of a text are written as blanks.
    CYaoJin side;
    side.m_szPJ = "2D14\n2D16";
    EXPECT_EQ(SaveOne(side), "2D14 2D16,8,0,250,0,0,0\n");
}

// A text that starts with a line break would be written as a leading blank,
// which a field read skips: every kind writes it so that it reads back to
// the same line.
TEST(SdBarRecordFileReadBack, TextsStartingWithALineBreak) {
    CZongJinPai row;
    row.m_szPJ1 = "\r4D25";
    row.m_szPJ2 = "\n";
    CZongJinOneEdge edge;
    edge.m_szPJ[0] = " \r4D25";
    edge.m_szPJ[1] = "\r";
    CYaoJin side;
    side.m_szPJ = "\t\n2D14";
    CGuJin stirrup;
    stirrup.m_szPJ = "\rd8@200";
    CYiYuanJin single;
    single.m_szPJ1 = "\r";
    single.m_szPJ2 = "\n4D20";
    const auto readsBack = [](auto& written) {
        const std::string once = SaveOne(written);
        std::decay_t<decltype(written)> back;
        EXPECT_EQ(LoadOne(back, once), 1) << once;
        EXPECT_EQ(SaveOne(back), once);
        return once;
    };
    EXPECT_EQ(readsBack(row), "0,0.000000,0,0,4D25,,0,0\n");
    EXPECT_EQ(readsBack(edge), "4D25,,,0\n");
    EXPECT_EQ(readsBack(side), "2D14,8,0,250,0,0,0\n");
    EXPECT_EQ(readsBack(stirrup), "2,d8@200,0\n");
    readsBack(single);
}

TEST(SdBarRecordFile, ShortLinesKeepEarlierValues) {
    CYaoJin side;
    side.m_nValue4 = 11, side.m_nValue5 = 12;
    ASSERT_EQ(LoadOne(side, "2D14,8,2\n"), 1);
    EXPECT_EQ(side.m_szPJ, "2D14");
    EXPECT_EQ(side.m_nNum, 2);
    EXPECT_EQ(side.m_nValue2, 250);
    EXPECT_EQ(side.m_nValue4, 11);
    EXPECT_EQ(side.m_nValue5, 12);
}

TEST(SdBarRecordFile, NullOrShortFileLeavesRecordUnchanged) {
    Records r;
    auto whole = calcframe::TextFile::FromBytes(kGolden);
    ASSERT_EQ(r.Load(whole.get()), 6);
    const std::string before = r.Save();
    EXPECT_EQ(r.edge.LoadData(nullptr), 0);
    EXPECT_EQ(r.single.LoadData(nullptr), 0);
    // Cut inside the edge record: after its first row line.
    const std::size_t cut = kGolden.find("4,2.25");
    CZongJinOneEdge edge = r.edge;
    EXPECT_EQ(LoadOne(edge, kGolden.substr(kGolden.find("4D25,2D25"), cut - kGolden.find("4D25,2D25"))), 0);
    EXPECT_EQ(SaveOne(edge), SaveOne(r.edge));
    for (auto* empty : {"", "##comment only\n"}) {
        EXPECT_EQ(LoadOne(r.stirrup, empty), 0);
        EXPECT_EQ(LoadOne(r.entry, empty), 0);
    }
    EXPECT_EQ(r.Save(), before);
}

// Truncations and byte flips of the golden buffer: every reader returns a
// status, and a reader that fails leaves its record as it was.
TEST(SdBarRecordFile, MutatedBuffersAreReadSafely) {
    std::mt19937 rng(20261217);
    std::vector<std::string> inputs;
    for (std::size_t n = 0; n < kGolden.size(); ++n) inputs.push_back(kGolden.substr(0, n));
    for (int i = 0; i < 400; ++i) {
        std::string m = kGolden;
        const int flips = 1 + static_cast<int>(rng() % 4);
        for (int k = 0; k < flips; ++k) m[rng() % m.size()] = static_cast<char>(rng() % 256);
        inputs.push_back(m);
    }
    inputs.push_back("1,2,3," + std::string(2000, '9') + "\n");
    for (const std::string& bytes : inputs) {
        Records fresh;
        const std::string before = fresh.Save();
        auto f = calcframe::TextFile::FromBytes(bytes);
        const int loaded = fresh.Load(f.get());
        EXPECT_GE(loaded, 0);
        EXPECT_LE(loaded, 6);
        if (bytes.empty()) {
            EXPECT_EQ(fresh.Save(), before);
        }
        for (const std::string* text : {&fresh.edge.m_szPJ[0], &fresh.side.m_szPJ, &fresh.stirrup.m_szPJ,
                                        &fresh.single.m_szPJ1, &fresh.row.m_szPJ2})
            EXPECT_LE(winport::GbkLength(*text), sectiondesign::kBarTextBytes);
        EXPECT_LE(fresh.edge.m_nPaiNum, 3);
        EXPECT_GE(fresh.edge.m_nPaiNum, 0);
    }
}

}  // namespace
