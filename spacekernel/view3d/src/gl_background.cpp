/*
 * Fills the view with a grid of background tiles, each with either the picture's texture bound or
 * a blend of four corner colours. Settings come in through SetParams or assignment, which only
 * store them and drop the old texture. Display builds the texture on first use when a picture is
 * named, so it needs a current OpenGL context, and the result is kept until the settings change.
 * The tiles are drawn in a unit square with its own projection, independent of the camera, and the
 * matrices are put back afterwards.
 */
#include "spacekernel/gl_background.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glport/immediate.h>
#include <glport/matrix.h>
#include <glport/scale_image.h>
#include <glport/state.h>
#include <glport/texture.h>

#include "bmp_reader.h"
#include "view_math.h"

namespace {

// Texture coordinates (lower left, lower right, upper right, upper left) by
// [horizontal mirror][vertical mirror].
constexpr double kTexCoords[2][2][4][2] = {
    {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 1}, {1, 1}, {1, 0}, {0, 0}}},
    {{{1, 0}, {0, 0}, {0, 1}, {1, 1}}, {{1, 1}, {0, 1}, {0, 0}, {1, 0}}},
};
// Corner colours of the same corners by [horizontal][vertical].
constexpr int kCornerColours[2][2][4] = {{{0, 1, 2, 3}, {3, 2, 1, 0}}, {{1, 0, 3, 2}, {2, 3, 0, 1}}};

}  // namespace

// The assignment first deletes a texture that is held, so this relies on m_nTexture starting at
// zero.
CGLBackGround::CGLBackGround(const CGLBackGround& other) { *this = other; }

CGLBackGround& CGLBackGround::operator=(const CGLBackGround& other) {
    // Without this test, assigning an object to itself would drop its texture.
    if (this == &other) return *this;
    DeleteTexture();
    m_fDepth = other.m_fDepth;
    m_nRows = other.m_nRows;
    m_nColumns = other.m_nColumns;
    std::copy(&other.m_Colors[0][0], &other.m_Colors[0][0] + 16, &m_Colors[0][0]);
    m_nMirror = other.m_nMirror;
    // The texture name is not copied, since two owners would delete the same texture. The target
    // builds its own from the picture path when it is next displayed.
    m_strPicture = other.m_strPicture;
    return *this;
}

CGLBackGround::~CGLBackGround() { DeleteTexture(); }

void CGLBackGround::DeleteTexture() {
    // Zero means that no texture is held, so repeated calls do nothing and make no OpenGL call.
    if (m_nTexture == 0) return;
    glport::DeleteTextures(1, &m_nTexture);
    m_nTexture = 0;
}

void CGLBackGround::SetParams(const SBACKGROUND_PARAMS* params) {
    if (!params) return;
    // The picture or the tile counts may change, and both determine the texture, so it is built
    // again at the next Display. The depth is not among these parameters and stays as it is.
    DeleteTexture();
    m_nRows = params->nRows;
    m_nColumns = params->nColumns;
    std::copy(&params->Colors[0][0], &params->Colors[0][0] + 16, &m_Colors[0][0]);
    m_nMirror = params->nMirror;
    m_strPicture = params->strPicture;
}

void CGLBackGround::GetParams(SBACKGROUND_PARAMS* params) const {
    if (!params) return;
    params->nRows = m_nRows;
    params->nColumns = m_nColumns;
    std::copy(&m_Colors[0][0], &m_Colors[0][0] + 16, &params->Colors[0][0]);
    params->nMirror = m_nMirror;
    params->strPicture = m_strPicture;
}

int CGLBackGround::TextureSide(int pictureSide, int tiles) {
    // This is twice the picture side divided by the number of tiles, kept within 32 to 1024. A
    // side of 512 over 4 tiles gives 256, 1024 over 1 tile is cut from 2048 to 1024, and 64 over 8
    // tiles is raised from 16 to 32.
    const double side = std::floor(std::pow(2.0, std::log2(double(pictureSide)) + 1 - std::log2(double(tiles))));
    return int(std::clamp(side, 32.0, 1024.0));
}

bool CGLBackGround::CreateTexture() {
    DeleteTexture();
    if (m_strPicture.empty()) return false;
    // The name is taken before the file is read, so a picture that fails
    // leaves the tiles drawn with an empty texture bound.
    m_nTexture = kTextureName;
    int width = 0, height = 0;
    const auto pixels = view3d::LoadFromBmp(m_strPicture.c_str(), &width, &height);
    if (!pixels) return false;
    // Counts below 1 are raised to 1, because TextureSide takes their logarithm.
    const int tw = TextureSide(width, std::max(m_nColumns, 1));
    const int th = TextureSide(height, std::max(m_nRows, 1));
    std::vector<unsigned char> scaled(std::size_t(tw) * std::size_t(th) * 3);
    glport::ScaleImage(GL_RGB, width, height, GL_UNSIGNED_BYTE, pixels.get(), tw, th, GL_UNSIGNED_BYTE,
                       scaled.data());
    glport::BindTexture(GL_TEXTURE_2D, m_nTexture);
    glport::TexImage2D(GL_TEXTURE_2D, 0, 3, tw, th, 0, GL_RGB, GL_UNSIGNED_BYTE, scaled.data());
    return true;
}

void CGLBackGround::Display() {
    if (m_nTexture == 0 && !m_strPicture.empty()) CreateTexture();
    const bool picture = m_nTexture != 0;
    if (!picture && !m_strPicture.empty()) return;

    double ortho[16];
    view3d::OrthoMatrix(0, 1, 1, 0, 0, -(double(m_fDepth) + 1), ortho);
    glport::MatrixMode(GL_MODELVIEW);
    glport::PushMatrix();
    glport::LoadIdentity();
    glport::MatrixMode(GL_PROJECTION);
    glport::PushMatrix();
    glport::LoadMatrixd(ortho);
    glport::PushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_POLYGON_BIT);
    // The y axis is flipped here, which reverses the winding of the quads, so culling could remove
    // them.
    glport::Disable(GL_CULL_FACE);
    glport::Disable(GL_BLEND);
    glport::Disable(GL_LIGHTING);

    // Mirror value 1 flips every second column, 2 every second row and 3 both, so neighbouring
    // tiles meet with matching edges.
    const bool mirrorColumns = m_nMirror == 1 || m_nMirror == 3;
    const bool mirrorRows = m_nMirror == 2 || m_nMirror == 3;
    bool h = false;
    for (int i = 0; i < m_nColumns; ++i) {
        // The row flip starts afresh in each column. With a picture it starts flipped: the lower
        // corners take texture coordinate 1 and the upper ones 0, which puts the first stored row
        // at the top.
        bool v = picture;
        for (int j = 0; j < m_nRows; ++j) {
            const double x0 = double(i) / m_nColumns, x1 = double(i + 1) / m_nColumns;
            const double y0 = double(j) / m_nRows, y1 = double(j + 1) / m_nRows;
            // The corners follow the order of the two tables, lower left first. As y grows
            // downwards here, the lower edge is y1.
            const double corners[4][2] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
            if (picture) {
                glport::BindTexture(GL_TEXTURE_2D, m_nTexture);
                glport::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
                glport::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
                glport::TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
            } else {
                glport::Enable(GL_BLEND);
                glport::Disable(GL_TEXTURE_2D);
            }
            glport::Begin(GL_QUADS);
            for (int c = 0; c < 4; ++c) {
                if (picture) {
                    glport::TexCoord2d(kTexCoords[h][v][c][0], kTexCoords[h][v][c][1]);
                } else {
                    // The colours are interpolated across the quad. Flipping h swaps left and
                    // right: corner order 0, 1, 2, 3 becomes 1, 0, 3, 2, so two mirrored tiles
                    // share their colours along the seam.
                    const float* colour = m_Colors[kCornerColours[h][v][c]];
                    const float rgba[4] = {colour[0], colour[1], colour[2], 1.0f};
                    glport::Color4fv(rgba);
                }
                glport::Vertex3d(corners[c][0], corners[c][1], m_fDepth);
            }
            glport::End();
            if (mirrorRows) v = !v;
        }
        if (mirrorColumns) h = !h;
    }

    // The current matrix mode is still projection, so the first PopMatrix restores that stack and
    // the second one the modelview. The method leaves GL_MODELVIEW as the mode, whatever it was on
    // entry.
    glport::PopAttrib();
    glport::PopMatrix();
    glport::MatrixMode(GL_MODELVIEW);
    glport::PopMatrix();
}
