// The compiled-in tables and their look-ups by grade and code.

#include "materials/grade_tables.h"

#include "embedded_grade_data.h"

namespace materials {
namespace {

// Keeps the parsed tables together with the reason when parsing failed; Tables and GradeDataError
// both read this one object.
struct Loaded {
    GradeData data;
    std::string error;
};

const Loaded& TheData() {
    // Parsed once, on first use. The object lives until the program ends, so references and record
    // pointers from the look-ups stay valid.
    static const Loaded loaded = [] {
        Loaded l;
        if (auto parsed = GradeData::Parse(detail::EmbeddedGradeData(), l.error)) l.data = std::move(*parsed);
        return l;
    }();
    return loaded;
}

}  // namespace

const Con_Prop* EditionTables::Concrete(int grade) const {
    for (const Con_Prop& p : concrete)
        if (p.fcuk == grade) return &p;
    return nullptr;
}

// The pointer is into the table; null for an unknown code.
const SteelGrade* EditionTables::Steel(int code) const {
    for (const SteelGrade& s : steel)
        if (s.prop.n == code) return &s;
    return nullptr;
}

const EditionTables& GradeData::Of(CodeEdition edition) const {
    return edition == CodeEdition::JTJ267_98 ? jtj267 : jts151;
}

const EditionTables& Tables(CodeEdition edition) { return TheData().data.Of(edition); }

const std::string& GradeDataError() { return TheData().error; }

}  // namespace materials
