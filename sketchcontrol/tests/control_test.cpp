/*
 * Exercises the control from outside: result codes, array handling, insertion, texts, paths,
 * properties and clearing. Most cases use the fixture, whose window creation fills the slots; they
 * call a control method and then compare both its result and the entities found in the drawing.
 * The last case builds a control without a window to see how its members answer when the slots are
 * empty. Result codes are written as plain numbers, so a changed constant shows up as a failure.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <calcframe/globals.h>
#include <winport/encoding.h>

#include "control_fixture.h"
#include "qbtest/scratch_folder.h"

using sketch::Variant;
using sketchtest::ControlTest;
using sketchtest::CountOf;
using sketchtest::TextsOf;

namespace {

// Five values, so a count of 5 fits exactly, a smaller count leaves some over and a larger one
// runs short.
Variant Five() { return Variant::Floats({0, 10, 20, 30, 40}); }

TEST_F(ControlTest, IndexAndSlotResultCodes) {
    control.SetCurrView(-3);
    EXPECT_EQ(control.GetCurrView(), 0);
    // Indexes out of range are moved to the nearest slot here, 12 to 9, whereas the methods in the
    // table below refuse them with a code.
    control.SetCurrView(12);
    EXPECT_EQ(control.GetCurrView(), 9);
    EXPECT_EQ(control.View().m_pDxf, control.Drawing(9));
    control.SetCurrDraw(10);
    EXPECT_EQ(control.GetCurrDraw(), 9);
    // The line goes to slot 9 because SetCurrDraw(10) was clamped; slot 0 is checked to show that
    // it was left alone.
    EXPECT_EQ(control.YqLine(0, 0, 10, 0, 0), 1);
    EXPECT_EQ(CountOf(Pen(9), DXF_LINE), 1);
    EXPECT_EQ(CountOf(Pen(0), DXF_LINE), 0);
    control.SetSelectGroup(7);
    EXPECT_EQ(control.GetSelectGroup(), 1);

    struct Case {
        const char* what;
        int got;
        int expected;
    };
    // The calls run in the order of the rows while the table is being filled, with slot 9 both
    // shown and drawn in. ClearView in the last row therefore empties slot 9.
    const Case cases[] = {
        {"ClearDraw 10", control.ClearDraw(10), 2010},
        {"ClearDraw -1", control.ClearDraw(-1), 2010},
        {"InsertDxf 0 -> 10", control.InsertDxf(0, 10, 0, 0, 0, 1, 1), 2011},
        {"InsertDxf -1 -> 10", control.InsertDxf(-1, 10, 0, 0, 0, 1, 1), 2010},
        {"Set_ENV 0 -> 12", control.Set_ENV(0, 12), 2011},
        {"Set_ENV -1 -> 12", control.Set_ENV(-1, 12), 2010},
        {"GetSelectedGroupID(count)", control.GetSelectedGroupID(control.GetSelectedCount()), -1},
        {"GetSelectedGroupID(-1)", control.GetSelectedGroupID(-1), -1},
        {"YqLine3D line", control.YqLine3D(0, 0, 0, 1, 1, 1, 0), 1},
        {"YqLine3D polyline", control.YqLine3D(0, 0, 0, 1, 1, 1, 1), 1},
        {"SetCurColorRGB", control.SetCurColorRGB(0x0000FF), 0},
        {"YqCircle that draws", control.YqCircle(0, 0, 5), 0},
        {"YqCircle that draws nothing", control.YqCircle(0, 0, 0), 0},
        {"YqDoNut that draws nothing (the pen's result)", control.YqDoNut(0, 0, 0, 0), 0},
        {"YqDoNut (the pen's result)", control.YqDoNut(0, 0, 1, 2), 1},
        {"LoadDxf of a missing file", control.LoadDxf("/nonexistent/x.dxf"), 0},
        {"ClearView", control.ClearView(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
    EXPECT_EQ(Pen(9).GetCurColor(), "BYLAYER");  // SetCurColorRGB changed nothing
}

TEST_F(ControlTest, ArrayCountsAndStatuses) {
    // Five floats with counts 5, 3, 8 and 0: lines through 5, 3, 5 and no points.
    const auto linesThrough = [this](int count) {
        // A run through n points adds n - 1 lines, so the difference plus one gives the points
        // used: five points add 4 lines and give 5. No points add no line and give 1, which is why
        // the last case expects 1.
        const int before = CountOf(Pen(0), DXF_LINE);
        const int status = control.YqLinesA(count, Five(), Five(), 0);
        return std::make_pair(status, CountOf(Pen(0), DXF_LINE) - before + 1);
    };
    EXPECT_EQ(linesThrough(5), std::make_pair(0, 5));
    // More values than the count gives 2013 and the first three are used; fewer gives 2014 and the
    // five present are used; 2015 means there was nothing to use.
    EXPECT_EQ(linesThrough(3), std::make_pair(2013, 3));
    EXPECT_EQ(linesThrough(8), std::make_pair(2014, 5));
    EXPECT_EQ(linesThrough(0), std::make_pair(2015, 1));
    const int before = Pen(0).GetEntityCount();
    EXPECT_EQ(control.YqLinesA(4, Variant::I4(3), Five(), 1), 2015);  // not an array: no values
    EXPECT_EQ(Pen(0).GetEntityCount(), before);

    // Several arrays: the smallest count, the status of the last.
    int lines = CountOf(Pen(0), DXF_LINE);
    // The first array is too short for 4 and the second too long. Three points are drawn, hence
    // two lines, but the code is 2013, from the second array alone.
    EXPECT_EQ(control.YqLinesA(4, Variant::Floats({0, 10, 20}), Five(), 0), 2013);
    EXPECT_EQ(CountOf(Pen(0), DXF_LINE) - lines, 2);
    // Elements of other types are read as floats; the lower bound is kept apart.
    Variant ints = Variant::Floats({}, 1);
    // Integers replace the empty float list, and the lower bound of 1 must not shift the reading:
    // the points are (0,0), (5,5) and (9,9), which make two lines.
    ints.values = {0, 5, 9};
    ints.elementType = sketch::VarType::I4;
    lines = CountOf(Pen(0), DXF_LINE);
    EXPECT_EQ(control.YqLinesA(3, ints, ints, 0), 0);
    EXPECT_EQ(CountOf(Pen(0), DXF_LINE) - lines, 2);

    // The arrays that carry one value more than their count.
    const int dots = Pen(0).GetEntityCount();
    // A count of 3 asks for four values here, so four fit and three are one short.
    EXPECT_EQ(control.YqDotSteel(0, 0, 0, 3, Variant::Floats({0, 10, 10, 10})), 0);
    EXPECT_GT(Pen(0).GetEntityCount(), dots);
    EXPECT_EQ(control.YqDotSteel(0, 0, 0, 3, Variant::Floats({0, 10, 10})), 2014);
    // A count of 2 asks for three values, so the four given are one too many.
    EXPECT_EQ(control.YqLeaderSteelDimB(0, 0, 10, 10, 20, 0, 2, Variant::Floats({0, 5, 5, 5}), "T", "BL", 1, 0, 0),
              2013);

    // The polylines give the status of their last array.
    const Variant three = Variant::Floats({0, 10, 20});
    EXPECT_EQ(control.YqPLineA(3, three, three, Five(), 0), 1);  // the pen's result
    // Five is too long for the count of 3, but it is not the last array. The last one has two
    // values, so the code is 2014.
    EXPECT_EQ(control.YqPLineB(3, three, three, Five(), three, Variant::Floats({1, 1}), 0), 2014);
    EXPECT_EQ(control.YqPLineC(0, 0, 3, three, three, 0, Five(), 0), 2013);
    EXPECT_EQ(control.YqPLineD(0, 0, 3, three, three, 0, three, three, Five(), 0), 2013);
    // The first array is too long, yet the result is 0 because the last one fits.
    EXPECT_EQ(control.YqPLineD(0, 0, 3, Five(), three, 0, three, three, three, 0), 0);
}

TEST_F(ControlTest, InsertDxf3DOnlyIn3DMode) {
    control.SetCurrDraw(1);
    control.YqLine(0, 0, 10, 10, 0);
    const Variant move = Variant::Floats({1, 2, 3}), rot = Variant::Floats({0, 0, 0}), one = Variant::Floats({1, 1, 1});
    // The refusal comes before anything is inserted, so the target slot stays empty although all
    // three arrays are good.
    EXPECT_EQ(control.InsertDxf3D(1, 2, move, rot, one), 2020);
    EXPECT_EQ(Pen(1).GetEntityCount(), 1);
    EXPECT_EQ(Pen(2).GetEntityCount(), 0);
    control.SetThreeDimension(5);
    EXPECT_EQ(control.View().m_b3D, 1);
    // The fourth scale value is left over: it is reported as 2013, but the insertion still takes
    // place.
    EXPECT_EQ(control.InsertDxf3D(1, 2, move, rot, Variant::Floats({1, 1, 1, 1})), 2013);
    EXPECT_EQ(Pen(2).GetEntityCount(), 1);
    EXPECT_EQ(control.InsertDxf3D(1, 2, move, rot, Variant::Floats({1, 1})), 2014);
    EXPECT_EQ(Pen(2).GetEntityCount(), 1);  // two scale values cannot place it
    // The flat insertion does not look at the 3D mode, so it also works while that mode is on.
    EXPECT_EQ(control.InsertDxf(1, 3, 5, 5, 0, 1, 1), 0);
    EXPECT_EQ(Pen(3).GetEntityCount(), 1);
}

TEST_F(ControlTest, SetEnvCopiesTheSourceEnvironment) {
    control.SetCurrDraw(0);
    control.SetCurLayer("L1");
    control.SetCurColor("3");
    control.SetDotSteelDia(2.5f);
    // 50 differs from the 1 that slot 5 holds, so a copied scale would be noticed below.
    control.SetBiLiScale(50);
    EXPECT_EQ(control.Set_ENV(0, 5), 0);
    EXPECT_EQ(Pen(5).GetCurLayer(), "L1");
    EXPECT_EQ(Pen(5).GetCurColor(), "3");
    EXPECT_FLOAT_EQ(Pen(5).DotSteelDia, 2.5f);
    EXPECT_FLOAT_EQ(Pen(5).BiLiScale, 1.0f);  // not copied
    EXPECT_EQ(Pen(0).GetTopEnv(), nullptr);   // the push is popped
}

TEST_F(ControlTest, DrawingNameScalePositionIsOneCharacter) {
    const int before = Pen(0).GetEntityCount();
    EXPECT_EQ(control.YqDrawingName(0, 0, "平面图", 1, "AB"), 2001);
    EXPECT_EQ(Pen(0).GetEntityCount(), before);
    // The refusal is also shown in a message box, which the script backend records in its
    // transcript.
    EXPECT_NE(backend.TranscriptText().find("box \"SketchControl\" \"参数szBiLiPos只能是单个字符\""), std::string::npos);
    EXPECT_EQ(control.YqDrawingName(0, 0, "平面图", 1, "A"), 0);
    EXPECT_GT(Pen(0).GetEntityCount(), before);
}

TEST_F(ControlTest, EmptyDimensionTextWritesTheMeasuredLength) {
    // The points lie 400 apart on one horizontal line, so the measured text is 400. It is found in
    // the dimension's block, where TextsOf also looks.
    EXPECT_EQ(control.YqAlignedDimA(0, 0, 400, 0, 200, -50), 1);
    EXPECT_EQ(TextsOf(Pen(0)), std::vector<std::string>{"400"});
    // Without this the first dimension's text would still be in the list compared below.
    control.ClearDraw(0);
    EXPECT_EQ(control.YqAlignedDimA(0, 0, 400, 0, 200, -50, "TC", "X"), 1);
    EXPECT_EQ(TextsOf(Pen(0)), std::vector<std::string>{"X"});
}

TEST_F(ControlTest, LongTextsAreCutAndLongPathsRefused) {
    std::string chinese;
    while (chinese.size() < 400) chinese += "钢";  // 3 bytes in UTF-8, 2 in GBK
    control.YqText(0, 0, 0, chinese, 3.5f, "BL");
    const std::vector<std::string> texts = TextsOf(Pen(0));
    ASSERT_EQ(texts.size(), 1u);
    // One byte of the buffer is not available for text, which leaves 49. A 25th character would
    // need bytes 49 and 50, so the cut falls after 24 whole characters.
    EXPECT_EQ(winport::GbkLength(texts[0]), 48u);  // 24 characters in a 50-byte buffer
    EXPECT_EQ(texts[0], winport::CutToGbkBytes(chinese, 49));

    const qbtest::ScratchFolder scratch("sketchcontrol_paths");
    const std::filesystem::path& folder = scratch.dir();
    // 300 bytes in folders that exist: a cut would name another file there.
    const std::filesystem::path deep = folder / std::string(120, 'a') / std::string(100, 'b');
    std::filesystem::create_directories(deep);
    std::string longName = (deep / "").string();
    while (longName.size() < 296) longName += "c";
    longName += ".dxf";
    // The loop stops at 296 bytes and the extension adds four. If the scratch folder's own path
    // were too long, the length would already be past 300 and the test stops here.
    ASSERT_EQ(longName.size(), 300u);
    const std::string cut = longName.substr(0, 259);
    control.YqLine(0, 0, 1, 1, 0);
    // 0 means the path was refused before the pen was asked; the short path at the end gives the
    // pen's own result, 1.
    EXPECT_EQ(control.WriteDxf(longName), 0);
    EXPECT_FALSE(std::filesystem::exists(longName));
    // A path cut to 259 bytes would name a different file, so that name is checked as well.
    EXPECT_FALSE(std::filesystem::exists(cut));
    const int entities = Pen(0).GetEntityCount();
    EXPECT_EQ(control.LoadDxf(longName), 0);
    EXPECT_EQ(Pen(0).GetEntityCount(), entities);
    EXPECT_EQ(control.WriteDxf((folder / "short.dxf").string()), 1);
}

TEST_F(ControlTest, ExePathTakesOnlyAFolderWithTheShapeFont) {
    // The folder is a global of the process, so it is kept here and put back at the end for later
    // tests.
    const std::string before = G_strExePath;
    const qbtest::ScratchFolder scratch("sketchcontrol_fonts");
    const std::filesystem::path& folder = scratch.dir();
    // One path for each reason to refuse: not absolute, a real folder without the shape font, a
    // folder that does not exist, and a path that is too long.
    for (const std::string& refused : {std::string("relative/folder"), folder.string(), std::string("/nonexistent"),
                                      folder.string() + "/" + std::string(260, 'x')}) {
        control.SetExePath(refused);
        EXPECT_EQ(G_strExePath, before) << refused;
    }
    EXPECT_FALSE(control.IsModified());
    // Only the presence of TXT.SHX is tested, not its contents, so this text file is enough for
    // the folder to be taken.
    std::ofstream(folder / "TXT.SHX") << "not a font";
    control.SetExePath(folder.string());
    EXPECT_EQ(control.GetExePath(), folder.string() + "/");
    EXPECT_TRUE(control.IsModified());
    // Goes past the control's own checks, because the former folder need not satisfy them.
    calcframe::SetExePath(before);
}

TEST_F(ControlTest, PropertiesAndModifiedFlag) {
    // Set once while slot 0 is current; the line drawn later in slot 4 must carry 42 too.
    control.SetCurrGroupID(42);
    control.YqLine(0, 0, 1, 0, 0);
    control.SetCurrDraw(4);
    control.YqLine(0, 0, 1, 0, 0);
    EXPECT_EQ(Pen(0).GetEntity(0)->GetGJIndex(), 42);
    EXPECT_EQ(Pen(4).GetEntity(0)->GetGJIndex(), 42);
    // The value comes from the preparation of the drawings when the window is created.
    EXPECT_FLOAT_EQ(control.GetWaveLineLen(), 1.0f);
    control.SetBreakLineTic(3.0f);
    EXPECT_FLOAT_EQ(Pen(4).BreakLineTic, 3.0f);
    control.SetbgColor(0x00112233);
    EXPECT_EQ(control.View().m_crBack, 0x00112233u);
    control.SetSelectMode(3);
    EXPECT_EQ(control.View().m_nSelectMode, 3);
    // The setters above have raised the flag, so it is lowered first to show that ClearDraw does
    // not raise it.
    control.SetModifiedFlag(false);
    control.ClearDraw(6);
    EXPECT_FALSE(control.IsModified());
}

TEST_F(ControlTest, ClearDrawStartsTheDrawingAnewWithTheTextStyle) {
    control.YqLine(0, 0, 1, 1, 0);
    // Makes sure the drawing about to be cleared is the one shown, so that ClearDraw has to detach
    // it from the view and attach it again.
    ASSERT_EQ(control.View().m_pDxf, control.Drawing(0));
    EXPECT_EQ(control.ClearDraw(0), 0);
    EXPECT_EQ(Pen(0).GetEntityCount(), 0);
    ASSERT_NE(Pen(0).GetStyle("HZ"), nullptr);
    EXPECT_EQ(Pen(0).GetStyle("HZ")->bigFont, "hztxt");
    EXPECT_EQ(Pen(0).GetStyle("YQ_AXISTXT"), nullptr);  // not added again
    EXPECT_EQ(control.View().m_pDxf, control.Drawing(0));
}

TEST_F(ControlTest, ThreeDimensionalEntitiesTakeThePensLook) {
    control.SetCurLayer("L3D");
    control.SetCurColor("4");
    EXPECT_EQ(control.Yq3DFace3D(0, 0, 0, 1, 0, 0, 1, 1, 1, 0, 1, 1), 0);
    EXPECT_EQ(control.YqSolid3D(0, 0, 0, 1, 0, 0, 1, 1, 1, 0, 1, 1), 0);
    EXPECT_EQ(control.YqLine3D(0, 0, 0, 1, 1, 1, 0), 1);
    ASSERT_EQ(Pen(0).GetEntityCount(), 3);
    // Entities are stored in the order of the calls above, so the kinds can be compared by index.
    // The colour is set as the text 4 and read back as a number.
    const int kinds[] = {DXF_3DFACE, DXF_SOLID, DXF_LINE};
    for (int i = 0; i < 3; ++i) {
        const ACAD_ENTITY& e = *Pen(0).GetEntity(i);
        EXPECT_EQ(e.GetType(), kinds[i]);
        EXPECT_EQ(e.GetLayer(), "L3D");
        EXPECT_EQ(e.GetColor(), 4);
    }
}

// Before the window exists no slot holds a drawing.
TEST(SketchControlEmpty, MembersOnEmptySlotsDoNothing) {
    // Built by hand instead of through the fixture, whose SetUp would create the window and fill
    // the slots.
    ui::ScriptBackend backend(ui::ScriptBackend::Mode::Strict);
    ui::ScopedBackend installed(backend);
    CSketchControlCtrl control;
    const Variant v = Variant::Floats({1, 2, 3});
    // 2012 is the code for a slot without a drawing; the indexes used below are in range, so it is
    // not hidden by an index code.
    EXPECT_EQ(control.YqLine(0, 0, 1, 1, 0), 2012);
    EXPECT_EQ(control.YqCircle(0, 0, 1), 2012);
    EXPECT_EQ(control.YqLinesA(3, v, v, 0), 2012);
    EXPECT_EQ(control.WriteDxf("/tmp/never.dxf"), 2012);
    EXPECT_EQ(control.InsertDxf(0, 1, 0, 0, 0, 1, 1), 2012);
    EXPECT_EQ(control.Set_ENV(2, 5), 2012);
    EXPECT_EQ(control.ClearDraw(0), 0);  // an empty slot stays empty
    EXPECT_FLOAT_EQ(control.GetBiLiScale(), 0.0f);
    EXPECT_FLOAT_EQ(control.GetTextWidth("abc", 3, 1), 0.0f);
    // With no pen to hold the value, neither setter may raise the modified flag, which is checked
    // at the end.
    control.SetBiLiScale(5);
    control.SetCurLayer("L");
    control.SetCurrView(4);  // no drawing: neither view nor modified flag change
    EXPECT_EQ(control.GetCurrView(), 4);
    EXPECT_EQ(control.View().m_pDxf, nullptr);
    EXPECT_FALSE(control.IsModified());
    EXPECT_FALSE(std::filesystem::exists("/tmp/never.dxf"));
}

}  // namespace
