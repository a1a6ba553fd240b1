#pragma once
// The beam-on-foundation driver: the horizontal 2D driver with the switches
// of the foundation element it adds and the reactions it gives back.

#include <elemsolver/fem_easy_h2d.h>

class CDJLData;

class CFemDiJiH2D : public CFemEasyH2D {
public:
    CFemDiJiH2D() = default;
    virtual ~CFemDiJiH2D() = default;

    // After a solution: the displacements of the combination with the
    // given load-case factors and the foundation reactions on the beam
    // elements; 1, or 0.
    int Out_DiJiFanLi(double* factors);

    int m_nHasDiJi = 1;  // not 1: Out_DiJiFanLi gives displacements only
    int m_nTraceP = 0;   // > 0: the reaction trace lists the side loads too
    int m_nQuiet = 1;    // 0: numeric traces to the message output
};

// Builds the foundation element on the model described in fem's 2D data,
// appends it as the last element and solves: Calculate's result, or 0.
int AddDiJiElement(CFemDiJiH2D* fem, CDJLData* model);
