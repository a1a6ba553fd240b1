// The painter on a software OpenGL: filled areas measured in pixels at one
// pixel per drawing unit, colours probed, the attribute stack and a pick.

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <GL/glu.h>

#include "offscreen_or_skip.h"

#include "painter_fixture.h"

namespace {

using namespace painter_test;

constexpr int kWidth = 240, kHeight = 80;

// Makes one drawing unit equal one pixel with the origin at the lower left, so areas in drawing
// units compare directly with pixel counts. Leaves the modelview matrix current and reset, ready
// for the painter.
void PixelProjection() {
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kWidth, 0, kHeight, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Rows run bottom up, as glReadPixels delivers them: pixel (180, 30) starts at byte (30 · 240 +
// 180) · 3 = 22140. Coordinates are not checked against the frame.
struct Frame {
    std::vector<unsigned char> rgb;
    const unsigned char* At(int x, int y) const { return &rgb[static_cast<std::size_t>(y * kWidth + x) * 3]; }
    // The clear value 0.5 becomes 127.5 of 255 and is expected as 128. The match is exact, so an
    // entity drawn in this same grey would go uncounted.
    bool Background(int x, int y) const {
        const unsigned char* p = At(x, y);
        return p[0] == 128 && p[1] == 128 && p[2] == 128;
    }
    // Pixels drawn inside [x0, x1) × [y0, y1).
    int Drawn(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += !Background(x, y);
        return n;
    }
};

Frame Read() {
    Frame f;
    f.rgb.resize(std::size_t(kWidth) * kHeight * 3);
    // With the default alignment of 4, rows may be padded. 240 · 3 = 720 bytes needs no padding,
    // but another kWidth could, and At() assumes tight rows.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, f.rgb.data());
    return f;
}

void SaveScreenshot(const Frame& f) {
    const std::filesystem::path dir = QB_SCREENSHOT_DIR;
    std::filesystem::create_directories(dir);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Cairo's first row is the top one and GL's is the bottom one, so output row 0 reads
            // frame row 79.
            const unsigned char* p = f.At(x, kHeight - 1 - y);
            auto* out = reinterpret_cast<std::uint32_t*>(data + y * stride) + x;
            *out = (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
        }
    // Cairo has to be told that its pixels were changed directly before it uses the surface again.
    cairo_surface_mark_dirty(s);
    cairo_surface_write_to_png(s, (dir / "view3d-painter.png").c_str());
    cairo_surface_destroy(s);
}

// Face-style 3DFACE 10..50, SOLID 60..100 (triangle 1-2-3), a hatch 110..150
// with a hole 120..140, a red line on the red background at y = 30 and a
// highlighted green line at y = 60.
std::unique_ptr<DXF> Fixture(ACAD_LINE*& onBackground) {
    auto dxf = NewDrawing();
    auto* face = Add<ACAD_3DFACE>(*dxf, 3);
    face->pts[0] = {10, 10, 0};
    face->pts[1] = {50, 10, 0};
    face->pts[2] = {50, 50, 0};
    face->pts[3] = {10, 50, 0};
    auto* solid = Add<ACAD_SOLID>(*dxf, 5);
    solid->pts[0] = {60, 10, 0};
    solid->pts[1] = {100, 10, 0};
    solid->pts[2] = {60, 50, 0};
    // The fourth point would complete a 40 × 40 square, yet the test expects only the triangle of
    // the first three: 40 · 40 / 2 = 800.
    solid->pts[3] = {100, 50, 0};
    auto* hatch = Add<ACAD_HATCH>(*dxf, 2);
    hatch->pattern = "ANSI31";  // filled solid all the same
    hatch->solid = false;
    // The area is 40 · 40 for the outer loop less 20 · 20 for the hole, 1200 pixels. Filling the
    // hole as well would give 1600.
    hatch->loops = {{{110, 10}, {150, 10}, {150, 50}, {110, 50}}, {{120, 20}, {140, 20}, {140, 40}, {120, 40}}};
    dxf->SetCurEntityID(3);
    // The half unit puts the line through the centres of pixel row 30; at y = 30 it would run
    // along the border of two rows, and the probe could miss it.
    onBackground = AddLine(*dxf, {160, 30.5f, 0}, {200, 30.5f, 0}, 1);
    AddLine(*dxf, {160, 60.5f, 0}, {200, 60.5f, 0}, 3)->m_bHighlight = true;
    return dxf;
}

TEST(DxfPainterOffscreenTest, AreasColoursStackAndPick) {
    QB_OFFSCREEN_CONTEXT_OR_SKIP(context, kWidth, kHeight);
    OptionScope options;
    G_cPainterGLOption.m_n3DFaceStyle = 1;
    ACAD_LINE* onBackground = nullptr;
    auto dxf = Fixture(onBackground);
    // Both drawing paths have to pass the same pixel checks, so a difference between the vertex
    // arrays and immediate calls shows up here.
    for (int batch : {0, 1}) {
        SCOPED_TRACE(batch ? "batched" : "immediate");
        CDxfPainterGL painter;
        painter.m_nBatch = batch;
        PixelProjection();
        glClearColor(0.5f, 0.5f, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ASSERT_EQ(painter.DrawDxf(GL_RENDER, dxf.get()), 1);
        const Frame f = Read();
        EXPECT_NEAR(f.Drawn(0, 0, 55, kHeight), 1600, 2 * 41);   // the quad, within a boundary row
        EXPECT_NEAR(f.Drawn(55, 0, 105, kHeight), 800, 2 * 41);  // half of the SOLID
        EXPECT_NEAR(f.Drawn(105, 0, 155, kHeight), 1200, 4 * 41);
        // The contrast colour follows the painter's own background setting, which is red, and not
        // the grey the frame was cleared to. A red line therefore turns black here too.
        const unsigned char* black = f.At(180, 30);
        EXPECT_EQ(std::vector<int>(black, black + 3), (std::vector<int>{0, 0, 0}));
        const unsigned char* red = f.At(180, 60);
        EXPECT_EQ(std::vector<int>(red, red + 3), (std::vector<int>{255, 0, 0}));
        if (batch == 0) SaveScreenshot(f);
    }

    // Entities left out for a missing line type, style or block leave the
    // attribute stack as it was.
    OptionScope more;
    // Line types and text are switched on so that the drawing reaches the lookups that fail.
    G_cPainterGLOption.m_nShowLineType = 1;
    G_cPainterGLOption.m_nShowText = 1;
    G_cPainterGLOption.m_nTextStyle = 2;
    auto broken = NewDrawing();
    AddLine(*broken, {0, 0, 0}, {1, 0, 0})->m_strLType = "NOSUCH";
    Add<ACAD_TEXT>(*broken)->style = "NOSUCH";
    Add<ACAD_INSERT>(*broken)->block = "NOSUCH";
    CDxfPainterGL painter;
    painter.m_nBatch = 0;
    // The two start values differ, so queries that wrote nothing could not pass as equal depths.
    GLint before = -1, after = -2;
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &before);
    painter.DrawDxf(GL_RENDER, broken.get());
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &after);
    EXPECT_EQ(before, after);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // A 10 × 10 pick around the line's middle hits it, named by the table.
    GLuint buffer[64] = {};
    GLint viewport[4] = {0, 0, kWidth, kHeight};
    // The order is fixed by OpenGL: the buffer must be set before entering selection mode, and
    // glInitNames has no effect outside it.
    glSelectBuffer(64, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The pick matrix must be multiplied in before the projection. It narrows the view to x
    // 175..185 and y 25..35, which the red line at 30.5 crosses and the one at 60.5 does not.
    gluPickMatrix(180, 30, 10, 10, viewport);
    glOrtho(0, kWidth, 0, kHeight, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    painter.DrawDxf(GL_SELECT, dxf.get());
    ASSERT_EQ(glRenderMode(GL_RENDER), 1);
    // A hit record holds the name count, the least and greatest depth, then the names, so with one
    // name that name is at index 3.
    ASSERT_EQ(buffer[0], 1u);
    EXPECT_EQ(painter.PickedEntity(buffer[3]), onBackground);
}

}  // namespace
