#pragma once
// Result drawings are in millimetres: a model length in metres times kMm.

inline constexpr float kMm = 1000.0f;
