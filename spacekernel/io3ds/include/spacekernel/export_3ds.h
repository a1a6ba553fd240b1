#pragma once
// CExport3DS writes triangle meshes to a 3D Studio (.3DS) file: one named
// triangle-mesh object per body, in the order given.
//
// A body is the byte image a host hands over (offsets in bytes,
// little-endian; V vertices, F faces):
//   5   int32    object number; the object's name is its decimal text
//   9   uint16   F
//   13  uint16   V
//   17  V records of 32 bytes: 8 bytes not read, then x, y, z as doubles
//   17 + 32·V    F records of 20 bytes: 8 bytes not read, then three 32-bit
//                fields holding the vertex indices a, b, c in their low 16 bits
// Other bytes are not read.
//
// The file holds only these chunks (id, length with the 6-byte header):
//   0x4D4D main         12 + Σ objects
//   0x3D3D 3D editor    6 + Σ objects
//   0x4000 object       6 + name (≤ 11 characters and a zero) + mesh
//   0x4100 mesh         76 + 12·V + 8·F
//   0x4110 vertices     8 + 12·V: count, then x, z, y as floats
//   0x4160 local axes   54: identity axes and origin 0 as 12 floats
//   0x4120 faces        8 + 8·F: count, then a, c, b, 0 as uint16
// so that y is up in the file and faces keep their outward side.

#include <cstdint>
#include <span>
#include <string>

#include "spacekernel_export.h"

class SPACEKERNEL_EXPORT CExport3DS {
public:
    using Body = std::span<const std::uint8_t>;

    CExport3DS() = default;
    virtual ~CExport3DS() = default;

    // Writes the file atomically: 1; 0 (nothing written) when a body is
    // shorter than its counts need or the file cannot be written.
    int write3DS(const std::string& path, std::span<const Body> bodies) const;
    // Appends the object chunk of one body to `out` and returns its length;
    // 0 (nothing appended) for a short body.
    long WriteOneBody(Body body, std::string& out) const;

    int m_nIDSize = 2;       // a chunk id and a face index
    int m_nFloatSize = 4;    // a coordinate
    int m_nShortSize = 2;    // a count and face flags
    int m_nLengthSize = 4;   // a chunk length
};
