#pragma once
// Loads on nodes and the base of the element loads.

#include <cstdint>
#include <initializer_list>

#include "elemsolver/fem_object.h"

#include "elemsolver_export.h"

class CFemElement;

class ELEMSOLVER_EXPORT CFemNodeLoad : public CFemObject {
public:
    CFemNodeLoad() { m_nType = FEM_TYPE_NODE_LOAD; }

    // Record: tag, id, int16 load case, six components (58 bytes).
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    // Copies the six components into out; returns 1.
    virtual int GetLoadFenLiang(double* out);

    std::int16_t m_nCase = 1;                      // 1-based load case
    double m_fValue[kFemMaxNodeFreedoms] = {};  // per node position, global axes
};

class ELEMSOLVER_EXPORT CFemEleLoad : public CFemObject {
public:
    CFemEleLoad() { m_nType = FEM_TYPE_ELEMENT_LOAD; }

    // Tag, id and the int16 load case (10 bytes).
    int LoadBase(std::FILE* file) override;
    int SaveBase(std::FILE* file) override;
    // The equivalent nodal loads of one unit of this load on the element,
    // one value per element freedom, in the element's local axes; nonzero
    // on success.
    virtual int GetEquLoad(CFemElement* element, double* out) = 0;

    std::int16_t m_nCase = 1;  // 1-based load case
    int m_nAux = 1;            // belongs to the load classes; not stored

protected:
    // A record of the load base and doubles: each load class gives its
    // fields in the order of its record. 1, or 0 on a short record (the
    // fields untouched) or a failed write.
    int LoadFields(std::FILE* file, std::initializer_list<double*> fields);
    int SaveFields(std::FILE* file, std::initializer_list<double> fields);
};
