// The platform and segment readers on arbitrary bytes, under a read check:
// a platform (ZT), or a lone segment (JGD) in a document without one, that
// is taken whole is written, read back and written again, and both writes
// must agree; then its checks and the regeneration run on it, so nothing a
// reader takes may break them.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <markupio/xml_load_save.h>

#include "piermodel/pdqw_base.h"
#include "piermodel/pdqw_jiegouduan.h"
#include "piermodel/pdqw_zhuangtai.h"
#include "piermodel/read_check.h"

namespace {

template <class T>
std::string Written(T& object) {
    std::string bytes;
    {
        CYqXMLLoadAndSave xml(&bytes);
        object.SaveData(&xml);
    }
    return bytes;
}

template <class T>
void ReadFrom(const std::string& bytes, T& object) {
    CYqXMLLoadAndSave xml{std::string_view(bytes)};
    object.LoadData(&xml);
}

// Written, read back and written again, the two writes agree. Derived
// values summed from numbers of more digits than the text keeps may round
// differently once; then the second write must be a fixed point.
template <class T>
void RoundTrip(T& taken) {
    const std::string first = Written(taken);
    T again;
    ReadFrom(first, again);
    const std::string second = Written(again);
    if (second == first) return;
    T third;
    ReadFrom(second, third);
    if (Written(third) != second) std::abort();
}

void Exercise(CPDQWJieGouDuan& seg) {
    std::vector<CPDQWCheckMsg> msgs;
    std::vector<std::string> texts;
    int errors = 0, warnings = 0;
    seg.CheckZhuangMao("", msgs);
    seg.CheckZMPB(texts, errors, &warnings);
    seg.CheckZhuang("", msgs);
    seg.CheckHengLiang("", msgs);
    seg.CheckBan("", msgs, 5.0);
    seg.CheckKCGJ("", msgs);
    seg.ReGenGouJinInfo(0, 0);
    seg.CalDerivedValues();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const int kept = G_nFileVersion;
    G_nFileVersion = 5;
    {
        // A document without a platform is read as a lone segment.
        pier::ReadCheck check;
        CPDQWZhuangTai platform;
        ReadFrom(bytes, platform);
        if (check.Clean()) {
            RoundTrip(platform);
            for (auto& seg : platform.JGD) Exercise(*seg);
        } else if (check.First() == "缺少元素ZT") {
            pier::ReadCheck segmentCheck;
            CPDQWJieGouDuan seg;
            ReadFrom(bytes, seg);
            if (segmentCheck.Clean()) {
                RoundTrip(seg);
                Exercise(seg);
            }
        }
    }
    G_nFileVersion = kept;
    return 0;
}
