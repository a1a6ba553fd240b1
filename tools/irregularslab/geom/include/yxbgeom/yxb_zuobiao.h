#pragma once
// CYxbZuoBiao: a region described by a start point and two number lists,
// relative steps (dx, dy) or polar steps (edge lengths, and angles in
// degrees: the first edge's direction, then the interior angles).

#include <string>

#include <calcframe/geo_types.h>

namespace calcframe {
class TextFile;
}
class CYxbQuYu;

class CYxbZuoBiao {
public:
    enum : int { kRelative = 0, kPolar = 1 };

    int m_nMode = kRelative;
    int m_nPrevMode = kRelative;  // the mode the texts were last written in
    CFPoint m_ptStart;
    std::string m_strText1;       // dx, or edge lengths
    std::string m_strText2;       // dy, or angles in degrees

    CYxbZuoBiao() = default;
    CYxbZuoBiao(const CYxbZuoBiao& other) { *this = other; }
    CYxbZuoBiao& operator=(const CYxbZuoBiao& other);

    void SetDefault();
    int LoadData(calcframe::TextFile* file);
    int SaveData(calcframe::TextFile* file) const;
    // 1 when both texts may be used; else 0 with the message.
    int CheckText(std::string& message) const;
    // Rebuilds the region's corners from the texts; 0 (region unchanged)
    // when fewer than two corners result.
    int BuildQuYu(CYxbQuYu& region) const;
    // Rewrites start point and texts from the region's corners; 0 (nothing
    // changed) for fewer than two edges.
    int FromQuYu(const CYxbQuYu& region);
    // Converts the texts to the other mode; texts that cannot be built give
    // the default triangle's. 0 for a mode other than 0 and 1.
    int SetMode(int mode);
};
