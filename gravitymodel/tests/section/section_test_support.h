#pragma once
// Helpers of the section tests: a record's bytes and a placed caisson
// section.

#include <string>

#include <calcframe/text_file.h>

#include "gravitymodel/duanmian.h"

namespace section_test {

// The record bytes of anything with Save_Data.
template <class T>
std::string Saved(const T& t) {
    auto f = calcframe::TextFile::ToMemory();
    t.Save_Data(f.get());
    return f->Bytes();
}

// A caisson section brought up to date: wharf top 9.1, bed top −14 (bottom
// −15), seabed −12; caisson to 4.7, slab to 5.5, breast wall on the slab.
struct Placed : gravitymodel::CGRQWDuanMian_ChenXiang {
    Placed() {
        CreateZTJieGou(gravitymodel::CX_JuXing);
        TopLevel = 9.1;
        BedTopLevel = -14;
        SeabedLevel = -12;
        UpdateDuanMianModel();
    }
};

}  // namespace section_test
