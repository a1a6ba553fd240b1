// Runs the XML reader over arbitrary bytes and every token through every
// getter. Built by qb_add_fuzz_target; the tests call the same entry over
// a corpus.

#include "markupio/kx_string.h"
#include "markupio/xml_load_save.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // A small buffer makes refills (and markers split across them) common.
    const int bufferSize = size > 0 ? 1 + data[0] % 16 : 4096;
    CYqXMLLoadAndSave xml(bytes, bufferSize);
    for (int round = 0; round < 100000; ++round) {
        const bool peek = round % 3 == 1;
        if (!(peek ? xml.PreReadNext() : xml.ReadNext())) break;
        if (peek) {
            std::string name = xml.GetNextName();
            (void)xml.PreReadNext(name.c_str());
            continue;
        }
        const int count = xml.GetAttributeCount();
        for (int i = -1; i <= count; ++i) {
            (void)xml.GetAttributeName(i);
            (void)xml.GetAttribute(i);
        }
        int i = 0;
        long l = 0;
        float f = 0;
        double d = 0;
        std::string s;
        kx::CString k;
        xml.GetAttribute("%d,%ld,%f,%lf,%s,%s", &i, &l, &f, &d, &s, &k);
        (void)xml.GetValue();
        xml.GetValue(i);
        xml.GetValue(l);
        xml.GetValue(f);
        xml.GetValue(d);
        xml.GetValue(s);
        (void)xml.GetTokenFlags();
    }
    (void)xml.GetErrorCode();
    return 0;
}
