// Section records come from example folders and an outside program: every
// reader over mutated bytes returns a status and neither crashes nor hangs.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include <calcframe/text_file.h>

#include "gravitymodel/duanmian.h"
#include "gravitymodel/duanmian_hezai.h"
#include "gravitymodel/jichuang.h"
#include "section_test_support.h"

namespace record_mutation_test {

namespace {

// One seeded change: a byte replaced, inserted or removed, or a line
// repeated.
std::string Mutate(const std::string& bytes, std::mt19937& rng) {
    static const char kBytes[] = "0123456789,-.e\n\r\x80\xff ";
    std::string m = bytes;
    const std::size_t at = rng() % (m.size() + 1);
    const char c = kBytes[rng() % (sizeof kBytes - 1)];
    switch (rng() % 4) {
    case 0:
        if (at < m.size()) m[at] = c;
        break;
    case 1:
        m.insert(at, 1, c);
        break;
    case 2:
        if (at < m.size()) m.erase(at, 1 + rng() % 8);
        break;
    default: {
        const std::size_t end = m.find('\n', at);
        if (end != std::string::npos) m.insert(end + 1, m.substr(at, end + 1 - at));
    }
    }
    return m;
}

template <class T>
void Survives(const std::string& record, int trials, unsigned seed) {
    std::mt19937 rng(seed);
    for (int t = 0; t < trials; ++t) {
        std::string bytes = record;
        const int changes = 1 + static_cast<int>(rng() % 4);
        for (int k = 0; k < changes; ++k) bytes = Mutate(bytes, rng);
        T target;
        auto f = calcframe::TextFile::FromBytes(bytes);
        const int rc = target.Load_Data(f.get());
        ASSERT_TRUE(rc == 0 || rc == 1) << "trial " << t;
    }
}

using section_test::Saved;

}  // namespace

// 500 mutations keep the test within a few seconds under the sanitizers.
TEST(GmSectionMutation, RubbleBedRecord) {
    gravitymodel::CGRQWJiChuang bed;
    bed.TwoLayers = 1;
    Survives<gravitymodel::CGRQWJiChuang>(Saved(bed), 500, 5);
}

TEST(GmSectionMutation, ActionsRecord) {
    // The full record is large; a few dozen mutations reach every reader.
    Survives<gravitymodel::CGRQWDuanMianHeZai>(Saved(gravitymodel::CGRQWDuanMianHeZai()), 20, 17);
}

namespace {

// A caisson section, made the way its owners make it.
struct CaissonSection : gravitymodel::CGRQWDuanMian_ChenXiang {
    CaissonSection() { CreateZTJieGou(gravitymodel::CX_JuXing); }
};

}  // namespace

// The whole default section file (the action store makes each read large):
// a seeded sample here, the long runs through the section's fuzz target.
TEST(GmSectionMutation, SectionFile) {
    Survives<CaissonSection>(Saved(CaissonSection()), 60, 23);
}

}  // namespace record_mutation_test
