// Fuzz target of the earth-pressure data file as the tool takes it: read
// the bytes; a file the load would take (whole, every number finite) is
// written and must read back, then checked and, when the check passes,
// calculated.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>

#include "earththrust/tuyali_ji_suan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    calcframe::ResetMessageState();
    CTuYaLiData data;
    {
        calcframe::NonFiniteWatch nonFinite;
        auto file = calcframe::TextFile::FromBytes(std::string(reinterpret_cast<const char*>(bytes), size));
        if (data.ReadFile(*file) != 1 || !nonFinite.First().empty()) return 0;
    }
    auto out = calcframe::TextFile::ToMemory();
    data.WriteFile(*out);
    CTuYaLiData back;
    auto again = calcframe::TextFile::FromBytes(out->Bytes());
    if (back.ReadFile(*again) != 1) std::abort();

    CTuYaLiToolRes result;
    result.data = &data;
    CTuYaLiToolJiSuan calc;
    calc.data = &data;
    calc.result = &result;
    if (calc.CheckData() == 1) calc.JiSuan();
    calcframe::ResetMessageState();
    return 0;
}
