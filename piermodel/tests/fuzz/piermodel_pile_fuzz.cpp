// The pile's text record and XML element readers on arbitrary bytes, and
// the queries that walk its walls on whatever they took.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <calcframe/text_file.h>
#include <markupio/xml_load_save.h>

#include "piermodel/pdqw_zhuang.h"

namespace {

void Query(CPDQWZhuang& pile) {
    CPDQWSection_Z at;
    for (double d : {0.0, 2.5, 10.0, 1e6}) {
        pile.GetSect(d, at);
        pile.GetA_GX(d);
    }
    double weight = 0, centre = 0;
    pile.CalZiZhong(25, 24, 10, 5, weight, centre);
    pile.GetZXMiaoShu();
    double x = 0, y = 0, z = 0;
    pile.GetZDXYZ(x, y, z);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    {
        auto in = calcframe::TextFile::FromBytes(text);
        CPDQWZhuang pile;
        pile.LoadData(in.get());
        Query(pile);
    }
    {
        const int kept = G_nFileVersion;
        G_nFileVersion = size % 2 ? 2 : 5;  // with and without the second section
        CYqXMLLoadAndSave reader{std::string_view(text)};
        CPDQWZhuang pile;
        pile.LoadData(&reader, "Z");
        G_nFileVersion = kept;
        Query(pile);
    }
    return 0;
}
