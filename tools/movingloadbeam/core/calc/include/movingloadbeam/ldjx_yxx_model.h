#pragma once
// The influence model of a run: the beam line (one element per span), one
// influence item per beam section (N, V, M) and per support (vertical
// reaction), the unit action of every influence line, and per item and
// quantity the placements of the machinery that gave its extremes.

#include <vector>

#include "movingloadbeam/ldjx_he_zai.h"
#include "movingloadbeam/ldjx_ji_xie_zu.h"
#include "movingloadbeam/ldjx_yxx.h"

class CLdjxSections;
struct CLdjxGeometry;

// Stored placements of one item: per quantity 4 per machinery case —
// minimum left, maximum left, minimum right, maximum right.
struct CLdjxZuiBuLi {
    static int Entry(int machineryCase, int extreme, int side) { return 4 * machineryCase + extreme + 2 * side; }
    static bool IsEmpty(const CLdjxPlacement& p) { return p.m_posBits.empty(); }

    int m_nQuantities = 0;
    int m_nFirstId = -1;
    int m_nLastId = -1;
    std::vector<std::vector<CLdjxPlacement>> m_placements;  // [quantity][entry]
    int m_bFilled = 0;  // a placement has set every entry
};

class CLdjxYxxModel : public CLdjxYxxLiang {
public:
    // Items, position records and unit actions from the sections; every
    // line sized to the span count; ids restart.
    int PrepareYxxItems(const CLdjxGeometry& geometry, const CLdjxSections& sections, int machineryCases);

    std::vector<CLdjxYxxItem> m_section;
    std::vector<CLdjxYxxItem> m_support;
    std::vector<CLdjxZuiBuLi> m_sectionPos;
    std::vector<CLdjxZuiBuLi> m_supportPos;
    int m_nLines = 0;   // 3 × sections + supports
    int m_nNextId = -1;
    std::vector<CLdjxHeZai> m_unit;  // by influence-line id
};
