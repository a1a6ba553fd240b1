// The clause operations on a wave-force load: the store fills its two
// profiles and nothing else; with a writer the load's record stays
// byte-identical.

#include <gtest/gtest.h>

#include <functional>

#include <calcframe/rtf.h>
#include <calcframe/text_file.h>
#include <gravitychecks/bo_lang_li_ji_suan.h>
#include <gravitymodel/mt_load_kinds.h>

namespace {

using Calc = CBoLangLiJiSuan_JTS145_2_2013;
using gravitymodel::CMTBoLangLi;

// Serialises the load into memory, so two states can be compared through everything Save_Data
// writes instead of field by field.
std::string Record(const CMTBoLangLi& load) {
    auto file = calcframe::TextFile::ToMemory();
    load.Save_Data(file.get());
    return file->Bytes();
}

TEST(GcWaveLoad, StoreFillsTheProfilesAndWriterLeavesTheRecord) {
    using Op = std::function<int(CMTBoLangLi&, CRTF*)>;
    // Each entry fixes one clause's inputs and leaves the load and the writer open. The same call
    // can thus run in both modes with identical numbers. The last member is the number of crest
    // points the clause stores for those inputs.
    const struct {
        const char* name;
        Op op;
        int crestPoints;
    } ops[] = {
        {"8.1.2", [](CMTBoLangLi& l, CRTF* w) { return Calc::JiSuan_8_1_2(l, 3, 8.08, 10, 10.25, w, 1.5); }, 5},
        {"8.1.3", [](CMTBoLangLi& l, CRTF* w) { return Calc::JiSuan_8_1_3(l, 2, 34, 0, 6, 5, 10.25, w, 1.5); }, 3},
        {"8.1.4", [](CMTBoLangLi& l, CRTF* w) { return Calc::JiSuan_8_1_4(l, 2, 36.5628, 10, 8, 10.25, w, 1.5); }, 5},
        {"8.1.6", [](CMTBoLangLi& l, CRTF* w) { return Calc::JiSuan_8_1_6(l, 2, 40, 5, 0, 10.25, 0.03, w, 1.5); }, 4},
        {"8.1.9", [](CMTBoLangLi& l, CRTF* w) { return Calc::JiSuan_8_1_9(l, 2, 40, 10, 3, 10.25, 0, w, 1.5); }, 3},
    };
    for (const auto& op : ops) {
        SCOPED_TRACE(op.name);
        CMTBoLangLi load;
        load.SetName("波浪力");
        load.Flag1 = 1;
        // The name, Flag1 and this field are set before the store, because the checks below need
        // known values to show that it left them alone.
        load.Crest.CurrentTopP = 2.5;
        ASSERT_EQ(op.op(load, nullptr), 1);
        EXPECT_EQ(load.Crest.n, op.crestPoints);
        EXPECT_EQ(load.Crest.Elevations.size(), static_cast<std::size_t>(op.crestPoints));
        EXPECT_EQ(load.Crest.ModeFlag, 1);
        EXPECT_EQ(load.Trough.n, 3);
        // The rest of the load is left as it was.
        EXPECT_EQ(load.Name, "波浪力");
        EXPECT_EQ(load.Flag1, 1);
        EXPECT_EQ(load.Crest.CurrentTopP, 2.5);

        // Taken after the store, so the record already holds filled profiles when the writer run
        // is compared with it.
        const std::string before = Record(load);
        CRTF writer;
        ASSERT_EQ(op.op(load, &writer), 1);
        EXPECT_EQ(Record(load), before);
        // Guards against a writer run that passes simply because it did nothing.
        EXPECT_FALSE(writer.GetDocument().blocks.empty());
    }
}

}  // namespace
