#pragma once
// Field-by-field access to the untagged records of the 3D model. A reader
// stops at the first short read, and a real that is not finite counts as
// damage; a writer stops at the first failed write.

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "elemsolver/record_io.h"

namespace elemsolver::model3d {

class Record3DReader {
public:
    explicit Record3DReader(std::FILE* file) : file_(file) {}
    Record3DReader& I(std::int32_t& v) {
        ok_ = ok_ && ReadInt32(file_, v);
        return *this;
    }
    Record3DReader& I(std::int32_t* v, int n) {
        for (int i = 0; i < n; ++i) I(v[i]);
        return *this;
    }
    Record3DReader& D(double& v) {
        ok_ = ok_ && ReadDouble(file_, v) && std::isfinite(v);
        return *this;
    }
    Record3DReader& D(double* v, int n) {
        for (int i = 0; i < n; ++i) D(v[i]);
        return *this;
    }
    // A count of records of at least minBytes each that the file can hold.
    Record3DReader& Count(std::int32_t& n, long long minBytes) {
        I(n);
        ok_ = ok_ && CountFits(file_, n, minBytes);
        return *this;
    }
    bool ok() const { return ok_; }
    std::FILE* file() const { return file_; }

private:
    std::FILE* file_;
    bool ok_ = true;
};

class Record3DWriter {
public:
    explicit Record3DWriter(std::FILE* file) : file_(file) {}
    Record3DWriter& I(std::int32_t v) {
        ok_ = ok_ && WriteInt32(file_, v);
        return *this;
    }
    Record3DWriter& I(const std::int32_t* v, int n) {
        for (int i = 0; i < n; ++i) I(v[i]);
        return *this;
    }
    Record3DWriter& D(double v) {
        ok_ = ok_ && WriteDouble(file_, v);
        return *this;
    }
    Record3DWriter& D(const double* v, int n) {
        for (int i = 0; i < n; ++i) D(v[i]);
        return *this;
    }
    bool ok() const { return ok_; }

private:
    std::FILE* file_;
    bool ok_ = true;
};

}  // namespace elemsolver::model3d
