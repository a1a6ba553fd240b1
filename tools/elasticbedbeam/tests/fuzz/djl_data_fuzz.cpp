// The beam data-file reader on arbitrary bytes.

#include <cstddef>
#include <cstdint>
#include <string>

#include <calcframe/text_file.h>

#include "elasticbedbeam/djl_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    CDJLData data;
    auto in = calcframe::TextFile::FromBytes(std::string(reinterpret_cast<const char*>(bytes), size));
    if (data.ReadData(*in)) {
        // Whatever was read divides, answers the foundation element, writes
        // back and reads again.
        data.CheckYueShu();
        std::string message;
        data.CheckJieMian(message);
        data.CalcDivision();
        data.CalcDrawSize();
        data.m_nTrace = 0;
        const double x[3] = {0.0, 1.0, 2.0};
        const double area[3] = {0.5, 1.0, 0.5};
        double K[9];
        data.GetDiJiK(3, x, x, area, K);
        auto out = calcframe::TextFile::ToMemory();
        data.WriteData(*out);
        CDJLData again;
        auto back = calcframe::TextFile::FromBytes(out->Bytes());
        again.ReadData(*back);
    }
    return 0;
}
