// Material properties by grade from the edition's tables.

#include "materials/material_lookup.h"

#include <cmath>

#include <winport/format.h>

#include "materials/grade_tables.h"

using materials::CodeEdition;
using materials::CurrentEdition;

namespace {

// In units of the grade number; absorbs rounding in a grade that was computed rather than typed.
constexpr double kGradeTolerance = 1e-6;

// With t = 0 this gives low and with t = 1 high; callers here keep t between the two.
float Between(float low, float high, double t) { return static_cast<float>(low + (high - low) * t); }

}  // namespace

int get_rc_property(int grade, Con_Prop* prop) { return get_rc_property(grade, prop, CurrentEdition()); }

int get_rc_property(int grade, Con_Prop* prop, CodeEdition edition) {
    if (!prop) return 0;
    const Con_Prop* found = materials::Tables(edition).Concrete(grade);
    *prop = found ? *found : Con_Prop{};
    return found ? 1 : 0;
}

int get_rein_property(int code, Rein_Prop* prop) { return get_rein_property(code, prop, CurrentEdition()); }

int get_rein_property(int code, Rein_Prop* prop, CodeEdition edition) {
    if (!prop) return 0;
    const materials::SteelGrade* found = materials::Tables(edition).Steel(code);
    *prop = found ? found->prop : Rein_Prop{};
    return found ? 1 : 0;
}

Con_Prop GetConProp(double grade) { return GetConProp(grade, CurrentEdition()); }

// Tabulated grades are tried first, then the gap between each pair of neighbours. There is no
// extrapolation below the first or above the last grade.
Con_Prop GetConProp(double grade, CodeEdition edition) {
    const std::vector<Con_Prop>& table = materials::Tables(edition).concrete;
    // Must come before the interpolation: 29.9999999 would otherwise lie between C25 and C30 and
    // get fcuk 29 instead of 30.
    for (const Con_Prop& p : table)
        if (std::fabs(grade - p.fcuk) <= kGradeTolerance) return p;
    // Written as i + 1 < size because size() - 1 would wrap around for an empty table.
    for (std::size_t i = 0; i + 1 < table.size(); ++i) {
        const Con_Prop& a = table[i];
        const Con_Prop& b = table[i + 1];
        if (grade > a.fcuk && grade < b.fcuk) {
            // For 32.5 between 30 and 35, t is 0.5. The divisor is not 0, since the parser accepts
            // only ascending grades.
            const double t = (grade - a.fcuk) / (b.fcuk - a.fcuk);
            Con_Prop p;
            // Cuts the fraction off, so 32.5 is recorded as 32 although its strengths are those of
            // 32.5.
            p.fcuk = static_cast<int>(grade);
            p.fc = Between(a.fc, b.fc, t);
            p.fcm = Between(a.fcm, b.fcm, t);
            p.ft = Between(a.ft, b.ft, t);
            p.fck = Between(a.fck, b.fck, t);
            p.fcmk = Between(a.fcmk, b.fcmk, t);
            p.ftk = Between(a.ftk, b.ftk, t);
            p.Ec = Between(a.Ec, b.Ec, t);
            p.Ecc = Between(a.Ecc, b.Ecc, t);
            p.Vc = Between(a.Vc, b.Vc, t);
            p.at = Between(a.at, b.at, t);
            return p;
        }
    }
    return {};
}

// Each of these getters repeats the whole look-up; code that needs several fields can call
// GetConProp once.
float Getfc(double grade) { return GetConProp(grade).fc; }
float Getft(double grade) { return GetConProp(grade).ft; }
float Getfck(double grade) { return GetConProp(grade).fck; }
float Getftk(double grade) { return GetConProp(grade).ftk; }
float GetEc(double grade) { return GetConProp(grade).Ec; }
float Getfc(double grade, CodeEdition edition) { return GetConProp(grade, edition).fc; }
float Getft(double grade, CodeEdition edition) { return GetConProp(grade, edition).ft; }
float Getfck(double grade, CodeEdition edition) { return GetConProp(grade, edition).fck; }
float Getftk(double grade, CodeEdition edition) { return GetConProp(grade, edition).ftk; }
float GetEc(double grade, CodeEdition edition) { return GetConProp(grade, edition).Ec; }

std::string Get_GJZJ_String(int code) { return Get_GJZJ_String(code, CurrentEdition()); }

std::string Get_GJZJ_String(int code, CodeEdition edition) {
    const materials::SteelGrade* steel = materials::Tables(edition).Steel(code);
    if (!steel) return {};
    std::string list;
    // The comma goes before each number but the first, so the list has none at its end: "8", then
    // "8,10". The order is the table's ascending one.
    for (int d : steel->diameters) list += (list.empty() ? "" : ",") + winport::Format("%d", d);
    return list;
}
