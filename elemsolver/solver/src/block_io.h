#pragma once
// Library-internal block access of the solver routines: a block of S
// doubles either at byte offset (k - 1) * S * 8 of an open file or in a
// numbered block file of the solver's work folder.

#include <sys/types.h>

#include <cstddef>
#include <cstdio>
#include <string>

#include "elemsolver/fem_fun.h"

namespace elemsolver {

// Bytes moved between buf and an open descriptor from `offset` on, carrying
// on after partial transfers and interruptions; fewer than asked on an
// error or at the end of the file.
std::size_t ReadAt(int fd, void* buf, std::size_t bytes, off_t offset);
std::size_t WriteAt(int fd, const void* buf, std::size_t bytes, off_t offset);

// Reports (level 201) that the block file at path could not be written,
// with the reason errno holds, and removes the file: a block half written
// is never left behind.
void BlockWriteFailed(const std::string& path);

bool ReadFileBlock(std::FILE* file, double* buf, SkylineAddress S, int k);
bool WriteFileBlock(std::FILE* file, const double* buf, SkylineAddress S, int k);

// From the open file when it is not null, else from block file `number`.
bool ReadBlock(CFemFun& fun, std::FILE* file, int number, double* buf, SkylineAddress S, int k);
// Entries [from, to) of the block into the same places of buf, the rest of
// buf left as it is; a part that cannot be read alone is read with the
// whole block (and its failure reported as ReadBlock's).
bool ReadBlockPart(CFemFun& fun, std::FILE* file, int number, double* buf, SkylineAddress S, int k, SkylineAddress from,
                   SkylineAddress to);
bool WriteBlock(CFemFun& fun, std::FILE* file, int number, const double* buf, SkylineAddress S, int k);

// A block read, changed and written back in place. When the block is in
// its numbered file and that file holds exactly S doubles, only the entries
// [0, count) are read and written back and the rest of the file stays as it
// is: the same bytes as reading and writing the whole block, without
// touching its unused end. Otherwise (an open file, another length, a
// failed read) the whole block is read and written as ReadBlock and
// WriteBlock do.
class BlockInPlace {
public:
    BlockInPlace(CFemFun& fun, std::FILE* file, int number, SkylineAddress S, int k);
    ~BlockInPlace();
    BlockInPlace(const BlockInPlace&) = delete;
    BlockInPlace& operator=(const BlockInPlace&) = delete;
    bool Read(double* buf, SkylineAddress count);
    bool Write(const double* buf, SkylineAddress count);

private:
    CFemFun& fun_;
    std::FILE* file_;
    int number_;
    SkylineAddress S_;
    int k_;
    std::string path_;  // the numbered file's
    int fd_ = -1;       // open while the part alone is read and written
};

// The block of b[0..B] whose columns hold equation e; 0 when none does.
int BlockOf(int e, const int* b, int B);

// Random access to the entries of a blocked profile in an open file,
// keeping one block in buf.
class ProfileReader {
public:
    ProfileReader(std::FILE* file, int B, SkylineAddress S, const int* b, const SkylineAddress* m, double* buf)
        : file_(file), B_(B), S_(S), b_(b), m_(m), buf_(buf) {}
    // Entry (r, j), r within column j's profile; false on a failed read.
    bool Get(int r, int j, double& value);

private:
    std::FILE* file_;
    int B_;
    SkylineAddress S_;
    const int* b_;
    const SkylineAddress* m_;
    double* buf_;
    int loaded_ = 0;
};

}  // namespace elemsolver
