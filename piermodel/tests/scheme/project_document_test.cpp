/*
 * Saves schemes to a temporary folder, loads them back and checks that reading is all or nothing.
 * A scheme is stored as two files, the XML document and a side file ending in cb beside it, and
 * LoadData reads both. ReadProjectDocument does the same work on text in memory, so the tests can
 * alter the version or a single attribute without touching the disk. G_nFileVersion is shared by
 * all of them and changes only when a document is taken, so tests set it to another value before
 * they load. Saved turns a scheme into text, which lets a before and after comparison cover every
 * stored field.
 */
#include "piermodel/project_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <winport/message_box.h>
#include <winport/text_file.h>

#include "piermodel/pdqw_fangan.h"
#include "piermodel/pdqw_jiegouduan.h"

namespace project_file_test {

namespace fs = std::filesystem;

// Owns a temporary directory for the length of a test. It must not be copied, since the end of
// either copy removes the directory.
class Folder {
public:
    Folder() {
        // mkdtemp replaces the six X in place, so it needs the string's own writable buffer and
        // path_ ends up as the real name.
        path_ = (fs::temp_directory_path() / "pm-project-XXXXXX").string();
        EXPECT_NE(mkdtemp(path_.data()), nullptr);
    }
    ~Folder() {
        // Taking an error code keeps remove_all from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::string Bytes(const std::string& path) {
    std::string bytes;
    winport::ReadFileBytes(path, bytes);
    return bytes;
}

// ASSERT needs a function that returns void, and on failure it leaves only this helper; the
// calling test runs on.
void Write(const std::string& path, const std::string& bytes) { ASSERT_TRUE(winport::WriteFileAtomic(path, bytes)); }

// What a scheme holds, as the document and side file it saves.
std::string Saved(CPDQWFAData& data) {
    Folder folder;
    const std::string path = folder.File("scheme.xml");
    EXPECT_EQ(data.SaveData(path.c_str()), 1);
    // The separator keeps the two files apart, and the version 2 test cuts at it to get the
    // document alone.
    return Bytes(path) + "\n--\n" + Bytes(folder.File("scheme.cb"));
}

// A scheme that differs from the defaults in every part the file holds.
void Populate(CPDQWFAData& data) {
    // The type comes first because it creates the platforms and resets the joints; set later, it
    // would undo the edits below. Three platforms need the two joints given here.
    data.SetZTLX(2);
    data.ZT[1]->SetJGDNum(2);
    data.ZT[1]->SetJGDZZX();
    data.SSF = {0.05, 0.06};
    data.MJState[1].GDHQ = 2;
    data.MJState[1].GDHH = 5;
    data.TRPM.Y0 = 8.5;
    data.KWPM.Y0 = -2;
    data.HTPM.DX[1] = 35;
    data.JXM = 0.7;
    data.LJNum = 3;
    data.LJ[2].SetCode("JX3");
    data.LJSGQNum = 1;
    // This value travels in the side file, so a document read without one leaves it alone.
    data.CBHZ.Ship1.DW = 47000;
    data.ZT[0]->JGD[0]->AddZhuangMao(1, 1, nullptr);
}

// The document with the first cap's N attribute set to `n`.
std::string CapCount(const std::string& xml, const std::string& n) {
    const auto cap = xml.find("<ZM ");
    // The leading space keeps the search from stopping at a longer attribute name that ends in N,
    // and 4 is the length of the pattern. The scheme needs at least one cap, as Populate gives it.
    const auto at = xml.find(" N=\"", cap) + 4;
    return xml.substr(0, at) + n + xml.substr(xml.find('"', at));
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // Only the first match is replaced. Without a match the text goes back unchanged, because
    // replace would throw on npos; the check above has then already failed the test.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// A populated scheme on disk with the bytes of both files. The folder has to stay the first
// member, since the paths are built from it.
struct Files {
    Folder folder;
    std::string xml = folder.File("plan.xml");
    std::string cb = folder.File("plan.cb");
    std::string xmlBytes, cbBytes;
    Files() {
        CPDQWFAData data;
        Populate(data);
        EXPECT_EQ(data.SaveData(xml.c_str()), 1);
        xmlBytes = Bytes(xml);
        cbBytes = Bytes(cb);
    }
};

TEST(PmProjectFile, SavedSchemeLoadsAndSavesTheSameBytes) {
    Files files;
    CPDQWFAData read;
    // Set to 0 so that the 5 below can only come from this load.
    G_nFileVersion = 0;
    ASSERT_EQ(read.LoadData(files.xml.c_str()), 1);
    EXPECT_EQ(G_nFileVersion, 5);
    EXPECT_EQ(read.ZTLX, 2);
    ASSERT_EQ(read.ZT.size(), 3u);
    EXPECT_EQ(read.ZT[1]->JGD.size(), 2u);
    EXPECT_EQ(read.ZT[0]->ZZX.m_bMaTouQianYan, 1);
    EXPECT_EQ(read.SSF, (std::vector<double>{0.05, 0.06}));
    EXPECT_EQ(read.MJState[1].GDHH, 5);
    EXPECT_EQ(read.TRPM.Y0, 8.5);
    EXPECT_EQ(read.HTPM.DX[1], 35);
    EXPECT_EQ(read.JXM, 0.7);
    EXPECT_EQ(read.LJNum, 3);
    EXPECT_EQ(read.LJ[2].BH, "JX3");
    EXPECT_EQ(read.LJSGQNum, 1);
    EXPECT_EQ(read.CBHZ.Ship1.DW, 47000);
    Folder again;
    ASSERT_EQ(read.SaveData(again.File("plan.xml").c_str()), 1);
    // Comparing bytes also covers the fields that were not checked one by one above.
    EXPECT_EQ(Bytes(again.File("plan.xml")), files.xmlBytes);
    EXPECT_EQ(Bytes(again.File("plan.cb")), files.cbBytes);
}

TEST(PmProjectFile, OlderVersionsReadWhatTheyHold) {
    Files files;
    const std::string v5 = "Ver=\"5\" ZTLX=\"2\"";
    // Below 4: no ratio, no machines, the platform type forced to 1.
    for (const char* ver : {"Ver=\"3\" ZTLX=\"2\"", "Ver=\"4\" ZTLX=\"2\""}) {
        CPDQWFAData read;
        std::string fault;
        const std::string xml = Replace(files.xmlBytes, v5, ver);
        ASSERT_EQ(pier::ReadProjectDocument(xml, nullptr, read, fault), pier::kProjectTaken) << fault;
        // The type is forced to 1 but the three platforms stay, so ZTLX and the size of ZT need
        // not agree after an old file.
        EXPECT_EQ(read.ZTLX, 1);
        EXPECT_EQ(read.ZT.size(), 3u);  // the platforms the file holds
        // Character 5 of the attribute text is the version digit. Version 4 gives the file's ratio
        // 0.7, version 3 leaves the default 0.5.
        EXPECT_EQ(read.JXM, ver[5] == '4' ? 0.7 : 0.5);
        EXPECT_EQ(read.LJNum, 2);
        EXPECT_EQ(read.LJ[2].BH, "JX");
        EXPECT_EQ(read.CBHZ.Ship1.DW, CPDQWFAData().CBHZ.Ship1.DW);  // no side file: kept
        EXPECT_EQ(G_nFileVersion, ver[5] - '0');
    }
    // A file without machines keeps the scheme's.
    CPDQWFAData kept;
    // 4 differs from both the default 2 and the 3 in the file, so it shows where the value came
    // from.
    kept.LJNum = 4;
    std::string fault;
    ASSERT_EQ(pier::ReadProjectDocument(Replace(files.xmlBytes, v5, "Ver=\"4\" ZTLX=\"2\""), nullptr, kept, fault), 1);
    EXPECT_EQ(kept.LJNum, 4);
}

TEST(PmProjectFile, Version2ReadsThePilesSecondSection) {
    CPDQWFAData data;
    CPDQWJieGouDuan& seg = *data.ZT[0]->JGD[0];
    ASSERT_NE(seg.AddZhuangMao(1, 1, nullptr), nullptr);
    CPDQWZhuang* pile = seg.AddZhuang(0, nullptr);
    ASSERT_NE(pile, nullptr);
    // A value that a new pile does not have, so finding it again proves the second section was
    // read.
    pile->sect2.B = 999;
    const std::string saved = Saved(data);
    const std::string xml = saved.substr(0, saved.find("\n--\n"));
    for (int ver : {2, 3}) {
        CPDQWFAData read;
        std::string fault;
        ASSERT_EQ(pier::ReadProjectDocument(Replace(xml, "Ver=\"5\"", "Ver=\"" + std::to_string(ver) + "\""),
                                            nullptr, read, fault),
                  pier::kProjectTaken)
            << fault;
        ASSERT_EQ(read.ZT[0]->JGD[0]->Z.size(), 1u);
        // Both rounds read the same content and only the version number differs: 2 takes the
        // section, 3 passes over it.
        EXPECT_EQ(read.ZT[0]->JGD[0]->Z[0]->sect2.B == 999, ver == 2) << ver;
    }
}

TEST(PmProjectFile, AnotherDocumentIsNotRead) {
    Files files;
    // Well-formed XML with a version this program knows, so only the root's name can make it fail.
    Write(files.xml, "<?xml version=\"1.0\" encoding=\"GB2312\" ?><GRQWData Ver=\"5\"/>");
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    CPDQWFAData data;
    const std::string before = Saved(data);
    G_nFileVersion = 3;
    EXPECT_EQ(data.LoadData(files.xml.c_str()), 0);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // A foreign document gets its own message without the error icon, unlike a damaged one.
    EXPECT_EQ(boxes.Shown()[0].text, "文件格式错误!");
    EXPECT_EQ(boxes.Shown()[0].flags, winport::MB_OK);
    EXPECT_EQ(Saved(data), before);
    EXPECT_EQ(G_nFileVersion, 3);
    // No file: 0 without a word.
    EXPECT_EQ(data.LoadData(files.folder.File("none.xml").c_str()), 0);
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

TEST(PmProjectFile, DamagedFilesAreRefusedWhole) {
    Files files;
    const std::string& x = files.xmlBytes;
    struct Case {
        std::string what, xml, cb;
    };
    std::vector<Case> cases;
    // Cuts at 1/11 to 10/11 of the length, so a cut is neither empty nor the whole document.
    for (int k = 1; k <= 10; ++k)
        cases.push_back({"cut " + std::to_string(k), x.substr(0, x.size() * k / 11), files.cbBytes});
    const auto m1 = x.find("<MenJi1"), m2 = x.find("<MenJi2");
    cases.push_back({"an element removed", x.substr(0, m1) + x.substr(m2), files.cbBytes});
    cases.push_back({"a count of 1e9", Replace(x, "<ZTS NUM=\"3\"", "<ZTS NUM=\"1000000000\""), files.cbBytes});
    cases.push_back({"ZTLX 7", Replace(x, "ZTLX=\"2\"", "ZTLX=\"7\""), files.cbBytes});
    cases.push_back({"Ver 6", Replace(x, "Ver=\"5\"", "Ver=\"6\""), files.cbBytes});
    cases.push_back({"a cap N 9", CapCount(x, "9"), files.cbBytes});
    cases.push_back({"nan", Replace(x, "<JXM S=\"0.700000\"", "<JXM S=\"nan\""), files.cbBytes});
    const auto trpm = x.find("<TRPM");
    // The search starts at TRPM because other elements carry a NUM too. The 7 below is the length
    // of the attribute with its quotes.
    const auto num = x.find("NUM=\"2\"", trpm);
    cases.push_back({"soil profile NUM 30", x.substr(0, num) + "NUM=\"30\"" + x.substr(num + 7), files.cbBytes});
    // Here the document is whole and only the side file is damaged; the scheme still has to stay
    // as it was, document part included.
    cases.push_back({"cb cut short", x, files.cbBytes.substr(0, files.cbBytes.size() / 2)});

    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are written anew in each round, since the round before left its damaged ones
        // behind.
        Write(files.xml, c.xml);
        Write(files.cb, c.cb);
        // Taken after the writing and before the load, so a later time would mean that loading
        // touched the file.
        const auto mtime = fs::last_write_time(files.xml);
        CPDQWFAData data;
        const std::string before = Saved(data);
        G_nFileVersion = 2;
        boxes.Clear();
        EXPECT_EQ(data.LoadData(files.xml.c_str()), 0);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        // rfind from position 0 tests for a prefix. The next check asks for more text after it, so
        // the message has to name a reason.
        EXPECT_EQ(boxes.Shown()[0].text.rfind("项目文件已损坏，未读入：", 0), 0u) << boxes.Shown()[0].text;
        EXPECT_GT(boxes.Shown()[0].text.size(), std::string("项目文件已损坏，未读入：").size());
        EXPECT_EQ(boxes.Shown()[0].flags, winport::MB_OK | winport::MB_ICONERROR);
        EXPECT_EQ(Saved(data), before);
        EXPECT_EQ(G_nFileVersion, 2);
        EXPECT_EQ(Bytes(files.xml), c.xml);
        EXPECT_EQ(Bytes(files.cb), c.cb);
        EXPECT_EQ(fs::last_write_time(files.xml), mtime);
    }
}

std::string Fixture(const std::string& name) { return Bytes(std::string(PIERMODEL_FIXTURES) + "/project/" + name); }

TEST(PmProjectFile, SmallDocumentsOfEachVersion) {
    struct Case {
        const char* file;
        int ver, ztlx;
        double ratio;
        int machines;
    };
    // Below 5 the type is 1 and the machines are the scheme's; below 4 the
    // ratio is too.
    for (const Case c : {Case{"ver3_type2.xml", 3, 1, 0.5, 2}, Case{"ver4_ratio.xml", 4, 1, 0.75, 2},
                         Case{"ver5_small.xml", 5, 1, 0.75, 1}}) {
        SCOPED_TRACE(c.file);
        CPDQWFAData data;
        std::string fault;
        // No side file is passed, so only the document's own content is judged here.
        ASSERT_EQ(pier::ReadProjectDocument(Fixture(c.file), nullptr, data, fault), pier::kProjectTaken) << fault;
        EXPECT_EQ(G_nFileVersion, c.ver);
        EXPECT_EQ(data.ZTLX, c.ztlx);
        ASSERT_EQ(data.ZT.size(), 2u);
        EXPECT_EQ(data.ZT[1]->GetBH(), "后桩台");
        EXPECT_EQ(data.ZT[0]->ZZX.m_bMaTouQianYan, 1);
        EXPECT_EQ(data.SSF, (std::vector<double>{0.05}));
        EXPECT_EQ(data.MJState[1].State, 0);
        EXPECT_EQ(data.TRPM.Y0, 8.0);
        EXPECT_EQ(data.KWPM.Y0, -2.0);
        EXPECT_EQ(data.JXM, c.ratio);
        EXPECT_EQ(data.LJNum, c.machines);
    }
    // The second member is a piece of text that the reported reason has to contain, such as the
    // name of the faulty element.
    struct Refused {
        const char* file;
        const char* fault;
    };
    for (const Refused r : {Refused{"damaged_ver6.xml", "6"}, Refused{"damaged_type7.xml", "ZTLX"},
                            Refused{"damaged_platforms_1e9.xml", "ZTS"}, Refused{"damaged_ratio_nan.xml", "JXM"},
                            Refused{"damaged_no_menji2.xml", "MenJi2"}, Refused{"damaged_cut.xml", ""},
                            Refused{"other_root.xml", "文件格式错误!"}}) {
        SCOPED_TRACE(r.file);
        CPDQWFAData data;
        G_nFileVersion = 1;
        std::string fault;
        EXPECT_NE(pier::ReadProjectDocument(Fixture(r.file), nullptr, data, fault), pier::kProjectTaken);
        EXPECT_NE(fault.find(r.fault), std::string::npos) << fault;
        EXPECT_FALSE(fault.empty());
        EXPECT_EQ(G_nFileVersion, 1);
        // The front platform's axes stand for the whole scheme here: a refused document must not
        // have replaced them.
        EXPECT_EQ(data.ZT[0]->ZZX.GetNum(), 8);
    }
}

TEST(PmProjectFile, SideFileBesideTheDocument) {
    EXPECT_EQ(pier::ProjectSideFilePath("plan.xml"), "plan.cb");
    // Only a lower-case xml at the end is replaced, with or without a dot before it; after any
    // other ending cb is simply added.
    EXPECT_EQ(pier::ProjectSideFilePath("plan.XML"), "plan.XMLcb");
    EXPECT_EQ(pier::ProjectSideFilePath("/a/xml"), "/a/cb");
    // The path is far longer than a usual fixed buffer and must not be cut.
    const std::string longName(600, 'p');
    EXPECT_EQ(pier::ProjectSideFilePath(longName + ".xml"), longName + ".cb");

    Folder folder;
    // A directory that already has the side file's name makes that write fail, and the save then
    // reports 0 as a whole. The last save below goes to the same folder under another name and
    // succeeds.
    fs::create_directory(folder.File("plan.cb"));
    CPDQWFAData data;
    EXPECT_EQ(data.SaveData(folder.File("plan.xml").c_str()), 0);
    EXPECT_EQ(data.SaveData(folder.File("missing/plan.xml").c_str()), 0);
    EXPECT_EQ(data.SaveData(folder.File("other.xml").c_str()), 1);
}

}  // namespace project_file_test
