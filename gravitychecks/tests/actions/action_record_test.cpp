// The combination record: round trips, older versions, the item block, the
// exchange layout, broken records and seeded mutations.

#include <gtest/gtest.h>

#include <random>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <gravitychecks/mt_action.h>
#include <winport/encoding.h>

#include "action_test_support.h"

namespace {

using gcaction_test::Fixture;
using gcaction_test::Gbk;
using gcaction_test::Reader;
using gcaction_test::Saved;

// A stability combination with awkward names.
CGRQWWDJSActionCombination Sample() {
    // Type and level are set before the actions are added, because the factors of the actions
    // depend on them. The other fields get values that can be recognised in the saved text.
    CGRQWWDJSActionCombination c;
    c.name = "组合 A,1";
    c.combType = 1;
    c.waterLevel = 4;
    c.waveState = 1;
    c.waveParam = 1;
    c.craneCase = 3;
    c.spare1 = 5;
    c.seismicMooringUnit = 1;
    c.hasBackfill = 0;
    // Each of the three names strains the reader differently: a comma that could split fields, a
    // leading ## that reads as a comment, and a leading space that trimming would lose.
    c.AddGRQWWDJSAction("作用 A,1", 1, 29, 0, 1, 1, 0, 0.6, 0.7, 4);
    c.AddGRQWWDJSAction("##不是注释", 0, 0, 0, 0, 1, 0, 0.6, 0.7, 0);
    c.AddGRQWWDJSAction(" 前导空格", 1, 20, 0, 0, 0, 0, 0.6, 0.7, 0);
    c.calcItemCount = 2;
    c.calcItems[0].name = "基床应力, 第一";
    c.calcItems[1].name = "地基承载力";
    c.calcItems[1].selected = 0;
    return c;
}

TEST(GcActionRecord, CurrentRecordRoundTripsByteForByte) {
    const CGRQWWDJSActionCombination c = Sample();
    const std::string bytes = Saved(c);
    // A name has a line to itself, which is why its comma does no harm. The second line starts
    // with type 1 and level 4, and has the action count 3 as its sixth field and the version 2 as
    // its eighth. An action's numbers end with its tag 4 and load type 29. The backslash before ##
    // keeps the name from being skipped as a comment.
    const std::string expectedHead = Gbk(
        "组合 A,1\n1,4,0.700000,0.600000,0.700000,3,1,2,1\n作用 A,1\n1,1,1,1.000000,0.700000,1.000000,0.600000,"
        "0.700000,4,29\n\\##不是注释\n");
    EXPECT_EQ(bytes.substr(0, expectedHead.size()), expectedHead);
    // The item block is a count followed by a number line and a name line per item; the middle
    // number is the selected flag, 0 for the second item. The closing gravity-wharf line begins
    // with craneCase, 3.
    const std::string expectedTail =
        Gbk("2\n1,1,1\n基床应力, 第一\n1,0,1\n地基承载力\n3,5,0,1,0,0\n");
    EXPECT_EQ(bytes.substr(bytes.size() - expectedTail.size()), expectedTail);

    CGRQWWDJSActionCombination back;
    auto in = Reader(bytes);
    ASSERT_EQ(back.LoadData(in.get()), 1);
    EXPECT_EQ(Saved(back), bytes);
    // Equal bytes alone would not reveal a name damaged the same way in both saves, so the fields
    // are also compared with the original texts.
    EXPECT_EQ(back.name, "组合 A,1");
    EXPECT_EQ(back.actions[0]->name, "作用 A,1");
    EXPECT_EQ(back.actions[1]->name, "##不是注释");
    EXPECT_EQ(back.actions[2]->name, " 前导空格");
    EXPECT_EQ(back.calcItems[0].name, "基床应力, 第一");
    EXPECT_EQ(back.craneCase, 3);
    EXPECT_EQ(back.hasBackfill, 0);
    EXPECT_EQ(typeid(*back.actions[0]), typeid(CMTAction));  // kept: read as plain actions
}

TEST(GcActionRecord, NameWithACommaKeepsItsEditedFactorThroughReForm) {
    CGRQWWDJSActionCombination c;
    c.AddGRQWWDJSAction("作用 A,1", 1, 29, 0, 0, 1, 0, 0.6, 0.7, 0);
    // Load type 29 gets 1.0 when added, so 1.75 can only come from this edit.
    c.actions[0]->partialFactor = 1.75;
    CGRQWWDJSActionCombination back;
    auto in = Reader(Saved(c));
    ASSERT_EQ(back.LoadData(in.get()), 1);
    CGRQWWDJSActionCombination model;
    model.AddGRQWWDJSAction("作用 A,1", 1, 29, 0, 0, 1, 0, 0.6, 0.7, 0);
    // ReFormAction matches by name. Had the name been cut at its comma during loading, no match
    // would be found and the model's 1.0 would replace 1.75.
    EXPECT_EQ(back.ReFormAction(model.ActionPointers()), 1);
    EXPECT_DOUBLE_EQ(back.actions[0]->partialFactor, 1.75);

    CMTActionCombination lines;
    lines.name = "两\n行";
    auto again = Reader(Saved(lines));
    ASSERT_EQ(lines.LoadData(again.get()), 1);
    // Saving turns the line break into a space. Written as it was, it would push the second half
    // of the name into the place of the number line.
    EXPECT_EQ(lines.name, "两 行");
}

// v0 and v1 records come back as current ones that read back the same, and
// the record after them stays aligned.
TEST(GcActionRecord, OlderVersionsLoadAsCurrentRecords) {
    struct Case { const char* file; const char* first; const char* second; int actions; int crane; };
    for (const Case& k : {Case{"comb-v0.dat", "持久组合一", "短暂组合二", 2, 0},
                          Case{"comb-v1.dat", "地震组合甲", "短暂组合乙", 1, 2}}) {
        SCOPED_TRACE(k.file);
        auto f = Fixture(k.file);
        ASSERT_TRUE(f);
        CGRQWWDJSActionCombination first, second;
        first.craneCase = 7;  // a v0 record has no gravity-wharf line: defaults
        ASSERT_EQ(first.LoadData(f.get()), 1);
        // Both records come from one reader, so the second name is right only if the first load
        // consumed exactly its own lines.
        ASSERT_EQ(second.LoadData(f.get()), 1);
        EXPECT_EQ(first.name, k.first);
        EXPECT_EQ(second.name, k.second);
        EXPECT_EQ(static_cast<int>(first.actions.size()), k.actions);
        EXPECT_EQ(first.craneCase, k.crane);
        // Loading lifts the version to 2, so the next save writes the current layout whatever the
        // source was.
        EXPECT_EQ(first.version, 2);
        EXPECT_EQ(first.calcItemCount, 0);

        // Two records are written back to back to repeat the alignment check on the current
        // layout; having no bytes left at the end shows that nothing was skipped or left over.
        const std::string saved = Saved(first) + Saved(second);
        auto in = Reader(saved);
        CGRQWWDJSActionCombination a, b;
        ASSERT_EQ(a.LoadData(in.get()), 1);
        ASSERT_EQ(b.LoadData(in.get()), 1);
        EXPECT_EQ(Saved(a), Saved(first));
        EXPECT_EQ(Saved(b), Saved(second));
        EXPECT_EQ(in->BytesLeft(), 0u);
    }
}

TEST(GcActionRecord, OldItemFormTakesTheWordAsName) {
    auto f = Fixture("comb-old-items.dat");
    ASSERT_TRUE(f);
    CGRQWActionCombination c, next;
    ASSERT_EQ(c.LoadData(f.get()), 1);
    // The following record is loaded as well, since misreading the older item lines would shift
    // its name.
    ASSERT_EQ(next.LoadData(f.get()), 1);
    EXPECT_EQ(c.calcItemCount, 2);
    EXPECT_EQ(c.calcItems[0].name, "地基承载力");
    EXPECT_EQ(c.calcItems[0].selected, 1);
    EXPECT_EQ(c.calcItems[1].name, "基床应力");
    EXPECT_EQ(c.calcItems[1].selected, 0);
    EXPECT_EQ(c.hasBackfill, 1);
    EXPECT_EQ(next.name, "下一组合");
}

// Kept: a line 2 without the version field keeps the object's version, so
// the item block and the gravity-wharf line are read.
TEST(GcActionRecord, LineTwoWithoutVersionKeepsTheObjectsVersion) {
    // The second line stops after seven fields, one short of the version. A new object starts at
    // version 2, so the item count, the item and the closing line that follow are all read.
    const std::string record = Gbk(
        "无版本\n0,1,0.7,0.6,0.7,0,0\n1\n1,0,1\n项目\n2,0,0,0,0,0\n");
    CGRQWActionCombination c;
    auto in = Reader(record);
    ASSERT_EQ(c.LoadData(in.get()), 1);
    EXPECT_EQ(c.calcItemCount, 1);
    EXPECT_EQ(c.calcItems[0].name, "项目");
    EXPECT_EQ(c.craneCase, 2);
    EXPECT_EQ(in->BytesLeft(), 0u);

    CGRQWActionCombination v0;
    // The same bytes with version 0 preset: reading stops after the actions, and the item lines
    // stay in the reader.
    v0.version = 0;
    auto old = Reader(record);
    ASSERT_EQ(v0.LoadData(old.get()), 1);
    EXPECT_EQ(v0.calcItemCount, 0);  // version 0: neither block
    EXPECT_EQ(v0.version, 2);        // but a current record now
}

TEST(GcActionRecord, CountsAreBoundedAndBrokenRecordsChangeNothing) {
    // Twelve items: ten kept, two read and dropped, the next line aligned.
    std::string items = "组合\n0,1,0.7,0.6,0.7,0,0,2,0\n12\n";
    for (int i = 1; i <= 12; ++i) items += "1,1,1\n项目" + std::to_string(i) + "\n";
    items += "4,0,0,0,0,1\n";
    CGRQWActionCombination c;
    auto in = Reader(Gbk(items));
    ASSERT_EQ(c.LoadData(in.get()), 1);
    EXPECT_EQ(c.calcItemCount, 10);
    EXPECT_EQ(c.calcItems[9].name, "项目10");
    // If the two surplus items were left unread, item 11's "1,1,1" would be taken for the
    // gravity-wharf line and craneCase would be 1 instead of 4.
    EXPECT_EQ(c.craneCase, 4);

    // Negative counts are taken as zero. The object still holds ten items from the load above, so
    // the 0 below also shows that a successful load replaces the old block.
    auto negative = Reader("n\n0,1,0.7,0.6,0.7,-4,0,2,0\n-3\n0,0,0,0,0,1\n");
    ASSERT_EQ(c.LoadData(negative.get()), 1);
    EXPECT_TRUE(c.actions.empty());
    EXPECT_EQ(c.calcItemCount, 0);

    const CGRQWActionCombination before = [] {
        CGRQWActionCombination k;
        k.name = "原样";
        k.AddAction("自重", 0, 0, 0, 0, 1, 0, 0.6, 0.7, 0);
        return k;
    }();
    const std::string broken[] = {
        "n\n0,1,0.7,0.6,0.7,2000000000,0,2,0\na\n0,1\n",          // count beyond the bytes left
        "n\n0,1,0.7,0.6,0.7,2,0,2,0\na\n0,1,0,1,1,1,1,1,0,0\nb\n",  // ends inside an action
        "n\n0,1,0.7,0.6,0.7,0,0,2,0\n3\n1,1,1\nx\n",               // ends inside the items
        "n\n0,1,0.7,0.6,0.7,0,0,2,0\n0\n",                         // no gravity-wharf line
        "n\n",
        "",
    };
    for (const std::string& bytes : broken) {
        // A new copy for each input keeps one failed load from influencing the next check.
        CGRQWActionCombination k = before;
        auto f = Reader(bytes);
        EXPECT_EQ(k.LoadData(f.get()), 0) << bytes;
        // Comparing saved bytes covers the stored fields at once: a refused record must not leave
        // a half-read name or action behind.
        EXPECT_EQ(Saved(k), Saved(before)) << bytes;
    }
    CGRQWActionCombination k;
    EXPECT_EQ(k.LoadData(nullptr), 0);
    EXPECT_EQ(k.SaveData(nullptr), 0);
    CGRQWWDJSAction action;
    EXPECT_EQ(action.LoadData(nullptr), 0);
    EXPECT_EQ(action.SaveData(nullptr), 0);
}

// The exchange layout of the stability module: a count line per route, then
// its records; read record by record.
TEST(GcActionRecord, ExchangeFileReadsRouteByRoute) {
    auto f = Fixture("exchange-two-routes.dat");
    ASSERT_TRUE(f);
    std::vector<std::vector<CGRQWWDJSActionCombination>> routes;
    std::string line;
    double length = 0;
    while (fgets_skip_comment(line, 290, f.get()) != 0) {
        int count = 0;
        // count starts at 0 for each line, so a line that does not parse adds a route without
        // records. length lives outside the loop and ends up holding the last route's value, 25.5.
        calcframe::vsscanf(line, "%d,%g", &count, &length);
        auto& route = routes.emplace_back();
        // Each record is loaded in place in the vector. The reference route stays valid because
        // routes grows again only in the next pass of the outer loop.
        for (int i = 0; i < count; ++i) ASSERT_EQ(route.emplace_back().LoadData(f.get()), 1);
    }
    ASSERT_EQ(routes.size(), 2u);
    EXPECT_DOUBLE_EQ(length, 25.5);
    ASSERT_EQ(routes[0].size(), 2u);
    ASSERT_EQ(routes[1].size(), 1u);
    EXPECT_EQ(routes[0][0].name, "设计高水位波峰持久组合");
    EXPECT_EQ(routes[0][0].actions.size(), 5u);
    EXPECT_EQ(routes[0][0].GetActionList(), "结构自重+填料土压力+波浪力+浮托力+系缆力");
    EXPECT_EQ(routes[0][0].craneCase, 1);
    EXPECT_EQ(routes[0][1].hasBackfill, 0);
    EXPECT_EQ(routes[1][0].name, "地震组合");
    EXPECT_EQ(routes[1][0].calcItemCount, 1);
}

// Seeded mutations of a valid file: every load ends, and (checked on every
// eighth round) a record that was accepted saves to bytes that load back to
// the same record.
TEST(GcActionRecord, MutatedRecordsNeverBreakTheReader) {
    const std::string seed = Saved(Sample());
    // A fixed seed makes the sequence repeatable, so the round number printed on failure is enough
    // to reproduce the input.
    std::mt19937 random(20261217);
    for (int round = 0; round < 10000; ++round) {
        std::string bytes = seed;
        const int edits = 1 + static_cast<int>(random() % 4);
        // Erasing or truncating can empty the text, and the modulo below would then divide by
        // zero.
        for (int e = 0; e < edits && !bytes.empty(); ++e) {
            const std::size_t at = random() % bytes.size();
            switch (random() % 4) {
                case 0: bytes[at] = static_cast<char>(random() % 256); break;
                case 1: bytes.erase(at, 1 + random() % 8); break;
                // The inserted character is a line break, comma, minus sign or 9, which shifts
                // lines and fields, flips signs and inflates counts.
                case 2: bytes.insert(at, 1, "\n,-9"[random() % 4]); break;
                default: bytes.resize(at); break;
            }
        }
        CGRQWWDJSActionCombination c;
        auto in = Reader(bytes);
        // LoadData stands first in the condition, so it runs in all 10000 rounds; the round number
        // thins out just the more costly save and reload.
        if (c.LoadData(in.get()) != 1 || round % 8 != 0) continue;
        const std::string once = Saved(c);
        CGRQWWDJSActionCombination again;
        auto back = Reader(once);
        ASSERT_EQ(again.LoadData(back.get()), 1) << round;
        // The second save is compared with the first, not with the mutated input, since loading
        // may normalise what it accepts, such as a count out of range.
        ASSERT_EQ(Saved(again), once) << round;
    }
}

}  // namespace
