#pragma once
// The bodies of the tool data files' fuzz targets. The bytes are read as the
// tool's load takes them (its reader's verdict, every number finite); a
// file taken is written and must read back whole, else the target aborts.
// FuzzDataFileAndCalculate then runs the calculation as the shell does:
// the check and, when it passes, the calculation.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>

namespace toolframe {
namespace fuzz_detail {

// The data object with the reader and writer its load and save call.
template <class Data>
struct Exposed : Data {
    using Data::ReadData;
    using Data::WriteData;
};

template <class Data>
bool ReadAndRoundTrip(Exposed<Data>& data, const std::uint8_t* bytes, std::size_t size) {
    {
        calcframe::NonFiniteWatch nonFinite;
        auto file = calcframe::TextFile::FromBytes(std::string(reinterpret_cast<const char*>(bytes), size));
        if (data.ReadData(*file) != 1 || !nonFinite.First().empty()) return false;
    }
    auto out = calcframe::TextFile::ToMemory();
    data.WriteData(*out);
    Exposed<Data> back;
    auto again = calcframe::TextFile::FromBytes(out->Bytes());
    if (back.ReadData(*again) != 1) std::abort();
    return true;
}

}  // namespace fuzz_detail

// Data: a CToolData with a default constructor.
template <class Data>
int FuzzDataFile(const std::uint8_t* bytes, std::size_t size) {
    calcframe::ResetMessageState();
    fuzz_detail::Exposed<Data> data;
    fuzz_detail::ReadAndRoundTrip(data, bytes, size);
    calcframe::ResetMessageState();
    return 0;
}

// Any data is calculated.
struct CalculateAll {
    template <class Data>
    bool operator()(const Data&) const {
        return true;
    }
};

// Calc: the tool's CJiSuanBase, Result: its result object. `calculate`
// tells whether a data object taken is calculated too (a target whose
// calculation costs without bound in its input leaves out the largest).
template <class Data, class Calc, class Result, class Calculate = CalculateAll>
int FuzzDataFileAndCalculate(const std::uint8_t* bytes, std::size_t size, Calculate calculate = {}) {
    calcframe::ResetMessageState();
    fuzz_detail::Exposed<Data> data;
    if (fuzz_detail::ReadAndRoundTrip(data, bytes, size) && calculate(static_cast<const Data&>(data))) {
        Result result;
        Calc calc;
        calc.m_pData = &data;
        calc.m_pResult = &result;
        if (calc.CheckData() == 1 && calc.JiSuan() == 1) calc.JiSuan_AfterModify();
    }
    calcframe::ResetMessageState();
    return 0;
}

}  // namespace toolframe
