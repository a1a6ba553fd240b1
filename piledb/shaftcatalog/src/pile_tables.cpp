// The two kinds' tables and column maps.

#include "shaftcatalog/pile_tables.h"

namespace shaftcatalog {
namespace {

using S = CPileSpecification;

// Maps each kind of pile to its two tables and ties the columns of the type table to members of
// CPileSpecification. The helpers set the one member pointer that matches the column's kind and
// leave the others null, which readers of the map rely on.
SpecColumn Int(const char* name, int S::*member) { return {name, SpecColumn::kInt, member, nullptr, nullptr}; }
SpecColumn Real(const char* name, double S::*member) { return {name, SpecColumn::kReal, nullptr, member, nullptr}; }
SpecColumn Text(const char* name, std::string S::*member) {
    return {name, SpecColumn::kText, nullptr, nullptr, member};
}

}  // namespace

const PileTables& TablesOf(int kind) {
    // Static, so the returned references stay valid after the call.
    static const PileTables large{"BZ_LARGEPILE", "MEPROPERTY_LPILE"};
    static const PileTables phc{"BZ_PHC", "MEPROPERTY_PHC"};
    // Any non-zero kind selects PHC: 2 behaves like 1.
    return kind ? phc : large;
}

const std::vector<SpecColumn>& SpecColumnsOf(int kind) {
    static const std::vector<SpecColumn> large{
        Int("ID", &S::id),           Text("Type", &S::type),    Real("OuterD", &S::outerD),
        Real("InnerD", &S::innerD),  Real("Area", &S::area),    Real("Mass", &S::mass),
        Real("I", &S::inertia),      Int("HoleNum", &S::holeNum), Real("HoleD", &S::holeD),
        Int("SteelNum", &S::steelNum), Real("SteelD", &S::steelD), Real("Fptk", &S::fptk),
        Real("SigmaPc", &S::sigmaPc)};
    // Some columns share a member with the other kind under another name: MainReinD fills steelD
    // as SteelD does, and SigmaCe fills sigmaPc.
    static const std::vector<SpecColumn> phc{
        Int("ID", &S::id),
        Text("Type", &S::type),
        Real("OuterD", &S::outerD),
        Text("Model", &S::model),
        Real("Thickness", &S::thickness),
        Real("MainReinD", &S::steelD),
        Int("MainReinNum", &S::steelNum),
        Real("MainReinDp", &S::steelDp),
        Real("SigmaCe", &S::sigmaPc),
        Real("Mass", &S::mass),
        Real("Roul", &S::roul)};
    return kind ? phc : large;
}

}  // namespace shaftcatalog
