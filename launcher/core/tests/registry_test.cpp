/*
 * Tests the tool table, the lookups on it and the record built from it. The lookup tests use codes
 * that are easily confused and check which outputs a refusal leaves alone. The table test guards
 * rules that the other code builds on, such as unique codes. The record tests fix the starting
 * values, the meaning of an index and the independence of copies.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "launcher/quay_bench_data.h"
#include "launcher/tool_registry.h"

namespace {

struct LookUpCase {
    const char* code;
    const char* pluginPath;
    const char* entryExport;
    const char* displayName;
};

TEST(ToolRegistry, LooksUpCodesWholeAndCaseSensitively) {
    // LDD is the beginning of LDDM, so a prefix match would mix them up. PHC and DGZ share one
    // plug-in file and differ only in the export.
    const LookUpCase cases[] = {
        {"LDD", "PDQW/PileHoist.so", "ZADEZUZ_6DDJS", "六点吊"},
        {"LDDM", "PDQW/PileHoistCases.so", "ZADEZUZ_6DDJSMGK", "六点吊多工况"},
        {"PHC", "PDQW/TubeShaft.so", "ZADEZUZ_PHCPile", "预应力PHC桩"},
        {"DGZ", "PDQW/TubeShaft.so", "ZADEZUZ_LargePile", "预应力大管桩"},
        {"TYL", "GRQW/EarthThrust.so", "ZADEZUZ_TuYaLi", "土压力"},
        {"BHZ", "PDQW/FloeLoad.so", "BingHeZaiJS", "冰荷载"},
        {"QDLS", "GRQW/SeabedFlow.so", "ZADEZUZ_QianDiLiuSu", "码头前底流速"},
    };
    for (const LookUpCase& c : cases) {
        std::string pluginPath, entryExport, displayName;
        EXPECT_TRUE(LookUpTool(c.code, pluginPath, entryExport, displayName)) << c.code;
        EXPECT_EQ(pluginPath, c.pluginPath) << c.code;
        EXPECT_EQ(entryExport, c.entryExport) << c.code;
        EXPECT_EQ(displayName, c.displayName) << c.code;
    }
}

TEST(ToolRegistry, RefusesOutsideProgramsAndUnknownCodes) {
    // Besides the two outside programs these are near misses: wrong case, a cut-off code, empty
    // text and a trailing blank.
    for (const char* code : {"FF", "HMKT", "X", "ldd", "LD", "", "TYL "}) {
        // The outputs are filled beforehand so that an output left alone can be told from one that
        // was emptied.
        std::string pluginPath = "kept path", entryExport = "kept export", displayName = "old name";
        EXPECT_FALSE(LookUpTool(code, pluginPath, entryExport, displayName)) << code;
        EXPECT_EQ(displayName, "") << code;
        EXPECT_EQ(pluginPath, "kept path") << code;
        EXPECT_EQ(entryExport, "kept export") << code;
    }
}

TEST(ToolRegistry, OutsideProgramsHaveTheirProgramPaths) {
    EXPECT_EQ(OutsideProgramPath("FF"), "PDQW/DotNetTool/RustGuard.so");
    EXPECT_EQ(OutsideProgramPath("HMKT"), "PDQW/DotNetTool/ArmourUnit.so");
    EXPECT_EQ(OutsideProgramPath("TYL"), "");
}

TEST(ToolRegistry, TableHasOneRowPerCodeAndAnExportForEveryPlugin) {
    std::set<std::string> codes;
    for (const ToolTableRow& row : kToolTable) {
        // The insert reports false for a code that is already in the set, which names the
        // duplicate row.
        EXPECT_TRUE(codes.insert(row.code).second) << row.code;
        // Holds in both directions: a plug-in row without an export fails, and so does an outside
        // program with one.
        EXPECT_EQ(std::string(row.entryExport).empty(), IsOutsideProgramCode(row.code)) << row.code;
    }
    // A tool added to or taken from the table changes this number and the counts in the next test.
    EXPECT_EQ(codes.size(), 23u);
}

TEST(QuayBenchData, StartsWithTheTableColumnsAndInitialValues) {
    const CQuayBenchData data;
    ASSERT_EQ(data.toolCodes.size(), 23u);
    ASSERT_EQ(data.displayNames.size(), 23u);
    ASSERT_EQ(data.iconStems.size(), 23u);
    ASSERT_EQ(data.useCounts, std::vector<int>(23, 0));
    EXPECT_EQ(data.toolCodes[0], "LJM");
    // Row 5 is DGZ, whose icon stem MTLPILE doesn't follow from its code, so the lists are seen to
    // come from their own columns.
    EXPECT_EQ(data.displayNames[5], "预应力大管桩");
    EXPECT_EQ(data.iconStems[5], "MTLPILE");
    EXPECT_EQ(data.toolCodes[22], "QDLS");
    EXPECT_EQ(data.rowsPerPage, 3);
    EXPECT_EQ(data.columnsPerRow, 5);
    EXPECT_EQ(data.leftMargin, 35);
    EXPECT_FALSE(data.orderByUse);
    // The combined value is 0 only when all four colours are 0.
    EXPECT_EQ(data.sideColour | data.sideColour2 | data.mainColour | data.mainColour2, 0u);
    // Both data versions start equal, so a record that has read no version file compares as up to
    // date.
    EXPECT_EQ(data.storedDataVersion, "1.0.20161229.0");
    EXPECT_EQ(data.programDataVersion, "1.0.20161229.0");
    EXPECT_EQ(data.storedSoftwareVersion, "");
    EXPECT_EQ(data.programSoftwareVersion, "");
}

TEST(QuayBenchData, ToolIndexIsTheFirstWholeMatch) {
    CQuayBenchData data;
    EXPECT_EQ(data.ToolIndex("LJM"), 0);
    // These numbers are table positions counted from 0; moving a row changes them.
    EXPECT_EQ(data.ToolIndex("LDD"), 17);
    EXPECT_EQ(data.ToolIndex("LDDM"), 18);
    EXPECT_EQ(data.ToolIndex("QDLS"), 22);
    EXPECT_EQ(data.ToolIndex("ldd"), -1);
    EXPECT_EQ(data.ToolIndex(""), -1);
    // Position 20 held FF. With LDD now at 17 and at 20, the search must stop at the first.
    data.toolCodes[20] = "LDD";
    EXPECT_EQ(data.ToolIndex("LDD"), 17);
}

TEST(QuayBenchData, CopiesAreIndependent) {
    CQuayBenchData original;
    original.workPath = "/w/";
    original.useCounts[3] = 7;
    // The record holds its lists by value, so changes to the copy must not reach the original.
    CQuayBenchData copy = original;
    copy.useCounts[3] = 9;
    copy.workPath = "/other/";
    copy.toolCodes[0] = "CHANGED";
    EXPECT_EQ(original.useCounts[3], 7);
    EXPECT_EQ(original.workPath, "/w/");
    EXPECT_EQ(original.toolCodes[0], "LJM");
    EXPECT_EQ(copy.useCounts[3], 9);
}

}  // namespace
