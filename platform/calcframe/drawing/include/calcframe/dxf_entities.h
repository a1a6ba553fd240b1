#pragma once
// Entities and table records of the in-memory drawing. Coordinates are
// floats in drawing units, angles in degrees counter-clockwise; texts are
// UTF-8 (symbol bytes as U+F700 + byte).

#include <memory>
#include <string>
#include <vector>

#include "calcframe/geo_types.h"

#include "calcframe_export.h"

// Entity kinds (ACAD_ENTITY::GetType).
enum : int {
    DXF_POINT = 0,
    DXF_LINE = 1,
    DXF_TEXT = 2,
    DXF_CIRCLE = 3,
    DXF_ARC = 4,
    DXF_POLYLINE = 5,
    DXF_SOLID = 6,
    DXF_3DFACE = 7,
    DXF_INSERT = 8,
    DXF_DIMENSION = 9,
    DXF_HATCH = 10,
};

inline constexpr int kColorByBlock = 0;
inline constexpr int kColorByLayer = 256;

class CALCFRAME_EXPORT ACAD_ENTITY {
public:
    virtual ~ACAD_ENTITY() = default;
    virtual int GetType() const = 0;
    virtual std::unique_ptr<ACAD_ENTITY> Clone() const = 0;

    int GetColor() const { return m_nColor; }
    // 0xRRGGBB of the entity's own colour index; -1 for BYLAYER/BYBLOCK.
    int GetColorNew() const;
    const std::string& GetLType() const { return m_strLType; }
    const std::string& GetLayer() const { return m_strLayer; }
    // The entity ID current when it was drawn; pickable when > 0.
    int GetGJIndex() const { return m_nGJIndex; }

    std::string m_strLayer = "0";
    int m_nColor = kColorByLayer;  // 0 BYBLOCK, 1..255, 256 BYLAYER
    std::string m_strLType = "BYLAYER";
    int m_nGJIndex = 0;
    bool m_bHighlight = false;
    // Extents, kept by the drawing when the entity is added or changed
    // (none for an entity without geometry).
    bool m_bHasExtents = false;
    CFPoint m_min;
    CFPoint m_max;
};

template <class Derived, int Kind>
class AcadEntityOf : public ACAD_ENTITY {
public:
    static constexpr int kType = Kind;
    int GetType() const override { return Kind; }
    std::unique_ptr<ACAD_ENTITY> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

class ACAD_POINT : public AcadEntityOf<ACAD_POINT, DXF_POINT> {
public:
    CFPoint pt;
};

class ACAD_LINE : public AcadEntityOf<ACAD_LINE, DXF_LINE> {
public:
    CFPoint p1, p2;
};

// A single-line text, anchored at the left end of its base line.
class ACAD_TEXT : public AcadEntityOf<ACAD_TEXT, DXF_TEXT> {
public:
    CFPoint pt;
    float height = 1.0f;
    float angle = 0.0f;
    float widthFactor = 1.0f;
    std::string style = "STANDARD";
    std::string text;
};

class ACAD_CIRCLE : public AcadEntityOf<ACAD_CIRCLE, DXF_CIRCLE> {
public:
    CFPoint center;
    float radius = 0.0f;
};

class ACAD_ARC : public AcadEntityOf<ACAD_ARC, DXF_ARC> {
public:
    CFPoint center;
    float radius = 0.0f;
    float startAngle = 0.0f;  // counter-clockwise from start to end
    float endAngle = 0.0f;
};

struct DxfVertex {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float bulge = 0.0f;  // tan(sweep / 4) of the arc to the next vertex
    float startWidth = 0.0f;
    float endWidth = 0.0f;
};

class ACAD_POLYLINE : public AcadEntityOf<ACAD_POLYLINE, DXF_POLYLINE> {
public:
    static constexpr int kClosed = 1;
    static constexpr int k3D = 8;
    int flags = 0;
    std::vector<DxfVertex> vertices;
    bool IsClosed() const { return (flags & kClosed) != 0; }
};

// Four corners; a triangle repeats its third corner. SOLID corners go
// 0, 1, 3, 2 around the outline, as in the file format.
class ACAD_SOLID : public AcadEntityOf<ACAD_SOLID, DXF_SOLID> {
public:
    CFPoint pts[4];
};

class ACAD_3DFACE : public AcadEntityOf<ACAD_3DFACE, DXF_3DFACE> {
public:
    CFPoint pts[4];
};

class ACAD_INSERT : public AcadEntityOf<ACAD_INSERT, DXF_INSERT> {
public:
    std::string block;
    CFPoint pt;
    float sx = 1.0f, sy = 1.0f, sz = 1.0f;
    float angle = 0.0f;
};

// A dimension: its definition points and the anonymous block (*D…) that
// holds its lines, arrows and text in drawing coordinates.
class ACAD_DIMENSION : public AcadEntityOf<ACAD_DIMENSION, DXF_DIMENSION> {
public:
    static constexpr int kRotated = 0;
    static constexpr int kAligned = 1;
    static constexpr int kAngular = 2;
    int dimType = kRotated;
    std::string block;
    std::string dimStyle = "STANDARD";
    std::string text;  // "" → the measured value
    CFPoint defPoint;  // on the dimension line (angular: the arc point)
    CFPoint textPoint;
    CFPoint ext1, ext2;  // measured points (angular: line ends)
    CFPoint vertex;      // angular: the centre
    float angle = 0.0f;  // rotated: direction of the dimension line
    // Sizes the block is built with.
    float arrowSize = 1.0f;
    float textHeight = 1.0f;
    float extBeyond = 0.0f;
    float extGap = 0.0f;
    float textGap = 0.0f;
    bool tick = false;
    std::string textStyle = "STANDARD";
};

// A filled or line-hatched area. Loops are closed; the first is the outer
// boundary, the others are holes (even-odd).
class ACAD_HATCH : public AcadEntityOf<ACAD_HATCH, DXF_HATCH> {
public:
    std::string pattern = "SOLID";
    bool solid = true;
    float patternAngle = 0.0f;
    float patternScale = 1.0f;
    std::vector<std::vector<DxfVertex>> loops;
};

struct DXF_LAYER {
    std::string name;
    int color = 7;
    std::string ltype = "CONTINUOUS";
};

// A line type: dashes > 0 drawn, < 0 gaps, 0 dots; cycle = sum of |dash|.
struct DXF_LTYPE {
    std::string name;
    std::string description;
    std::vector<float> dashes;
    float cycle = 0.0f;
};

struct DXF_STYLE {
    std::string name;
    std::string font = "txt";  // shape font file (TrueType: the font name)
    std::string bigFont;
    float height = 0.0f;        // 0: the text's own height
    float widthFactor = 1.0f;
    bool trueType = false;
};

struct DXF_DIMSTYLE {
    std::string name;
    float scale = 1.0f;       // DIMSCALE
    float arrowSize = 2.5f;   // DIMASZ
    float extOffset = 0.625f; // DIMEXO
    float lineIncrement = 3.75f;  // DIMDLI
    float extBeyond = 1.25f;  // DIMEXE
    float lineExtend = 0.0f;  // DIMDLE
    float textHeight = 2.5f;  // DIMTXT
    float tickSize = 0.0f;    // DIMTSZ (0: arrows)
    float textGap = 0.625f;   // DIMGAP
    float lengthFactor = 1.0f;  // DIMLFAC
    int lineColor = 0;        // DIMCLRD
    int extColor = 0;         // DIMCLRE
    int textColor = 0;        // DIMCLRT
    int textAbove = 1;        // DIMTAD
    std::string textStyle = "STANDARD";
    int decimals = 0;
};

struct DXF_BLOCK {
    std::string name;
    CFPoint base;
    int flags = 0;  // 1 anonymous
    std::vector<std::unique_ptr<ACAD_ENTITY>> entities;
};
