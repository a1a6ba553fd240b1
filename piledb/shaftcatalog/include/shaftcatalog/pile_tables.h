#pragma once
// The tables of each kind of pile and how their columns map onto
// CPileSpecification.

#include <string>
#include <vector>

#include "piermodel/pile_specification.h"

namespace shaftcatalog {

struct PileTables {
    const char* types;  // one row per pile type
    const char* properties;     // one row per axial force of a pile
};

// Non-zero: PHC piles (BZ_PHC, MEPROPERTY_PHC); 0 large tubular piles
// (BZ_LARGEPILE, MEPROPERTY_LPILE).
const PileTables& TablesOf(int kind);

struct SpecColumn {
    enum Kind { kInt, kReal, kText };
    const char* name;
    Kind kind;
    int CPileSpecification::*integer = nullptr;
    double CPileSpecification::*real = nullptr;
    std::string CPileSpecification::*text = nullptr;
};

// The columns of the kind's type table in their order, ID first.
const std::vector<SpecColumn>& SpecColumnsOf(int kind);

}  // namespace shaftcatalog
