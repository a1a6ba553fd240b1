#pragma once
// What the harness tests share: a scratch folder removed with its contents,
// a run of the harness's command line with its printed output, and a
// file's bytes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <winport/text_file.h>

#include "pierharness/registry.h"

namespace pierharness_test {

struct Scratch {
    Scratch() {
        path = (std::filesystem::temp_directory_path() / "pierharness-XXXXXX").string();
        EXPECT_NE(mkdtemp(path.data()), nullptr);
    }
    ~Scratch() { std::filesystem::remove_all(path); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::string path;
};

// The harness run on `args` (after the program name); its standard output
// and error in `out` and `err`.
inline int RunHarness(std::vector<std::string> args, std::string& out, std::string& err) {
    std::vector<char*> argv{const_cast<char*>("pierharness")};
    for (auto& a : args) argv.push_back(a.data());
    std::ostringstream o, e;
    const int code = pierharness::Run(static_cast<int>(argv.size()), argv.data(), o, e);
    out = o.str();
    err = e.str();
    return code;
}

inline std::string Bytes(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(winport::ReadFileBytes(path, bytes)) << path;
    return bytes;
}

}  // namespace pierharness_test
