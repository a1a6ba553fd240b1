#pragma once
// Helpers of the rectangular caisson's tests.

#include <gtest/gtest.h>

#include <string>

#include <calcframe/text_file.h>

#include "gravitymodel/chenxiang_juxing.h"

namespace juxing_test {

// The caisson's record bytes.
inline std::string Saved(const gravitymodel::CGRQWChenXiang_JuXing& c) {
    auto f = calcframe::TextFile::ToMemory();
    EXPECT_EQ(c.Save_Data(f.get()), 1);
    return f->Bytes();
}

}  // namespace juxing_test
