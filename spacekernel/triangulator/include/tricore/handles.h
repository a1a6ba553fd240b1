#pragma once
// Mesh records and the one-word references between them.
//
// Records live in memory pools as arrays of 8-byte words. A reference to a
// triangle side or a shell-edge direction is one word: the record address
// with the orientation in its low bits (records are 8-byte aligned). The two
// small value types below are the only places that encode and decode such
// words; the algorithms use their navigation operations.
//
// Triangle record: words 0-2 the neighbour across side k (encoded handle),
// words 3-5 the corners (corner k is the apex of orientation k), words 6-8
// (only when shell edges are kept) the shell edge bonded to side k; bit 1 of
// word 6 is the triangle's infected mark.
// Shell-edge record: words 0-1 the shell edges continuing it at endpoint 0
// and endpoint 1, words 2-3 the endpoints, words 4-5 the triangles on its two
// sides, then the int marker.

#include <cstdint>

namespace tricore {

using Word = std::uintptr_t;
// A point record: x, y, the attribute doubles, then the int marker (and,
// when segments are kept, one word with a triangle that has the point).
using Point = double*;

static_assert(sizeof(Word) == sizeof(double), "records are arrays of 8-byte words");

inline constexpr int kPlus1Mod3[3] = {1, 2, 0};
inline constexpr int kMinus1Mod3[3] = {2, 0, 1};

inline Word point_word(Point p) { return reinterpret_cast<Word>(p); }
inline Point word_point(Word w) { return reinterpret_cast<Point>(w); }

struct OrientedTri;

// One shell edge in one of its two directions. For orientation o the origin
// is endpoint word 2 + o and the destination word 3 - o; the triangle on the
// side of this direction is word 4 + o, and the shell edge that continues
// this one beyond its origin is word o.
struct OrientedShellEdge {
    Word* shell = nullptr;
    int orient = 0;

    static OrientedShellEdge decode(Word w) {
        // Bit 1 may carry a triangle's infected mark: mask both low bits.
        return {reinterpret_cast<Word*>(w & ~Word{3}), static_cast<int>(w & 1)};
    }
    Word encode() const { return reinterpret_cast<Word>(shell) | static_cast<Word>(orient); }

    OrientedShellEdge shell_reverse() const { return {shell, 1 - orient}; }
    Point shell_org() const { return word_point(shell[2 + orient]); }
    Point shell_dest() const { return word_point(shell[3 - orient]); }
    void set_shell_org(Point p) const { shell[2 + orient] = point_word(p); }
    void set_shell_dest(Point p) const { shell[3 - orient] = point_word(p); }

    OrientedShellEdge shell_link() const { return decode(shell[orient]); }
    // Joins two shell edges that start at the same point.
    void bond_shells(const OrientedShellEdge& other) const {
        shell[orient] = other.encode();
        other.shell[other.orient] = encode();
    }
    void clear_shell_link(Word* dummyShell) const { shell[orient] = reinterpret_cast<Word>(dummyShell); }

    inline OrientedTri shell_tri() const;
    int& marker() const { return *reinterpret_cast<int*>(shell + 6); }
    bool is_dead() const { return shell[2] == 0 && shell[3] == 0; }

    bool operator==(const OrientedShellEdge&) const = default;
};

// One side of a triangle: orientation k names the side opposite corner k,
// whose origin is corner kPlus1Mod3[k] and destination corner kMinus1Mod3[k].
struct OrientedTri {
    Word* tri = nullptr;
    int orient = 0;

    static OrientedTri decode(Word w) {
        return {reinterpret_cast<Word*>(w & ~Word{3}), static_cast<int>(w & 3)};
    }
    Word encode() const { return reinterpret_cast<Word>(tri) | static_cast<Word>(orient); }

    // The same side seen from the neighbouring triangle.
    OrientedTri sym() const { return decode(tri[orient]); }
    // Next and previous side counterclockwise in the same triangle.
    OrientedTri lnext() const { return {tri, kPlus1Mod3[orient]}; }
    OrientedTri lprev() const { return {tri, kMinus1Mod3[orient]}; }
    // Next side counterclockwise and clockwise about the origin.
    OrientedTri onext() const { return lprev().sym(); }
    OrientedTri oprev() const { return sym().lnext(); }
    // About the destination.
    OrientedTri dnext() const { return sym().lprev(); }
    OrientedTri dprev() const { return lnext().sym(); }
    // About the neighbour across this side.
    OrientedTri rnext() const { return sym().lnext().sym(); }
    OrientedTri rprev() const { return sym().lprev().sym(); }

    Point org() const { return word_point(tri[3 + kPlus1Mod3[orient]]); }
    Point dest() const { return word_point(tri[3 + kMinus1Mod3[orient]]); }
    Point apex() const { return word_point(tri[3 + orient]); }
    void set_org(Point p) const { tri[3 + kPlus1Mod3[orient]] = point_word(p); }
    void set_dest(Point p) const { tri[3 + kMinus1Mod3[orient]] = point_word(p); }
    void set_apex(Point p) const { tri[3 + orient] = point_word(p); }

    void bond(const OrientedTri& other) const {
        tri[orient] = other.encode();
        other.tri[other.orient] = encode();
    }
    // The side faces outer space.
    void dissolve(Word* outerSpace) const { tri[orient] = reinterpret_cast<Word>(outerSpace); }

    // Shell-edge slots exist only when the mesh keeps shell edges.
    OrientedShellEdge tri_shell() const { return OrientedShellEdge::decode(tri[6 + orient]); }
    void bond_tri_shell(const OrientedShellEdge& s) const {
        tri[6 + orient] = s.encode();
        s.shell[4 + s.orient] = encode();
    }
    void clear_tri_shell(Word* dummyShell) const { tri[6 + orient] = reinterpret_cast<Word>(dummyShell); }

    void infect() const { tri[6] |= Word{2}; }
    void uninfect() const { tri[6] &= ~Word{2}; }
    bool is_infected() const { return (tri[6] & Word{2}) != 0; }

    // A freed triangle has all three corners null.
    bool is_dead() const { return tri[3] == 0 && tri[4] == 0 && tri[5] == 0; }

    bool operator==(const OrientedTri&) const = default;
};

inline OrientedTri OrientedShellEdge::shell_tri() const { return OrientedTri::decode(shell[4 + orient]); }

}  // namespace tricore
