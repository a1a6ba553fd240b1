/*
 * Gives each test its own temporary directory and handles member files there as raw bytes. SetUp
 * creates the directory, Path forms names inside it and TearDown deletes it with its contents, so
 * a derived fixture that overrides either must call the base version.
 */
#pragma once
// A private folder per test for the member files, and the member bodies
// as bytes.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/text_file.h>

#include "tendoncalc/wanqu_data.h"

namespace tendoncalc::testing {

// A file that cannot be opened yields an empty string, the same as an empty file.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The body as the member writes it ("" when it writes nothing).
inline std::string BodyBytes(CWanQuData& member) {
    auto f = calcframe::TextFile::ToMemory();
    return member.SaveData(f.get()) ? f->Bytes() : std::string();
}

inline std::string MemberFixture(const std::string& name) {
    return std::string(TENDONCALC_FIXTURES) + "/member/" + name;
}

class MemberFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tc-member-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the writable buffer, and pattern
        // then holds the real name.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern + "/";
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload keeps a failed cleanup from throwing out of the test.
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string Path(const std::string& name) const { return folder_ + name; }
    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
};

}  // namespace tendoncalc::testing
