#pragma once
// Chunk ids of the 3DS mesh subset that export and import share.

#include <cstdint>

namespace io3ds_chunks {

inline constexpr std::uint16_t kMain = 0x4D4D;
inline constexpr std::uint16_t kEditor = 0x3D3D;
inline constexpr std::uint16_t kObject = 0x4000;
inline constexpr std::uint16_t kMesh = 0x4100;
inline constexpr std::uint16_t kVertices = 0x4110;
inline constexpr std::uint16_t kFaces = 0x4120;
inline constexpr std::uint16_t kLocalAxes = 0x4160;

}  // namespace io3ds_chunks
