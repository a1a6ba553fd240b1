// The member base: the settings block and base records, the note, the
// selection record and the library folder of a work folder.

#include <gtest/gtest.h>

#include <string>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <winport/encoding.h>

#include "piercalc/gz_js_base_gj.h"
#include "scratch_folder.h"

namespace gz_js_base_gj_test {

// The smallest concrete member: the base records alone.
class Member : public CGzJsBase_GJ {
public:
    using CGzJsBase_GJ::LoadData;
    using CGzJsBase_GJ::SaveData;
    // Declaring these two overrides hides the base overloads of the same names, so the using lines
    // above are what lets the tests call LoadData and SaveData with a text file.
    int LoadData(const std::string&) override { return 0; }
    int SaveData(const std::string&) override { return 0; }
    int Pdqw_to_JsData(CPDQWGongCheng* project, CPDQWFangAn* scheme, int, int, int) override {
        m_pGongCheng = project;
        m_pFangAn = scheme;
        return 1;
    }
};

// Serves both the member and its m_PJ block, since each has a SaveData taking a text file. The
// const_cast is there because the tests pass const objects.
template <class Data>
std::string Written(const Data& data) {
    auto out = calcframe::TextFile::ToMemory();
    EXPECT_EQ(const_cast<Data&>(data).SaveData(out.get()), 1);
    return out->Bytes();
}

std::string Gbk(const std::string& utf8) { return winport::Utf8ToGbk(utf8).text; }

// The values differ from the defaults, so a field lost on the way shows up: m_nOptionB is 9
// against 7, m_nOptionO[2] is 5 against 2 and m_fValueN[2] is 0.5 against 0.75.
Member Changed() {
    Member m;
    m.m_nGrade = 3;
    m.m_fImportance = 1.1f;
    m.m_dValueD1 = 2.5;
    m.m_nStored1 = 7;
    m.m_bSelected = 1;
    m.m_bCalculated = 1;
    m.m_PJ.m_nOptionB = 9;
    m.m_PJ.m_nGroup2[5] = 300;
    m.m_PJ.m_fCrackLimit = 0.3f;
    m.m_PJ.m_PeiJin[2].m_nValue[4] = 77;
    m.m_PJ.m_dValueM2 = 0.65;
    m.m_PJ.m_fValueN[2] = 0.5f;
    m.m_PJ.m_nOptionO[2] = 5;
    m.m_PJ.m_Mat.DCH = 33.0;
    return m;
}

TEST(PcMemberRecord, BaseRecordRoundTripsByteEqualAndWritesNoteFlag2) {
    const Member m = Changed();
    const std::string bytes = Written(m);
    // A search limited to position 0 tests for a prefix. The closing 2 of the first data line is
    // the note flag, and the 8 near the end of the settings line is that block's version.
    EXPECT_EQ(bytes.rfind("##CGzJsBase_GJ\n3,1.100000,2.500000,-1.000000,-2.000000,7,0,1,1,2\n##CGZ_GouJian_PJ\n"
                          "1,9,3,1,4,1.000000,40,40,40,1.000000,8,0\n",
                          0),
              0u);
    Member back;
    auto in = calcframe::TextFile::FromBytes(bytes);
    ASSERT_EQ(back.LoadData(in.get()), 1);
    // Writing the loaded member again covers the fields that get no check of their own.
    EXPECT_EQ(Written(back), bytes);
    EXPECT_EQ(back.m_PJ.m_PeiJin[2].m_nValue[4], 77);
    EXPECT_DOUBLE_EQ(back.m_PJ.m_dValueM2, 0.65);
    EXPECT_EQ(back.m_PJ.m_nOptionO[2], 5);
    EXPECT_EQ(in->BytesLeft(), 0u);
}

TEST(PcMemberRecord, Version4SettingsKeepM2AndLaterFieldsDefault) {
    Member m = Changed();
    std::string bytes = Written(m.m_PJ);
    const std::size_t at = bytes.find(",8,0\n");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 5, ",4,0\n");
    // Version 4 ends after line 9: drop lines 10-12.
    for (int i = 0; i < 3; ++i) bytes.erase(bytes.rfind('\n', bytes.size() - 2) + 1);
    CGz_GouJian_PJ back;
    auto in = calcframe::TextFile::FromBytes(bytes);
    ASSERT_EQ(back.LoadData(in.get()), 1);
    // The default is 0.8f widened to double, so an exact comparison with 0.8 would fail. The
    // record had held 0.65 in a line that was dropped.
    EXPECT_EQ(back.m_dValueM2, 0.800000011920929);
    EXPECT_EQ(back.m_fCrackLimit, 0.3f);
    EXPECT_EQ(back.m_nOptionO[2], 2);
    EXPECT_EQ(back.m_fValueN[2], 0.75f);
}

TEST(PcMemberRecord, SettingsCutShortAreRefusedUnchanged) {
    std::string bytes = Written(Changed().m_PJ);
    // Starting at size - 2 skips the final line break, so the search finds the end of the line
    // before: "a\nb\n" becomes "a\n".
    bytes.erase(bytes.rfind('\n', bytes.size() - 2) + 1);
    CGz_GouJian_PJ back;
    auto in = calcframe::TextFile::FromBytes(bytes);
    EXPECT_EQ(back.LoadData(in.get()), 0);
    // The record says 9 on its first data line, so 7 shows that values already read are not kept
    // when a later line is missing.
    EXPECT_EQ(back.m_nOptionB, 7);
    EXPECT_EQ(back.LoadData(nullptr), 0);
}

// Builds a default member's record with another note flag and puts the tail where an inline note
// would follow. The search text is 7 characters long, the count replaced; flag 1 turns ",0,0,2"
// into ",0,0,1".
std::string WithNoteFlag(int flag, const std::string& tail) {
    std::string bytes = Written(Member());
    const std::size_t at = bytes.find(",0,0,2\n");
    bytes.replace(at, 7, ",0,0," + std::to_string(flag) + "\n");
    return bytes + tail;
}

TEST(PcMemberNote, InlineNoteOfOlderRecords) {
    struct Case {
        int flag;
        std::string tail;
        int result;
        std::string note;
    } cases[] = {
        {1, Gbk("##NOTE\n第一行\n## 第二行\n\n##NOTE_END\nrest\n"), 1, "第一行\n## 第二行"},
        {1, "##NOTE\n##NOTE_END\n", 1, "补充说明:"},
        {1, "##NOTE\nno end", 1, "no end"},
        {1, "note\n", 0, "补充说明："},  // refused whole: the note kept
        {2, "##NOTE\ntext\n##NOTE_END\n", 1, "补充说明："},
    };
    for (const Case& c : cases) {
        // Messages from an earlier case would otherwise satisfy the check on the last message.
        calcframe::ResetMessageState();
        Member m;
        auto in = calcframe::TextFile::FromBytes(WithNoteFlag(c.flag, c.tail));
        EXPECT_EQ(m.LoadData(in.get()), c.result) << c.tail;
        // Lines are joined up to ##NOTE_END, inner lines starting with ## stay and the trailing
        // blank line goes. An empty inline note gives a text with an ASCII colon, while the
        // default has a full-width one, so the two outcomes can be told apart. With flag 2 the
        // tail is not taken as a note.
        EXPECT_EQ(m.m_strNote, c.note) << c.tail;
        const auto messages = calcframe::Messages();
        // The comparison holds both ways: the error message must be there after a refusal and
        // absent otherwise.
        EXPECT_EQ(!messages.empty() && (messages.back() == calcframe::Message{1, "数据错误!"}), c.result == 0);
    }
}

TEST(PcMemberNote, NoteFileRoundTripsAndShortVersion2StopsAtEnd) {
    Member m;
    m.m_strNote = "说明 one\n##two\nthree";
    auto out = calcframe::TextFile::ToMemory();
    ASSERT_EQ(m.SaveNote(out.get()), 1);
    Member back;
    auto in = calcframe::TextFile::FromBytes(out->Bytes());
    ASSERT_EQ(back.LoadNote(in.get()), 1);
    EXPECT_EQ(back.m_strNote, m.m_strNote);

    struct Case {
        std::string bytes;
        std::string note;
    } cases[] = {
        {"2\n500\nonly\n", "only"},
        {"2\n4\nab\ncd\nef\n", "ab\ncd"},
        {"1\nab\ncd\n\n", "ab\ncd"},
        {"2\n0\n", "补充说明："},
        {"3\nab\n", "kept"},
    };
    // The first line is the format number. In format 2 the next number is no line count: 4 stops
    // after "ab" and "cd" though a third line follows, and 500 simply ends with the file. Zero
    // gives the default text, and the unknown format 3 returns 1 but keeps the old note.
    for (const Case& c : cases) {
        Member n;
        n.m_strNote = "kept";
        auto f = calcframe::TextFile::FromBytes(c.bytes);
        EXPECT_EQ(n.LoadNote(f.get()), 1);
        EXPECT_EQ(n.m_strNote, c.note) << c.bytes;
    }
    EXPECT_EQ(back.LoadNote(nullptr), 0);
}

TEST(PcMemberCopy, CopiesEveryFieldMemberWise) {
    const Member m = Changed();
    Member copy(m);
    EXPECT_EQ(Written(copy), Written(m));
    Member assigned;
    assigned = m;
    EXPECT_EQ(Written(assigned), Written(m));
}

TEST(PcMemberSelected, SavesTheShorterArrayAndLoadsItBack) {
    winport_test::ScratchFolder work;
    const std::string saved = G_strWorkPath;
    // FileName builds its path from this global, so it has to point at the scratch folder before
    // any save or load.
    G_strWorkPath = work.path();
    CGzJs_GJ_Selected sel;
    sel.m_nFile = 3;
    sel.m_nCurrent = 1;
    // Three states against two: the shorter length wins, so the count is 2 and the third entry of
    // m_aStateA is not saved.
    sel.m_aStateA = {1, 0, 1};
    sel.m_aStateB = {0, 1};
    EXPECT_EQ(sel.FileName(), work.File("GJ_Sel3.dat"));
    ASSERT_EQ(sel.SaveData(), 1);
    CGzJs_GJ_Selected back;
    // The file number picks the file, so it is set before LoadData.
    back.m_nFile = 3;
    ASSERT_EQ(back.LoadData(), 1);
    EXPECT_EQ(back.m_nCount, 2);
    EXPECT_EQ(back.m_nCurrent, 1);
    EXPECT_EQ(back.m_aStateA, (std::vector<int>{1, 0}));
    EXPECT_EQ(back.m_aStateB, (std::vector<int>{0, 1}));

    // A count beyond what the file holds is refused, nothing changed.
    {
        auto f = calcframe::TextFile::Open(work.File("GJ_Sel4.dat"), "w");
        f->Puts("1000000000,0\n1,1\n");
    }
    back.m_nFile = 4;
    EXPECT_EQ(back.LoadData(), 0);
    EXPECT_EQ(back.m_nCount, 2);
    // No file with number 5 was written, so this is the case of a file that cannot be opened.
    back.m_nFile = 5;
    EXPECT_EQ(back.LoadData(), 0);
    G_strWorkPath = saved;
}

// The last three folders are dropped and the separators before them stay as written, forward or
// backward: "/a/b\\c/d/" loses b, c and d and leaves "/a/". A path with too few folders gives an
// empty string.
TEST(PcMemberPath, LibraryFolderOfAWorkFolder) {
    const std::pair<std::string, std::string> cases[] = {
        {"D:\\A\\B\\C\\D\\E\\", "D:\\A\\B\\"},
        {"D:/A/B/C/D/E/", "D:/A/B/"},
        {"/a/b\\c/d/", "/a/"},
        {"D:\\A\\", ""},
        {"", ""},
    };
    for (const auto& [path, lib] : cases) {
        EXPECT_EQ(CGzJsBase_GJ::GetLibWorkPath(path), lib) << path;
        EXPECT_EQ(GetWorkPath(path), lib) << path;
    }
}

}  // namespace gz_js_base_gj_test
