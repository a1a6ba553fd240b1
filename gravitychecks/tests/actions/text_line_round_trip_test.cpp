// Names of combinations, actions and calculation items that start with
// "##" (or backslashes and "##") read back unchanged, the fields after them
// in place.

#include <string>

#include <gtest/gtest.h>

#include <calcframe/line_reader.h>
#include <gravitychecks/mt_action.h>

#include "action_test_support.h"

namespace {

using gcaction_test::Reader;
using gcaction_test::Saved;

// Saves and reloads a combination whose own name, first action and calculation item carry the same
// awkward text, then checks the names, the bytes of a second save and the line after the record.
TEST(GcTextLineRoundTrip, CombinationActionAndItemNames) {
    // Texts that already start with a backslash need escaping too: stored as it is, \##x would
    // look like the escaped form of ##x and lose its backslash.
    for (const char* text : {"##组合", "##", "\\##x", "\\\\##x"}) {
        SCOPED_TRACE(text);
        CGRQWWDJSActionCombination c;
        c.name = text;
        c.AddGRQWWDJSAction(text, 1, 29, 0, 1, 1, 0, 0.6, 0.7, 4);
        c.AddGRQWWDJSAction("作用 B", 0, 0, 0, 0, 1, 0, 0.6, 0.7, 0);
        c.calcItemCount = 1;
        c.calcItems[0].name = text;
        const std::string bytes = Saved(c);

        CGRQWWDJSActionCombination back;
        // The extra line proves that loading stops exactly at the record's end.
        auto in = Reader(bytes + "tail\n");
        ASSERT_EQ(back.LoadData(in.get()), 1);
        EXPECT_EQ(back.name, text);
        ASSERT_EQ(back.actions.size(), 2u);
        EXPECT_EQ(back.actions[0]->name, text);
        EXPECT_EQ(back.actions[1]->name, "作用 B");
        EXPECT_EQ(back.calcItems[0].name, text);
        EXPECT_EQ(Saved(back), bytes);
        std::string next;
        ASSERT_NE(fgets_skip_comment(next, 290, in.get()), 0);
        EXPECT_EQ(next, "tail\n");
    }
}

}  // namespace
