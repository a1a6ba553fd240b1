#pragma once
// Writing a record to bytes and reading it back, for the deck-load tests;
// the texts are UTF-8, the records GBK as in the files.

#include <string>

#include <calcframe/text_file.h>
#include <winport/encoding.h>

namespace deckloads_test {

template <class T>
std::string Written(const T& object) {
    auto out = calcframe::TextFile::ToMemory();
    object.SaveData(out.get());
    return winport::GbkToUtf8(out->Bytes()).text;
}

template <class T>
int Read(T& object, const std::string& bytes) {
    auto in = calcframe::TextFile::FromBytes(winport::Utf8ToGbk(bytes).text);
    return object.LoadData(in.get());
}

}  // namespace deckloads_test
