// Concrete and steel in the catalogue: columns, list texts and input forms.

#include "material_kinds.h"

#include <calcframe/easy_input.h>
#include <materials/grade_tables.h>
#include <materials/material_lookup.h>
#include <winport/format.h>

namespace stockcatalog {
namespace {

// The shear modulus the tools carry with a concrete: Gc = 0.4 Ec.
constexpr float kShearModulusFactor = 0.4f;
// Goes to get_rc_property as the grade number, so 30 gives the values of C30.
constexpr int kInitialConcreteGrade = 30;
constexpr int kInitialSteelCode = 3;

// Knows two forms only: 0 gives no decimals, and any other count gives two. Fixed(14.3f, 2) is
// "14.30" and Fixed(30000.0f, 0) is "30000".
std::string Fixed(float v, int decimals) {
    return winport::Format(decimals == 0 ? "%.0f" : "%.2f", static_cast<double>(v));
}

// Editing floats through the form's double cells.
struct FloatField {
    // The float is written only after the form is accepted; until then the edits stay in value.
    float* target;
    double value;
};

}  // namespace

// --- Concrete ----------------------------------------------------------------

std::vector<localstore::SqlValue> ConcreteKind::Values(const Record& r) {
    // The order has to match kColumns, because the store binds by position. Floats widen to double
    // without loss.
    return {r.fcuk, double{r.fc}, double{r.fcm}, double{r.ft}, double{r.fck}, double{r.fcmk},
            double{r.ftk}, double{r.Ec}, double{r.Ecc}, double{r.Vc}, double{r.at}};
}

ConcreteKind::Record ConcreteKind::FromRow(const RESLOC& rows, int row) {
    Record r;
    r.fcuk = rows._int(row, "fcuk");
    // fcuk is an integer and is read separately, so this array starts one column later: fields[0]
    // is fc and pairs with kColumns[1]. Ten fields cover the remaining ten columns.
    float* fields[] = {&r.fc, &r.fcm, &r.ft, &r.fck, &r.fcmk, &r.ftk, &r.Ec, &r.Ecc, &r.Vc, &r.at};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        *fields[i] = static_cast<float>(rows._dabl(row, kColumns[i + 1]));
    return r;
}

// Must keep the order of ListTexts, since the chooser puts text number c into column number c.
std::vector<std::string> ConcreteKind::ListTitles() { return {"名称", "fcuk", "fck", "ftk", "fc", "ft", "Ec", "vc"}; }

std::vector<std::string> ConcreteKind::ListTexts(const std::string& name, const Record& r) {
    return {name, winport::Format("%d", r.fcuk), Fixed(r.fck, 2), Fixed(r.ftk, 2),
            Fixed(r.fc, 2), Fixed(r.ft, 2), Fixed(r.Ec, 0), Fixed(r.Vc, 2)};
}

ConcreteKind::Record ConcreteKind::Initial() {
    Record r;
    get_rc_property(kInitialConcreteGrade, &r);
    return r;
}

bool ConcreteKind::EditForm(std::string_view title, std::string& name, Record& r) {
    CEasyInput form(150, 120);
    form.AddCString("名称", &name);
    form.AddInt("fcuk(N/mm2)", &r.fcuk);
    FloatField fields[] = {{&r.fck, r.fck}, {&r.ftk, r.ftk}, {&r.fc, r.fc},
                           {&r.ft, r.ft},   {&r.Ec, r.Ec},   {&r.Vc, r.Vc}};
    const char* labels[] = {"fck(N/mm2)", "ftk(N/mm2)", "fc(N/mm2)", "ft(N/mm2)", "Ec(N/mm2)", "vc"};
    // The %g format hides the tail a float gains as a double: 14.3f widens to about 14.3000002 and
    // is still shown as 14.3.
    for (std::size_t i = 0; i < std::size(fields); ++i) form.AddDouble(labels[i], &fields[i].value, "%g");
    if (form.DoInput(title) != 1) return false;
    for (const FloatField& f : fields) *f.target = static_cast<float>(f.value);
    // The form does not show these three, so they are derived on every accepted edit. An Ec of
    // 30000 gives an Ecc of 12000. The field at is not touched and keeps the value it came with.
    r.fcm = r.fc;
    r.fcmk = r.fck;
    r.Ecc = kShearModulusFactor * r.Ec;
    return true;
}

std::string ConcreteKind::Check(const Record& r) {
    if (r.fcuk <= 0) return "fcuk应大于0!";
    // Written as a negated comparison so that NaN is refused along with zero and negative numbers.
    for (float v : {r.fck, r.ftk, r.fc, r.ft, r.Ec})
        if (!(v > 0)) return "强度和弹性模量应大于0!";
    // 0 and 0.2 pass, while 0.5 is already refused; NaN fails here too.
    if (!(r.Vc >= 0 && r.Vc < 0.5f)) return "泊松比vc应不小于0且小于0.5!";
    return {};
}

// --- Steel -------------------------------------------------------------------

std::vector<localstore::SqlValue> SteelKind::Values(const Record& r) {
    // Same order as the kind's kColumns, with n first as the only integer.
    return {r.n, double{r.fy}, double{r.fy1}, double{r.fyk}, double{r.Es}};
}

// Reads by column name, so unlike Values it does not depend on the order of the columns.
SteelKind::Record SteelKind::FromRow(const RESLOC& rows, int row) {
    Record r;
    r.n = rows._int(row, "n");
    r.fy = static_cast<float>(rows._dabl(row, "fy"));
    r.fy1 = static_cast<float>(rows._dabl(row, "fy1"));
    r.fyk = static_cast<float>(rows._dabl(row, "fyk"));
    r.Es = static_cast<float>(rows._dabl(row, "Es"));
    return r;
}

std::vector<std::string> SteelKind::ListTitles() { return {"名称", "n", "fyk", "fy", "fy'", "Es"}; }

// fyk stands before fy here although the table stores it after fy1; only the match with ListTitles
// matters.
std::vector<std::string> SteelKind::ListTexts(const std::string& name, const Record& r) {
    return {name, winport::Format("%d", r.n), Fixed(r.fyk, 2), Fixed(r.fy, 2), Fixed(r.fy1, 2), Fixed(r.Es, 0)};
}

SteelKind::Record SteelKind::Initial() {
    Record r;
    get_rein_property(kInitialSteelCode, &r);
    return r;
}

bool SteelKind::EditForm(std::string_view title, std::string& name, Record& r) {
    CEasyInput form(150, 120);
    form.AddCString("名称", &name);
    form.AddInt("相当级别n", &r.n)->SetTiShi("对应的执行规范的钢筋等级");
    FloatField fields[] = {{&r.fyk, r.fyk}, {&r.fy, r.fy}, {&r.fy1, r.fy1}, {&r.Es, r.Es}};
    const char* labels[] = {"fyk(N/mm2)", "fy(N/mm2)", "fy'(N/mm2)", "Es(N/mm2)"};
    for (std::size_t i = 0; i < std::size(fields); ++i) form.AddDouble(labels[i], &fields[i].value, "%g");
    // Anything but 1 counts as cancelled and leaves the four float fields of the record unchanged.
    if (form.DoInput(title) != 1) return false;
    for (const FloatField& f : fields) *f.target = static_cast<float>(f.value);
    return true;
}

std::string SteelKind::Check(const Record& r) {
    // Asks the tables of the edition in force at the time of the call, so a grade number accepted
    // under one edition can be refused under another.
    if (!materials::Tables(materials::CurrentEdition()).Steel(r.n)) return "相当级别n不是现行规范的钢筋等级!";
    for (float v : {r.fyk, r.fy, r.fy1, r.Es})
        if (!(v > 0)) return "强度和弹性模量应大于0!";
    return {};
}

}  // namespace stockcatalog
