// The data file reader refuses files that do not fit the layout.

#include <gtest/gtest.h>

#include <materials/grade_tables.h>

namespace {

// Builds the text of one edition with a single row per block. The concrete rows can be replaced to
// plant an error; they must end in a newline, because END follows them directly.
std::string Edition(const std::string& name, const std::string& concrete = "15,7.5,8.5,0.9,10,11,1.2,2.2\n") {
    return "EDITION," + name +
           "\nCONSTANTS\npoisson,0.2\nshear_modulus_factor,0.4\nexpansion,1e-5\nEND\n"
           "CONCRETE\n" + concrete + "END\nSTEEL\n1,HPB235,210,210,235,2.1,1,1\nEND\n"
           "DIAMETERS\n1, 6 8 10\nEND\nSEISMIC\n0,非抗震\nEND\n";
}

TEST(MaterialsGradeData, ReadsAMinimalFile) {
    std::string error;
    // Comment and blank lines may stand before and between the editions.
    const auto data = materials::GradeData::Parse(
        "## comment\n" + Edition("JTJ 267-98") + "\n## between\n" + Edition("JTS 151-2011"), error);
    ASSERT_TRUE(data) << error;
    // The file gives moduli in scaled units: Ec 2.2 is read as 22000 and Es 2.1 as 210000. Ecc
    // comes from the edition's factor, 0.4 × 22000 = 8800.
    const Con_Prop& p = data->jts151.concrete.at(0);
    EXPECT_FLOAT_EQ(p.Ec, 22000);
    EXPECT_FLOAT_EQ(p.Ecc, 8800);
    EXPECT_FLOAT_EQ(p.at, 1e-5f);
    EXPECT_FLOAT_EQ(data->jtj267.steel.at(0).prop.Es, 210000);
    // The number before the comma is the steel code, not a diameter; the sizes after it are split
    // at spaces.
    EXPECT_EQ(data->jtj267.steel.at(0).diameters, (std::vector<int>{6, 8, 10}));
}

TEST(MaterialsGradeData, RefusesFilesOutsideTheLayout) {
    const std::string jts = Edition("JTS 151-2011");
    struct Case {
        const char* why;
        std::string text;
    };
    // Apart from the first case, the text also holds a complete JTS edition, so that its absence
    // is not what gets refused. The unclosed block stands last, where the text ends before any
    // END.
    const std::vector<Case> cases = {
        {"one edition only", jts},
        {"unknown edition", Edition("JTJ 267-99") + jts},
        {"edition twice", jts + jts},
        {"grades not ascending", Edition("JTJ 267-98", "20,10,11,1.1,13.5,15,1.5,2.55\n15,7.5,8.5,0.9,10,11,1.2,2.2\n") + jts},
        {"missing field", Edition("JTJ 267-98", "15,7.5,8.5,0.9,10,11,1.2\n") + jts},
        {"zero strength", Edition("JTJ 267-98", "15,0,8.5,0.9,10,11,1.2,2.2\n") + jts},
        {"unknown block", "EDITION,JTJ 267-98\nTIMBER\nEND\n" + jts},
        {"block without end", jts + "EDITION,JTJ 267-98\nCONCRETE\n15,7.5,8.5,0.9,10,11,1.2,2.2\n"},
        {"no constants", "EDITION,JTJ 267-98\nCONCRETE\n15,7.5,8.5,0.9,10,11,1.2,2.2\nEND\n" + jts},
    };
    for (const Case& c : cases) {
        // A fresh string per case, so a message left by the case before cannot satisfy the check
        // that a refusal gives its reason.
        std::string error;
        EXPECT_FALSE(materials::GradeData::Parse(c.text, error)) << c.why;
        EXPECT_NE(error, "") << c.why;
    }
}

}  // namespace
