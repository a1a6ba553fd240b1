#pragma once
// Grade names for documents and choice lists: "C30", the steel name of a
// code, the name of a seismic grade; and back from a name to its number.

#include <string>
#include <string_view>

#include <materials/code_edition.h>

#include "materials_export.h"

class MATERIALS_EXPORT CGuiFanString {
public:
    enum Kind {
        kConcrete = 0,  // number: the grade (30 for "C30")
        kSteel = 1,     // number: the steel code
        kSeismic = 2,   // number: the seismic grade 0 to 4
    };

    // "" for a number the edition does not know.
    static std::string GetName(int kind, int number);
    static std::string GetName(int kind, int number, materials::CodeEdition edition);
    // -1 for a name the edition does not know.
    static int GetIndex(int kind, std::string_view name);
    static int GetIndex(int kind, std::string_view name, materials::CodeEdition edition);
};
