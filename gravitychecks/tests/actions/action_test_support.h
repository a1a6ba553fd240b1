#pragma once
// Records to and from memory and the fixtures of the action tests.

#include <memory>
#include <string>

#include <calcframe/text_file.h>
#include <winport/encoding.h>

namespace gcaction_test {

// The stored (GBK) bytes an object's SaveData writes.
template <class T>
std::string Saved(const T& object) {
    auto out = calcframe::TextFile::ToMemory();
    object.SaveData(out.get());
    return out->Bytes();
}

// The stored (GBK) form of a UTF-8 text.
inline std::string Gbk(std::string_view utf8) { return winport::Utf8ToGbk(utf8).text; }

// A reader over stored bytes.
inline std::unique_ptr<calcframe::TextFile> Reader(std::string bytes) {
    return calcframe::TextFile::FromBytes(std::move(bytes));
}

// A reader over a fixture of fixtures/actions.
inline std::unique_ptr<calcframe::TextFile> Fixture(const std::string& name) {
    return calcframe::TextFile::Open(std::string(GRAVITYCHECKS_FIXTURES) + "/actions/" + name, "rt");
}

}  // namespace gcaction_test
