// The settings of a run, read from its switch string.

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <numbers>
#include <string_view>

#include "tri_message.h"

namespace tricore {

namespace {

// A plain range test does not depend on the locale and, unlike std::isdigit, is defined for
// negative char values too.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The number after q or a: the longest run of digits and decimal points at
// `pos`, which is consumed. Parsed independently of the process locale; a
// run that is no number (".") gives 0.
bool read_number(std::string_view text, std::size_t& pos, double& value) {
    // In "q15a0.5" the run after q is "15" and ends at the a, whose own run is then "0.5".
    const std::size_t start = pos;
    while (pos < text.size() && (is_digit(text[pos]) || text[pos] == '.')) ++pos;
    if (pos == start) return false;
    // from_chars leaves the value alone when it fails, so the 0 has to be stored first. Of "1.2.3"
    // it reads 1.2, although the whole run is consumed.
    value = 0;
    std::from_chars(text.data() + start, text.data() + pos, value);
    return true;
}

// The decimal digits after S (none: 0), consumed; saturates at INT_MAX.
int read_count(std::string_view text, std::size_t& pos) {
    long long count = 0;
    while (pos < text.size() && is_digit(text[pos])) {
        // Clamping at each digit keeps the next product near 2.1e10 at most, so a long row of
        // digits cannot overflow the long long.
        count = std::min<long long>(count * 10 + (text[pos] - '0'), INT_MAX);
        ++pos;
    }
    return static_cast<int>(count);
}

}  // namespace

// Defaults are stored first, so a second call does not inherit these settings from the first.
// Letters are then applied from left to right, and whatever depends on several of them is settled
// after the loop, because they may come in any order.
void CTriangulator::parse_switches(const std::string& switches) {
    m_bPslg = m_bRefine = m_bQuality = m_bVarArea = m_bFixedArea = m_bRegionAttrib = m_bConvex = 0;
    m_nFirstNumber = 1;
    m_bEdgesOut = m_bVoronoi = m_bNeighbors = m_bNoBoundary = 0;
    m_bNoSegmentsOut = m_bNoPointsOut = m_bNoTrianglesOut = m_bNoHoles = 0;
    m_bNoExact = 1;
    m_bIncremental = m_bSweepline = 0;
    m_bAlternateCuts = 1;
    m_bSplitSeg = m_bCheck = m_bQuiet = m_nVerbose = m_bUseShellEdges = 0;
    m_nOrder = 1;
    m_nNoBisect = 0;
    m_nSteiner = -1;
    m_fMinAngle = 0.0;
    m_fMaxArea = -1.0;

    const std::string_view text(switches);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char letter = text[pos++];
        switch (letter) {
        case 'p': m_bPslg = 1; break;
        case 'r': m_bRefine = 1; break;
        case 'q':
            m_bQuality = 1;
            if (!read_number(text, pos, m_fMinAngle)) m_fMinAngle = 20.0;
            break;
        case 'a':
            m_bQuality = 1;
            // "a0.5" sets a fixed area, a bare "a" the variable one. "a-1" counts as bare: the
            // minus ends the number before it starts, and the loop then skips both characters.
            if (read_number(text, pos, m_fMaxArea)) {
                m_bFixedArea = 1;
            } else {
                m_bVarArea = 1;
            }
            break;
        case 'A': m_bRegionAttrib = 1; break;
        case 'c': m_bConvex = 1; break;
        case 'z': m_nFirstNumber = 0; break;
        case 'e': m_bEdgesOut = 1; break;
        case 'v': m_bVoronoi = 1; break;
        case 'n': m_bNeighbors = 1; break;
        case 'B': m_bNoBoundary = 1; break;
        case 'P': m_bNoSegmentsOut = 1; break;
        case 'N': m_bNoPointsOut = 1; break;
        case 'E': m_bNoTrianglesOut = 1; break;
        case 'O': m_bNoHoles = 1; break;
        case 'X': m_bNoExact = 1; break;
        case 'o':
            // Only a 2 is taken here; in "o3" the order stays 1 and the 3 is skipped as an unknown
            // letter.
            if (pos < text.size() && text[pos] == '2') {
                m_nOrder = 2;
                ++pos;
            }
            break;
        case 'Y': ++m_nNoBisect; break;
        case 'S': m_nSteiner = read_count(text, pos); break;
        case 'i': m_bIncremental = 1; break;
        case 'F': m_bSweepline = 1; break;
        case 'l': m_bAlternateCuts = 0; break;
        case 's': m_bSplitSeg = 1; break;
        case 'C': m_bCheck = 1; break;
        case 'Q': m_bQuiet = 1; break;
        case 'V': ++m_nVerbose; break;
        default: break;
        }
    }

    m_nSteinerLeft = m_nSteiner;
    m_bUseShellEdges = (m_bPslg || m_bRefine || m_bQuality || m_bConvex) ? 1 : 0;
    // The angle is kept as its squared cosine: 20 degrees gives about 0.883, and 0 degrees gives
    // 1.
    const double cosine = std::cos(m_fMinAngle * std::numbers::pi / 180.0);
    m_fGoodAngle = cosine * cosine;
    if (m_bRefine) m_bRegionAttrib = 0;
    // Without p or r, a bare "a" loses its variable area here but leaves m_bQuality set.
    if (!m_bRefine && !m_bPslg) {
        m_bVarArea = 0;
        m_bRegionAttrib = 0;
    }
    if (m_bFixedArea && m_fMaxArea <= 0.0) {
        tri_message(3, "Error:  Maximum area must be greater than zero.\n");
        fail_run();
    }
}

}  // namespace tricore
