// Grade names by number and numbers by name.

#include "materials/guifan_string.h"

#include <winport/format.h>

#include "materials/grade_tables.h"

using materials::CodeEdition;

std::string CGuiFanString::GetName(int kind, int number) {
    return GetName(kind, number, materials::CurrentEdition());
}

// The number is looked up before a name is formed, so 80 gives "C80" in the 2011 edition but an
// empty string in the older one, whose list ends at C60. An unknown kind also gives an empty
// string.
std::string CGuiFanString::GetName(int kind, int number, CodeEdition edition) {
    const materials::EditionTables& tables = materials::Tables(edition);
    switch (kind) {
        case kConcrete:
            return tables.Concrete(number) ? winport::Format("C%d", number) : std::string();
        case kSteel: {
            const materials::SteelGrade* steel = tables.Steel(number);
            return steel ? steel->name : std::string();
        }
        case kSeismic:
            for (const materials::SeismicGrade& g : tables.seismic)
                if (g.grade == number) return g.name;
            return {};
        default:
            return {};
    }
}

int CGuiFanString::GetIndex(int kind, std::string_view name) {
    return GetIndex(kind, name, materials::CurrentEdition());
}

// The reverse of GetName within one edition: a name from another edition is not found, so HPB235
// gives -1 in the 2011 edition.
int CGuiFanString::GetIndex(int kind, std::string_view name, CodeEdition edition) {
    const materials::EditionTables& tables = materials::Tables(edition);
    switch (kind) {
        case kConcrete:
            for (const Con_Prop& p : tables.concrete)
                if (name == winport::Format("C%d", p.fcuk)) return p.fcuk;
            return -1;
        case kSteel:
            for (const materials::SteelGrade& s : tables.steel)
                if (name == s.name) return s.prop.n;
            return -1;
        case kSeismic:
            for (const materials::SeismicGrade& g : tables.seismic)
                if (name == g.name) return g.grade;
            return -1;
        default:
            return -1;
    }
}
