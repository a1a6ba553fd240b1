#pragma once
// The material tables of the code editions, read from the reviewed data file
// compiled into the library (data/grades.txt).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <materials/code_edition.h>
#include <materials/material_props.h>

#include "materials_export.h"

namespace materials {

struct SteelGrade {
    Rein_Prop prop;          // prop.n is the steel code
    std::string name;        // "HRB400"
    bool longitudinal = false;
    bool stirrup = false;
    std::vector<int> diameters;  // mm, ascending
};

struct SeismicGrade {
    int grade = 0;
    std::string name;
};

struct MATERIALS_EXPORT EditionTables {
    std::vector<Con_Prop> concrete;   // ascending grades
    std::vector<SteelGrade> steel;    // ascending codes
    std::vector<SeismicGrade> seismic;

    const Con_Prop* Concrete(int grade) const;
    const SteelGrade* Steel(int code) const;
};

struct MATERIALS_EXPORT GradeData {
    EditionTables jtj267;
    EditionTables jts151;

    const EditionTables& Of(CodeEdition edition) const;
    // Parses the data file's bytes (UTF-8); nothing, with the reason and
    // its line, when a line does not fit the layout.
    static std::optional<GradeData> Parse(std::string_view bytes, std::string& error);
};

// The tables compiled into the library. A file that does not parse gives
// empty tables (every lookup then fails) and its reason in GradeDataError().
MATERIALS_EXPORT const EditionTables& Tables(CodeEdition edition);
MATERIALS_EXPORT const std::string& GradeDataError();

}  // namespace materials
