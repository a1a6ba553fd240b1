// The text readers of sections and materials and the multi-line number
// reader on arbitrary bytes.

#include <cstddef>
#include <cstdint>
#include <string>

#include <calcframe/text_file.h>

#include "piermodel/model_functions.h"
#include "piermodel/pdqw_material.h"
#include "piermodel/pdqw_section.h"

// Feeds the same arbitrary bytes to the section and material readers, then to the number-list
// readers, and runs the section's property queries on whatever was read. Results are ignored,
// since the run only looks for crashes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    {
        // The section and both materials share one stream, so each reader starts where the
        // previous one stopped.
        auto in = calcframe::TextFile::FromBytes(text);
        CPDQWSection_Z pile;
        pile.LoadData(in.get());
        double A = 0, Ix = 0, Iy = 0;
        pile.GetJieMianCS(A, Ix, Iy);
        pile.Geti();
        pile.GetW();
        CPDQWMat_Zhuang material;
        material.Load_Data(in.get());
        CPDQWMat_Ban slab;
        slab.Load_Data(in.get());
    }
    {
        auto in = calcframe::TextFile::FromBytes(text);
        // The size must match the count passed below, which is the reader's only bound on writing.
        double values[8] = {};
        LoadMutiDoubleAry(in.get(), 8, values);
        std::vector<double> spans;
        StringToZhouXian(text, spans);
    }
    return 0;
}
