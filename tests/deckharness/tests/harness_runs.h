#pragma once
// What the harness tests share: a file's bytes, a scratch folder removed
// afterwards, and a run of the harness with its output caught.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <winport/text_file.h>

#include "deckharness/registry.h"

namespace deckharnesstest {

inline const std::string kFixtures = DECKHARNESS_FIXTURES;

inline std::string Bytes(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(winport::ReadFileBytes(path, bytes)) << path;
    return bytes;
}

struct Scratch {
    Scratch() {
        path = (std::filesystem::temp_directory_path() / "deckharness-XXXXXX").string();
        EXPECT_NE(mkdtemp(path.data()), nullptr);
    }
    ~Scratch() { std::filesystem::remove_all(path); }
    std::string path;
};

inline int RunHarness(std::vector<std::string> args, std::string& out, std::string& err) {
    std::vector<char*> argv{const_cast<char*>("deckharness")};
    for (auto& a : args) argv.push_back(a.data());
    std::ostringstream o, e;
    const int code = deckharness::Run(static_cast<int>(argv.size()), argv.data(), o, e);
    out = o.str();
    err = e.str();
    return code;
}

}  // namespace deckharnesstest
