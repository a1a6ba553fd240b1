#pragma once
// The 3D drawing: lines, polylines, circles, texts and faces in space with
// a current colour, line type and style. 2D renderers draw its xy
// projection.

#include <memory>
#include <string>
#include <vector>

#include "calcframe/dxf.h"

#include "calcframe_export.h"

class CALCFRAME_EXPORT CDXF_3D : public DXF {
public:
    CDXF_3D();
    ~CDXF_3D() override;

    void Push_ENV();
    // 1, or 0 (nothing changes) when nothing was pushed.
    int Pop_ENV();
    int SetCurColor(int color);               // 0..256
    int SetCurColor(const std::string& color);  // digits, "BYLAYER", "BYBLOCK"
    int GetCurColor() const { return m_nCurColor; }
    void SetCurLType(const std::string& name) { m_strCurLType = name; }
    const std::string& GetCurLType() const { return m_strCurLType; }
    void SetCurStyle(const std::string& name) { m_strCurStyle = name; }
    const std::string& GetCurStyle() const { return m_strCurStyle; }

    // Saved by Push_ENV with the colour, line type and style.
    float m_fTextH = 3.5f;     // text height
    float m_fSize = 1.0f;      // size value (marks and arrows)
    float m_fScale = 1.0f;     // diagram scale
    float m_fSetting = 0.0f;   // free float setting of the caller

    // w ≠ 1 (and > 0): a 3D polyline of that width.
    int Draw_Line(float x1, float y1, float z1, float x2, float y2, float z2, float w = 1.0f);
    int Draw_Pline(float x1, float y1, float z1, float x2, float y2, float z2, float w1, float w2,
                   float factor = 1.0f);
    // A circle in the plane z.
    int Draw_Circle(float x, float y, float z, float r, float w = 1.0f);
    int Draw_Text(float x, float y, float z, float h, float angle, const std::string& text);
    // Four corners; a triangle repeats its third.
    int Draw_3DFace(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                    float z3, float x4, float y4, float z4);

private:
    struct Env {
        int color;
        std::string ltype, style;
        float textH, size, scale, setting;
    };
    template <class T>
    T* AddStyled(std::unique_ptr<T> e);

    int m_nCurColor = kColorByLayer;
    std::string m_strCurLType = "BYLAYER";
    std::string m_strCurStyle = "STANDARD";
    std::vector<Env> m_aEnvStack;
};

// A 3D drawing with the text style "HZ" current and the default line types.
CALCFRAME_EXPORT std::unique_ptr<CDXF_3D> NewMem3DDxf();
