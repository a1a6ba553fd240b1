#pragma once
// The body of a tool data file's fuzz target: the bytes are read as the
// tool's load takes them (the reader's verdict, every number finite); a file
// taken is written and must read back whole, else the target aborts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>

namespace toolframe {

// Data: a tool data object with ReadFrom(TextFile*) and WriteTo(TextFile*).
template <class Data>
int FuzzDataFile(const std::uint8_t* bytes, std::size_t size) {
    Data data;
    {
        calcframe::NonFiniteWatch nonFinite;
        auto file = calcframe::TextFile::FromBytes(std::string(reinterpret_cast<const char*>(bytes), size));
        if (data.ReadFrom(file.get()) != 1 || !nonFinite.First().empty()) return 0;
    }
    auto out = calcframe::TextFile::ToMemory();
    data.WriteTo(out.get());
    Data back;
    auto again = calcframe::TextFile::FromBytes(out->Bytes());
    if (back.ReadFrom(again.get()) != 1) std::abort();
    return 0;
}

}  // namespace toolframe
