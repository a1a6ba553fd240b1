#pragma once
// What the member fuzz targets ask of a text record they took: its text
// form is a fixed point after one write (a failure aborts).

#include <cstdlib>
#include <string>

#include <calcframe/text_file.h>

namespace pierfuzz {

template <class Record>
std::string Written(const Record& r) {
    auto out = calcframe::TextFile::ToMemory();
    r.SaveData(out.get());
    return out->Bytes();
}

template <class Record>
void RoundTrip(const Record& taken) {
    const std::string first = Written(taken);
    auto in = calcframe::TextFile::FromBytes(first);
    Record again;
    if (again.LoadData(in.get()) != 1 || Written(again) != first) std::abort();
}

// Reads a record of the kind from the bytes; one taken must round-trip.
template <class Record>
void TextRecord(const std::string& bytes) {
    auto in = calcframe::TextFile::FromBytes(bytes);
    Record r;
    if (r.LoadData(in.get()) == 1) RoundTrip(r);
}

}  // namespace pierfuzz
