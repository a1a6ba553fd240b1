#pragma once
// The full-window background behind a 3D scene: a four-corner colour
// gradient or a BMP picture, tiled and mirrored, drawn into the current
// OpenGL context.

#include <string>

#include "spacekernel_export.h"

struct SBACKGROUND_PARAMS {
    int nRows = 1;
    int nColumns = 1;
    float Colors[4][4] = {};  // lower left, lower right, upper right, upper left
    int nMirror = 3;
    std::string strPicture;
};

class SPACEKERNEL_EXPORT CGLBackGround {
public:
    // The picture's texture always has this name.
    static constexpr unsigned kTextureName = 10067;

    CGLBackGround() = default;
    // Copies own no texture: theirs is made again when first displayed.
    CGLBackGround(const CGLBackGround& other);
    CGLBackGround& operator=(const CGLBackGround& other);
    ~CGLBackGround();

    void SetParams(const SBACKGROUND_PARAMS* params);
    void GetParams(SBACKGROUND_PARAMS* params) const;
    void SetDepth(float depth) { m_fDepth = depth; }
    void Display();

    unsigned Texture() const { return m_nTexture; }

    // A texture side: twice the picture's side over the tile count, to a
    // power of two, clamped to 32 … 1024.
    static int TextureSide(int pictureSide, int tiles);

private:
    bool CreateTexture();
    void DeleteTexture();

    float m_fDepth = 2000.0f;
    int m_nRows = 1;
    int m_nColumns = 1;
    float m_Colors[4][4] = {{0, 0.3f, 0.6f, 1}, {0, 0.3f, 0.6f, 1}, {0.7f, 0.9f, 1.0f, 1}, {0.7f, 0.9f, 1.0f, 1}};
    int m_nMirror = 3;
    std::string m_strPicture;
    unsigned m_nTexture = 0;
};
