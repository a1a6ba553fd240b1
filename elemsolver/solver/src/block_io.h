#pragma once
// Library-internal block access of the solver routines: a block of S
// doubles either at byte offset (k - 1) * S * 8 of an open file or in a
// numbered block file of the solver's work folder.

#include <cstdio>

class CFemFun;

namespace elemsolver {

bool ReadFileBlock(std::FILE* file, double* buf, int S, int k);
bool WriteFileBlock(std::FILE* file, const double* buf, int S, int k);

// From the open file when it is not null, else from block file `number`.
bool ReadBlock(CFemFun& fun, std::FILE* file, int number, double* buf, int S, int k);
// Entries [from, to) of the block into the same places of buf, the rest of
// buf left as it is; a part that cannot be read alone is read with the
// whole block (and its failure reported as ReadBlock's).
bool ReadBlockPart(CFemFun& fun, std::FILE* file, int number, double* buf, int S, int k, int from, int to);
bool WriteBlock(CFemFun& fun, std::FILE* file, int number, const double* buf, int S, int k);

// The block of b[0..B] whose columns hold equation e; 0 when none does.
int BlockOf(int e, const int* b, int B);

// Random access to the entries of a blocked profile in an open file,
// keeping one block in buf.
class ProfileReader {
public:
    ProfileReader(std::FILE* file, int B, int S, const int* b, const int* m, double* buf)
        : file_(file), B_(B), S_(S), b_(b), m_(m), buf_(buf) {}
    // Entry (r, j), r within column j's profile; false on a failed read.
    bool Get(int r, int j, double& value);

private:
    std::FILE* file_;
    int B_, S_;
    const int* b_;
    const int* m_;
    double* buf_;
    int loaded_ = 0;
};

}  // namespace elemsolver
