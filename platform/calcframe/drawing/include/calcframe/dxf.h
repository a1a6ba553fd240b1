#pragma once
// The in-memory drawing: tables (layers, line types, text styles, dimension
// styles, blocks) and entities, with extents, merging of other drawings and
// R12 DXF files.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calcframe/dxf_entities.h"
#include "calcframe/geo_types.h"

#include "calcframe_export.h"

// Deepest nesting of block inserts that is followed; deeper or cyclic
// inserts are left out of extents, rendering, writing and merging.
inline constexpr int kMaxBlockNesting = 32;

class CALCFRAME_EXPORT DXF {
public:
    DXF();
    virtual ~DXF();
    DXF(const DXF&) = delete;
    DXF& operator=(const DXF&) = delete;

    // A deep copy of the other drawing's tables, entities and state.
    void CopyFrom(const DXF& other);

    // Empties the drawing and sets up layer "0" and the line types
    // "CONTINUOUS" and "BYLAYER"; 1.
    int New_MemDxf();
    // Same as New_MemDxf.
    void Clear();
    // Removes entities and blocks, keeps the tables.
    void ClearAllEntity();

    // Adds the layers, line types, text styles and blocks that entities
    // name but the tables lack; 1.
    int Write_Tables();
    // "CONTINUOUS", "DASHED", "DASHDOT", "DOT"; 1.
    int Add_Default_LineType();
    // n dashes of one cycle of length `cycle`, each multiplied by scale.
    // 1, or 0 for an empty name or n < 0 or a null dash list with n > 0.
    int Add_LType(const std::string& name, const std::string& desc, int n, float cycle,
                  const float* dashes, float scale = 1.0f);
    // The line type `name` from a .lin text file; when the file is missing,
    // the built-in standard types. 1 when found, else 0.
    int Add_LType(const std::string& patFile, const std::string& name);
    // Adds or replaces a text style; 1.
    int Add_STyle(const std::string& name, const std::string& font, const std::string& bigFont,
                  float height, float widthFactor);
    int Add_TrueType_STyle(const std::string& name, const std::string& fontName, float height,
                           float widthFactor);
    // Adds or replaces a layer (colour 1..255; others give 7); 1.
    int Add_Layer(const std::string& name, int color, const std::string& ltype);
    // Adds or replaces a dimension style; 1.
    int Add_DimStyle(const DXF_DIMSTYLE& style);

    // Table look-ups by name (case-insensitive); null when missing.
    const DXF_STYLE* GetStyle(std::string_view name) const;
    const DXF_LAYER* GetLayer(std::string_view name) const;
    const DXF_LTYPE* GetLTypeDef(std::string_view name) const;
    const DXF_DIMSTYLE* GetDimStyle(std::string_view name) const;
    DXF_DIMSTYLE* GetDimStyle(std::string_view name);
    const DXF_BLOCK* GetBlock(std::string_view name) const;
    DXF_BLOCK* GetBlock(std::string_view name);
    // A new block (replacing one of that name); the drawing owns it.
    DXF_BLOCK* AddBlock(const std::string& name, CFPoint base = {}, int flags = 0);
    // A name "<prefix><n>" no block has yet (prefix "*D", "*U", ...).
    std::string NewAnonymousBlockName(std::string_view prefix);

    // Entities added from now on carry this ID (pickable when > 0).
    void SetCurEntityID(int id) { m_nCurEntityID = id; }
    int GetCurEntityID() const { return m_nCurEntityID; }

    // Appends an entity: stamps the current ID, computes its extents and
    // returns it (owned by the drawing).
    ACAD_ENTITY* AddEntity(std::unique_ptr<ACAD_ENTITY> entity);
    template <class T>
    T* Add(std::unique_ptr<T> entity) {
        return static_cast<T*>(AddEntity(std::move(entity)));
    }
    // Recomputes one entity's extents after it was changed.
    void UpdateExtents(ACAD_ENTITY& entity) const;
    int GetEntityCount() const { return static_cast<int>(m_aEntity.size()); }
    ACAD_ENTITY* GetEntity(int i) { return m_aEntity[static_cast<std::size_t>(i)].get(); }
    const ACAD_ENTITY* GetEntity(int i) const { return m_aEntity[static_cast<std::size_t>(i)].get(); }

    // Raw writes with explicit layer, colour ("1".."255", "BYLAYER",
    // "BYBLOCK") and line type; 1.
    int Write_Line(float x1, float y1, float z1, float x2, float y2, float z2, float width,
                   const std::string& layer, const std::string& color, const std::string& ltype);
    int Write_Pline(float x1, float y1, float z1, float x2, float y2, float z2, float w1,
                    float w2, float factor, const std::string& layer, const std::string& color,
                    const std::string& ltype);
    int Write_3DFace(const float xyz[12], const std::string& layer, const std::string& color,
                     const std::string& ltype);
    int Write_Solid(const float xyz[12], const std::string& layer, const std::string& color,
                    const std::string& ltype);
    int Write_Text(float x, float y, float z, float height, float angle, const std::string& text,
                   const std::string& style, const std::string& layer, const std::string& color,
                   const std::string& ltype);

    // Width of the text at height h and width factor wf in the style (null
    // or unknown: the shape fonts). wf < 0 counts as |wf|; wf = 0 takes the
    // style's factor.
    float GetTextWidth(std::string_view text, float h, float wf, const char* style) const;

    // Extents of all entities (x1 left, y1 bottom, x2 right, y2 top); all 0
    // for an empty drawing.
    CFRect GetFRect() const;
    CFPoint Get_Min_Point() const;
    CFPoint Get_Max_Point() const;

    // Copies the entities of src into this drawing scaled by (sx, sy),
    // turned by angleDeg about the origin, then moved by (x, y). Inserts are
    // resolved into their entities; dimensions keep their blocks. With
    // |sx| ≠ |sy| arcs and circles become polylines. 1, or 0 for null src.
    int InsertDxf(const DXF* src, float x, float y);
    int InsertDxf(const DXF* src, float x, float y, float angleDeg);
    int InsertDxf(const DXF* src, float x, float y, float angleDeg, float scale);
    int InsertDxf(const DXF* src, float x, float y, float angleDeg, float sx, float sy);
    // p' = origin + λ·(s ⊙ p); λ row-major with the local axes as columns.
    // Null origin, λ or scale mean zero, identity and 1.
    int InsertDxf(const DXF* src, const float origin[3], const float lambda[9],
                  const float* scale);

    // Builds (or rebuilds) the block of a dimension from its points and
    // sizes; 1.
    int SetVirtDimInsert(ACAD_DIMENSION& dim);

    // ASCII R12 DXF in GBK. 1 written, 0 failed.
    int Write_MemDxf_To_File(const std::string& path, int flag = 1) const;
    // The file's bytes (the same as Write_MemDxf_To_File writes).
    std::string WriteDxfBytes() const;
    // Replaces the drawing by the file's content; 1 read, 0 failed (also for
    // binary DXF). The drawing is empty after a failure.
    int Read_FileDxf_To_Mem(const std::string& path);
    int Open_MemDxf(const std::string& path) { return Read_FileDxf_To_Mem(path); }
    // The reader on bytes.
    int ReadDxfBytes(std::string_view bytes);
    // Entities of kinds the reader does not know, skipped in the last read.
    int GetSkippedEntityCount() const { return m_nSkipped; }

    std::vector<DXF_LAYER> m_aLayer;
    std::vector<DXF_LTYPE> m_aLType;
    std::vector<DXF_STYLE> m_aStyle;
    std::vector<DXF_DIMSTYLE> m_aDimStyle;
    std::vector<std::unique_ptr<DXF_BLOCK>> m_aBlock;
    std::vector<std::unique_ptr<ACAD_ENTITY>> m_aEntity;

protected:
    int m_nCurEntityID = 0;
    int m_nSkipped = 0;
};

// A colour text ("7", "BYLAYER", "BYBLOCK", any case) as its index; -1
// when the text is none of them or the number is outside 0..256.
CALCFRAME_EXPORT int ParseColorText(std::string_view text);
// Case-insensitive name equality (ASCII letters).
CALCFRAME_EXPORT bool SameName(std::string_view a, std::string_view b);
