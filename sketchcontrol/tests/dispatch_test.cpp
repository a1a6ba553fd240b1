/*
 * Checks the control's dispatch table and its generated manifest against fixed ids, names and
 * result codes. The table is one shared instance: a name resolves to a dispid, and Invoke takes a
 * dispid, a call kind and loosely typed arguments and runs the member on the fixture's control,
 * whose drawings are then read back. The manifest is built as one string and compared with the
 * committed text, so a change in its output needs that text renewed too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <calcframe/adv_dxf_wnd.h>
#include <sketchcontrol/manifest.h>

#include "control_fixture.h"

using sketch::DispatchTable;
using sketch::InvokeKind;
using sketch::MemberKind;
using sketch::Variant;
using sketchtest::ControlTest;
using sketchtest::CountOf;

namespace {

const DispatchTable& Table() { return DispatchTable::Instance(); }

// Pins ids as well as names, because a caller may use the number alone: renumbering a member
// breaks such a caller even when the name stays. Id 44 is a gap in the numbering, and Find answers
// it with null.
TEST(SketchDispatch, MembersAnswerToTheirIdsAndNames) {
    EXPECT_EQ(Table().CountOf(MemberKind::Property), 41);
    EXPECT_EQ(Table().CountOf(MemberKind::Method), 108);
    EXPECT_EQ(Table().CountOf(MemberKind::Event), 6);
    EXPECT_EQ(Table().Find(1)->name, "CurrView");
    EXPECT_EQ(Table().Find(148)->name, "Yq3DFace3D");
    EXPECT_EQ(Table().Find(149)->name, "YqSolid3D");
    EXPECT_EQ(Table().Find(-552)->name, "AboutBox");
    EXPECT_EQ(Table().Find(44), nullptr);
    // Lookup by name ignores case, shown for every member in all-lower and all-upper spelling. The
    // casts to unsigned char are needed because tolower and toupper are undefined for negative
    // char values.
    for (const sketch::Member& m : Table().Members()) {
        std::string lower = m.name, upper = m.name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(Table().GetIDsOfNames(lower), m.dispid) << m.name;
        EXPECT_EQ(Table().GetIDsOfNames(upper), m.dispid) << m.name;
    }
    EXPECT_EQ(Table().GetIDsOfNames("YqNothing"), sketch::kUnknownName);
    const sketch::Member& dim = *Table().Find(75);
    // ASSERT ends the test when the count is off, so the indexes 6 and 7 below stay inside the
    // list.
    ASSERT_EQ(dim.params.size(), 8u);
    EXPECT_EQ(dim.params[6].name, "szTxtPos");
    EXPECT_EQ(dim.params[6].defaultValue->s, "TC");
    EXPECT_EQ(dim.params[7].defaultValue->s, "");
}

TEST_F(ControlTest, InvokeByIdAndByNameAgree) {
    Variant result;
    const int byName = Table().GetIDsOfNames("yqline");
    // The list mixes I4, R4 and I2: Invoke converts each value to its parameter's type, so callers
    // need not match types exactly.
    const std::vector<Variant> args{Variant::I4(0), Variant::R4(0), Variant::I2(10), Variant::R4(0), Variant::I2(1)};
    EXPECT_EQ(Table().Invoke(control, byName, InvokeKind::Method, args, &result), sketch::kOk);
    EXPECT_EQ(result.i, 1);
    // 83 is the id the name resolved to. Each of the two calls adds one line, hence the two
    // entities counted next.
    EXPECT_EQ(Table().Invoke(control, 83, InvokeKind::Method, args, &result), sketch::kOk);
    EXPECT_EQ(Pen(0).GetEntityCount(), 2);
    // A non-zero I2 is true: YqLine3D writes a 3D polyline.
    std::vector<Variant> line3d(6, Variant::R4(1));
    line3d.push_back(Variant::I2(-2));
    EXPECT_EQ(Table().Invoke(control, 147, InvokeKind::Method, line3d, &result), sketch::kOk);
    EXPECT_EQ(result.i, 1);
    EXPECT_EQ(CountOf(Pen(0), DXF_POLYLINE), 1);

    // The put of 12.4 succeeds but reads back as the I4 value 9, so the property stores a limited
    // whole number, not what was passed. A put has no result, hence the null pointer.
    EXPECT_EQ(Table().Invoke(control, 1, InvokeKind::PropertyPut, {Variant::R4(12.4f)}, nullptr), sketch::kOk);
    EXPECT_EQ(Table().Invoke(control, 1, InvokeKind::PropertyGet, {}, &result), sketch::kOk);
    EXPECT_EQ(result.type, sketch::VarType::I4);
    EXPECT_EQ(result.i, 9);

    struct Case {
        const char* what;
        int dispid;
        InvokeKind kind;
        std::vector<Variant> args;
        std::uint32_t code;
    };
    // Each row breaks one rule of Invoke. A member that exists but is called with the wrong kind
    // gives the same code as an unknown id, while 70000 fails as a type mismatch because an I2
    // ends at 32767.
    const Case cases[] = {
        {"unknown id", 44, InvokeKind::Method, {}, sketch::kMemberNotFound},
        {"put on a method", 4, InvokeKind::PropertyPut, {Variant::I4(1)}, sketch::kMemberNotFound},
        {"too many", 4, InvokeKind::Method, {Variant::I4(1), Variant::I4(2)}, sketch::kBadParamCount},
        {"too few", 4, InvokeKind::Method, {}, sketch::kBadParamCount},
        {"property get with an argument", 2, InvokeKind::PropertyGet, {Variant::I4(1)}, sketch::kBadParamCount},
        {"string for a number", 4, InvokeKind::Method, {Variant::Str("1")}, sketch::kTypeMismatch},
        {"number for a string", 5, InvokeKind::Method, {Variant::I4(1)}, sketch::kTypeMismatch},
        {"I2 out of range", 142, InvokeKind::Method, {Variant::I4(70000)}, sketch::kTypeMismatch},
    };
    for (const Case& c : cases) EXPECT_EQ(Table().Invoke(control, c.dispid, c.kind, c.args, &result), c.code) << c.what;

    // Missing optional texts take their defaults: "TC" and no text.
    const std::vector<Variant> six{Variant::R4(0), Variant::R4(0), Variant::R4(400),
                                   Variant::R4(0), Variant::R4(200), Variant::R4(-50)};
    // Empties the drawing first, so that the texts read below come from the dimension alone. Its
    // one text, 400, matches the distance from x 0 to x 400.
    control.ClearDraw(0);
    EXPECT_EQ(Table().Invoke(control, 75, InvokeKind::Method, six, &result), sketch::kOk);
    EXPECT_EQ(sketchtest::TextsOf(Pen(0)), std::vector<std::string>{"400"});
}

TEST(SketchManifest, EqualsTheCommittedFile) {
    const std::string manifest = SketchControlManifest();
    // Read and written in binary, so line endings count in the comparison. If the file cannot be
    // opened, the committed text stays empty and the test fails by the comparison.
    std::ifstream in(SKETCHCONTROL_SOURCE_DIR "/manifest/SketchControl.manifest.txt", std::ios::binary);
    std::ostringstream committed;
    committed << in.rdbuf();
    if (committed.str() != manifest) std::ofstream("SketchControl.manifest.txt", std::ios::binary) << manifest;
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both whole texts on a difference.
    EXPECT_TRUE(committed.str() == manifest) << "differs: the manifest made now is written to the test's folder";
    // These fragments are checked apart from the committed file, so renewing that file from a
    // wrong manifest still fails here.
    for (const char* part : {"library SketchControlLib", "version(1.0), lcid(0x409)", "MK_CONTROL = 1,",
                             "MK_LBUTTON = 2,", "MK_SHIFT = 16", "typedef LPSTR lpstr;",
                             "[id(148), helpstring(\"method Yq3DFace3D, 画3DFace3D\")] long Yq3DFace3D(",
                             "[optional, defaultvalue(\"TC\")] BSTR szTxtPos",
                             "progid SketchControl.SketchControlCtrl.1 = ", "coclass SketchControl"})
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
}

TEST(SketchManifest, KeyStateFlagIsNotTheWindowSystemBits) {
    // The type library's values are alphabetical; the events carry the view's
    // window-system bits (MK_LBUTTON 1, MK_CONTROL 8).
    const std::string manifest = SketchControlManifest();
    // The two numberings clash: 1 is MK_CONTROL in the manifest but the left button in the view's
    // bits, so an event's key state must be read with the view's values.
    EXPECT_NE(manifest.find("MK_LBUTTON = 2"), std::string::npos);
    EXPECT_EQ(CAdvDxfWnd::kMkLButton, 1u);
    EXPECT_EQ(CAdvDxfWnd::kMkControl, 8u);
}

TEST(SketchManifest, OnlyTheControlProgIdMakesAControl) {
    ui::ScriptBackend backend(ui::ScriptBackend::Mode::Strict);
    ui::ScopedBackend installed(backend);
    // The ProgID must match exactly, case included, unlike member names in the dispatch table.
    EXPECT_NE(CreateSketchControl("SketchControl.SketchControlCtrl.1"), nullptr);
    EXPECT_EQ(CreateSketchControl("SketchControl.SketchControlPropPage.1"), nullptr);
    EXPECT_EQ(CreateSketchControl("sketchcontrol.sketchcontrolctrl.1"), nullptr);
}

}  // namespace
