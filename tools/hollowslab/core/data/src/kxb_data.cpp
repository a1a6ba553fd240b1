// The hollow-core slab's defaults and its own lines of the data file.

#include "hollowslab/kxb_data.h"

#include <calcframe/field_scan.h>

CKXBData::CKXBData() : CPrestressToolData("先张法预应力空心板设计") {
    nSectionType = 2;
    nTensionMethod = 0;
    dTendonLength = 11.95;
    fSpan = 11.95f;
    fMg = 800;
    fVg = 500;
    fMq = 300;
    fVq = 100;
    fGammaG = 1.2f;
    fGammaQ = 1.4f;
    fPsiQ = 0.6f;
    fPsiF = 0.7f;
    fSigconCoefC = 0.6f;
    nPTPerBundle = 1;
    nPCPerBundle = 0;
    fPTDuctDia = 48.0f;
    fPCDuctDia = 48.0f;
    fPTDia = 15.2f;
    fPCDia = 30.0f;
    nSTDia = 12;
    nSCDia = 12;
    nRowCount[0] = 1;
    nRowCount[1] = 0;
    nRowCount[2] = 0;
    nRowCount[3] = 1;
    nStirrupGrade = 1;
    nStirrupSpacing = 200;
    nStirrupLegs = 2;
    nStirrupSpare = 6;
    nStirrupDia = 8;
    fDeflCoef = 5.0f / 48.0f;
    fLiftFactor = 1.5f;
    fUnitWeight = 25.0f;
    CGJRow& first = rows.front();
    first.nPTBundles = 20;
    first.nPCBundles = 0;
    first.nSTBars = 0;
    first.nSCBars = 5;
    first.fPTRadius = 0;
    first.fPTAngle = 0;
    bCheckShear = 0;
    bCheckConstruction = 0;
    WalkBarRows();
}

void CKXBData::WriteOwnLines(calcframe::TextFile& file) const {
    file.Printf("%d,%d,%d,%d\n", b, h, n, D);
    file.Printf("%d,%d,%d,%d\n", h1, cs, b1, loadCase);
    file.Printf("%f,%d\n", a, c);
}

int CKXBData::ReadOwnLines(calcframe::TextFile& file) {
    std::string line;
    if (!NextOwnLine(file, line)) return 0;
    if (calcframe::vsscanf(line, "%d,%d,%d,%d", &b, &h, &n, &D) != 4) return RefuseLine(file);
    if (!NextOwnLine(file, line)) return 0;
    if (calcframe::vsscanf(line, "%d,%d,%d,%d", &h1, &cs, &b1, &loadCase) != 4) return RefuseLine(file);
    if (!NextOwnLine(file, line)) return 0;
    if (calcframe::vsscanf(line, "%f,%d", &a, &c) != 2) return RefuseLine(file);
    return 1;
}
