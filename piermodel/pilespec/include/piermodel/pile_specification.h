#pragma once
// The records in which pile-database rows travel between ShaftCatalog, the
// model and the tools: one value of a property row, and one row of the
// type tables of large prestressed tubular piles (kind 0) and PHC
// piles (kind 1).

#include <string>

#include "piermodel_export.h"

class PIERMODEL_EXPORT CValueData {
public:
    CValueData() = default;
    CValueData(const CValueData&) = default;
    CValueData& operator=(const CValueData&) = default;
    virtual ~CValueData();

    double value = 0.0;
    int has = 1;  // 0: the database field was empty, and value means nothing
};

// What a field holds depends on the kind; the database columns are named
// after each field (large pile / PHC).
class PIERMODEL_EXPORT CPileSpecification {
public:
    CPileSpecification() = default;
    CPileSpecification(const CPileSpecification&) = default;
    CPileSpecification& operator=(const CPileSpecification&) = default;
    virtual ~CPileSpecification();

    int kind = 0;              // 0 large tubular pile, 1 PHC pile
    std::string type;          // Type / Type, unique within its table ("管桩型号")
    std::string model;         // – / Model ("型号")
    int id = 0;                // ID / ID
    double outerD = 0;         // OuterD / OuterD, mm
    double innerD = 0;         // InnerD / –, mm
    double thickness = 0;      // – / Thickness, mm
    double area = 0;           // Area / –, m²
    int holeNum = 0;           // HoleNum / –
    double holeD = 0;          // HoleD / –, mm
    double steelD = 0;         // SteelD (strand) / MainReinD (main bar), mm
    int steelNum = 0;          // SteelNum / MainReinNum
    double steelDp = 0;        // – / MainReinDp, mm: circle through the bar centres
    double fptk = 0;           // Fptk / –, MPa
    double roul = 0;           // – / Roul, %
    double mass = 0;           // Mass: kN/m (large pile) / t/m (PHC)
    double inertia = 0;        // I / –, m⁴
    double sigmaPc = 0;        // SigmaPc / SigmaCe, MPa
};
