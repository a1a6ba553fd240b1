#pragma once
// Base of every persistent model object: a type tag and an id.

#include <cstdio>

#include "elemsolver/fem_types.h"
#include "elemsolver/object_pool.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CFemObject {
public:
    CFemObject() = default;
    virtual ~CFemObject() = default;
    CFemObject(const CFemObject&) = default;
    CFemObject& operator=(const CFemObject&) = default;

    // Model objects come from the kernel's object memory (object_pool.h):
    // a model holds them by the hundred thousand.
    static void* operator new(std::size_t bytes) { return elemsolver::AllocateObject(bytes); }
    static void operator delete(void* block, std::size_t bytes) noexcept { elemsolver::FreeObject(block, bytes); }

    // Tag and id (int32 each); 1, or 0 on a short read or write.
    virtual int LoadBase(std::FILE* file);
    virtual int SaveBase(std::FILE* file);
    // The whole record of the class, opening with LoadBase/SaveBase.
    virtual int LoadData(std::FILE* file) = 0;
    virtual int SaveData(std::FILE* file) = 0;

    int m_nType = FEM_TYPE_OBJECT;
    int m_nID = 0;
};

// The type tag of the next record, without consuming it; 0 when fewer than
// four bytes remain. The file position is always left where it was.
ELEMSOLVER_EXPORT int GetNextType(std::FILE* file);
