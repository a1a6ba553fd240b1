#pragma once
// Blocks of the caisson records written to memory and read from bytes.

#include <memory>
#include <string>

#include <calcframe/text_file.h>
#include <winport/encoding.h>

namespace crtest {

// The stored (GBK) bytes of a UTF-8 text.
inline std::string Gbk(const std::string& utf8) { return winport::Utf8ToGbk(utf8).text; }

template <class T>
std::string Saved(const T& record) {
    auto out = calcframe::TextFile::ToMemory();
    record.SaveData(out.get());
    return out->Bytes();
}

template <class T>
int Loaded(T& record, const std::string& bytes) {
    auto in = calcframe::TextFile::FromBytes(bytes);
    return record.LoadData(in.get());
}

}  // namespace crtest
