#pragma once
// Helpers of the site, profile, machine and ship tests: a text record
// written and read through memory (stored bytes are GBK, the tests' texts
// UTF-8), and the files of the site fixtures.

#include <gtest/gtest.h>

#include <string>

#include <calcframe/text_file.h>
#include <winport/encoding.h>
#include <winport/text_file.h>

namespace pm_site_test {

// The stored bytes of the record's text form.
template <class Record>
std::string StoredBytes(const Record& r) {
    auto f = calcframe::TextFile::ToMemory();
    EXPECT_EQ(r.SaveData(f.get()), 1);
    return f->Bytes();
}

// The record's text form as UTF-8.
template <class Record>
std::string Written(const Record& r) {
    return winport::GbkToUtf8(StoredBytes(r)).text;
}

// Reads the record from a UTF-8 text.
template <class Record>
int Read(Record& r, const std::string& utf8) {
    auto f = calcframe::TextFile::FromBytes(winport::Utf8ToGbk(utf8).text);
    return r.LoadData(f.get());
}

// The stored bytes of a file of tests/fixtures/site.
inline std::string Fixture(const std::string& name) {
    std::string bytes;
    EXPECT_TRUE(winport::ReadFileBytes(std::string(PIERMODEL_FIXTURES) + "/site/" + name, bytes)) << name;
    return bytes;
}

}  // namespace pm_site_test
