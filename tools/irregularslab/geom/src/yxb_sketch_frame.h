#pragma once
// The sketch's frame: a model point (metres) is drawn at
// scale × (origin + point); arcs take degrees.

#include <calcframe/geo_types.h>

#include "yxbgeom/yxb_draw_set.h"

namespace yxbsketch {

inline constexpr double kDegPerRad = 57.29577951308232;

inline float DrawX(const CYxbDrawSet& set, float x) { return set.m_fScale * (set.m_fOriginX + x); }
inline float DrawY(const CYxbDrawSet& set, float y) { return set.m_fScale * (set.m_fOriginY + y); }
// Symbol size and label height in drawing units.
inline float SymbolSize(const CYxbDrawSet& set) { return set.m_fSymbol * set.m_fScale; }
inline float LabelHeight(const CYxbDrawSet& set) { return set.m_fLabelH * set.m_fScale; }

}  // namespace yxbsketch
