// The capacity-check passage: pictures from the library's resources, the
// outcome line with its colours, the note and the margin.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <calcframe/doc_model.h>
#include <calcframe/formula.h>
#include <calcframe/resources.h>
#include <calcframe/rtf.h>
#include <calcframe/yq_metafile.h>
#include <sectiondesign/capacity_doc.h>

#include "sectiondata/sd_test_support.h"

namespace {

namespace doc = calcframe::doc;

// Flattens the paragraphs in document order into one list and passes over blocks of another kind,
// so the tests can search across paragraph borders. The runs are copies, independent of the
// passage.
std::vector<doc::Run> Runs(const CRTF& rtf) {
    std::vector<doc::Run> runs;
    for (const doc::Block& block : rtf.GetDocument().blocks)
        if (const auto* p = std::get_if<doc::Paragraph>(&block))
            runs.insert(runs.end(), p->runs.begin(), p->runs.end());
    return runs;
}

std::string Text(const std::vector<doc::Run>& runs) {
    std::string out;
    for (const doc::Run& r : runs)
        if (!r.IsPicture()) out += r.text;
    return out;
}

// The pointer leads into `runs` and dies with that vector. On a temporary, as in
// FirstPicture(Runs(other)), it may be used only up to the end of the same full expression.
const doc::Run* FirstPicture(const std::vector<doc::Run>& runs) {
    for (const doc::Run& r : runs)
        if (r.IsPicture()) return &r;
    return nullptr;
}

// The run that holds `text` (runs of one format are merged).
const doc::Run* RunWith(const std::vector<doc::Run>& runs, const std::string& text) {
    for (const doc::Run& r : runs)
        if (r.text.find(text) != std::string::npos) return &r;
    return nullptr;
}

CCapactiyDoc Item(int kind, int solved, const char* name, double value, const char* note) {
    CCapactiyDoc item;
    item.SetData(static_cast<PJ_FORMULA_TYPE>(kind), solved, name, value, note);
    return item;
}

TEST(SdCapacityDocPictures, EveryKindHasAPicture) {
    for (int kind = 0; kind < 30; ++kind) {
        const std::string_view name = sectiondesign::FormulaPictureName(kind);
        ASSERT_FALSE(name.empty()) << kind;
        calcframe::ResourceScope scope("SectionDesign");
        const auto bytes = calcframe::FindResourceData("WMF", name);
        ASSERT_TRUE(bytes.has_value()) << name;
        CYqMetaFile picture;
        EXPECT_EQ(picture.LoadBytes(*bytes), 1) << name;
        EXPECT_GT(picture.m_dWidth, 0) << name;
    }
    // Kinds 23 and 25 share one picture, so a name does not lead back to a single kind. Just
    // outside 0 to 29 the name is empty.
    EXPECT_EQ(sectiondesign::FormulaPictureName(25), sectiondesign::FormulaPictureName(23));
    EXPECT_TRUE(sectiondesign::FormulaPictureName(30).empty());
    EXPECT_TRUE(sectiondesign::FormulaPictureName(-1).empty());
}

// The sources are typeset, not drawn as they stand, and each names its case.
TEST(SdCapacityDocPictures, SourcesParse) {
    int sources = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SECTIONDESIGN_FORMULAS)) {
        std::ifstream in(entry.path());
        std::string line, formula, heading;
        while (std::getline(in, line)) {
            // A line that starts with ## is the heading; the rest are joined without line breaks,
            // so a formula spread over several lines is parsed as one.
            if (line.rfind("##", 0) == 0)
                heading = line;
            else
                formula += line;
        }
        EXPECT_FALSE(heading.empty()) << entry.path();
        EXPECT_TRUE(calcframe::FormulaParses(formula)) << entry.path();
        ++sources;
    }
    // One less than the 30 kinds, which fits kinds 23 and 25 having one picture between them.
    // Adding a source file means changing this number.
    EXPECT_EQ(sources, 29);
}

TEST(SdCapacityDocItem, PictureThenSolvedOutcome) {
    CRTF rtf;
    rtf.SetCurLeftMargin(5);
    Item(0, 1, "x", 125.87, "").OutJSS(&rtf);
    const auto runs = Runs(rtf);
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "  ");
    const doc::Run* picture = FirstPicture(runs);
    ASSERT_NE(picture, nullptr);
    calcframe::ResourceScope scope("SectionDesign");
    CYqMetaFile meta;
    meta.LoadBytes(*calcframe::FindResourceData("WMF", "IDR_WMF_ZHOUYA"));
    EXPECT_EQ(picture->picture->widthTwips, doc::MmToTwips(meta.m_dWidth));
    EXPECT_EQ(picture->picture->heightTwips, doc::MmToTwips(meta.m_dHeight));
    EXPECT_EQ(Text(runs), "  求解成功, x为：125.870");
    const doc::Run* success = RunWith(runs, "成功");
    ASSERT_NE(success, nullptr);
    // The outcome word must be a run by itself: its colour differs from that of its neighbours, so
    // they cannot merge. The text after it goes back to colour 1.
    EXPECT_EQ(success->text, "成功");
    EXPECT_EQ(success->rgb, doc::StandardColour(2));
    EXPECT_EQ(RunWith(runs, ", x为")->rgb, doc::StandardColour(1));
    EXPECT_EQ(rtf.GetCurLeftMargin(), 5);
}

TEST(SdCapacityDocItem, FailedWithNoteAndSharedPicture) {
    CRTF rtf;
    Item(25, 0, "x", 1.0, "超筋").OutJSS(&rtf);
    const auto runs = Runs(rtf);
    EXPECT_EQ(Text(runs), "  求解失败,超筋");
    const doc::Run* failed = RunWith(runs, "失败");
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->rgb, doc::StandardColour(6));
    CRTF other;
    Item(23, 0, "x", 1.0, "").OutJSS(&other);
    ASSERT_NE(FirstPicture(runs), nullptr);
    ASSERT_NE(FirstPicture(Runs(other)), nullptr);
    EXPECT_EQ(FirstPicture(runs)->picture->bytes, FirstPicture(Runs(other))->picture->bytes);
    // No picture for a kind outside the table: only the outcome.
    CRTF none;
    // The markup in the name N`u~ ends up as plain Nu in the run text, and 2.5 gets three
    // decimals. The two leading blanks belong to the picture and are absent here.
    Item(30, 1, "N`u~", 2.5, "").OutJSS(&none);
    EXPECT_EQ(FirstPicture(Runs(none)), nullptr);
    EXPECT_EQ(Text(Runs(none)), "求解成功, Nu为：2.500");
}

TEST(SdCapacityDocItem, PassageWritesNoFile) {
    sdtest::ScratchFolder folder;
    const std::string tmp = folder.File("");
    const char* previous = std::getenv("TMPDIR");
    // setenv may invalidate the pointer that getenv returned, so the value is copied first.
    // Afterwards `previous` serves only to tell an unset variable from an empty one.
    const std::string saved = previous ? previous : "";
    // With TMPDIR pointing at the empty scratch folder, a temporary file made through it would
    // show up in the is_empty check.
    setenv("TMPDIR", tmp.c_str(), 1);
    CColuDoc passage;
    for (int kind : {0, 2, 23, 25, 29}) passage.m_Items.push_back(Item(kind, kind % 2, "x", kind, "注"));
    CRTF rtf;
    passage.OutCapaticyJSS(&rtf);
    if (previous)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_TRUE(std::filesystem::is_empty(tmp));
    const auto runs = Runs(rtf);
    EXPECT_EQ(Text(runs).rfind("  承载力计算过程:", 0), 0u);
    int pictures = 0;
    // Kinds 23 and 25 each bring a picture run of their own although the picture is the same, so
    // five items give five.
    for (const doc::Run& r : runs) pictures += r.IsPicture();
    EXPECT_EQ(pictures, 5);
    // Copies carry the items.
    CColuDoc copy = passage;
    EXPECT_EQ(copy.m_Items.size(), 5u);
    EXPECT_EQ(copy.m_Items[4].m_nType, 29);
}

}  // namespace
