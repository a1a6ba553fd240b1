// Benchmark of the DXF painter on Mesa's software OpenGL (offscreen,
// 800 × 600, LP_NUM_THREADS=1; pin it to one core with taskset).
//
// The drawing: 10^6 short LINE entities, each from a point uniformly
// random over the window to one at most 8 pixels away along each axis
// (fixed seed), one pixel per drawing unit.
//  (a) Frame: CallList of the painter's list of the drawing against a plain
//      draw of the same 2·10^6 vertices as GL_LINES from a vertex buffer
//      in the same depth and line state, each followed by glFinish. Goal: at most 1.5 times (both rasterise
//      the same lines; the list holds its own copy of the vertices).
//  (b) Build: DrawDxf into a new list against compiling the painter's
//      prebuilt vertex array into a list. Goal: at most 2 times (the copy
//      into the list dominates; the painter adds one pass over the
//      entities).
//  (c) A 10 × 10 pixel GL_SELECT pick at the centre through the painter's
//      pick pass: advisory, printed only.
// Medians of alternating rounds; prints "goals met" or the goals missed
// and exits with 1.

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <calcframe/dxf.h>
#include <glport/offscreen.h>
#include <spacekernel/dxf_painter_gl.h>

#include "../common/alternating_rounds.h"
#include "../common/goal_report.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;
constexpr int kLines = 1000000;
constexpr int kRounds = 5;

std::unique_ptr<DXF> RandomLines() {
    auto dxf = std::make_unique<DXF>();
    dxf->New_MemDxf();
    std::mt19937 engine(20261219);
    std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight), step(-8, 8);
    dxf->SetCurEntityID(1);
    for (int i = 0; i < kLines; ++i) {
        auto line = std::make_unique<ACAD_LINE>();
        line->p1 = {x(engine), y(engine), 0};
        line->p2 = {line->p1.x + step(engine), line->p1.y + step(engine), 0};
        line->m_nColor = 1 + i % 7;
        dxf->Add(std::move(line));
    }
    return dxf;
}

void PixelProjection() {
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kWidth, 0, kHeight, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

}  // namespace

int main() {
    setenv("LP_NUM_THREADS", "1", 1);
    std::string error;
    auto context = glport::OffscreenContext::Create(kWidth, kHeight, error);
    if (!context) {
        std::printf("bench_dxfpainter: no offscreen OpenGL context: %s\n", error.c_str());
        return 1;
    }
    std::printf("bench_dxfpainter on %s, %d lines, %d rounds\n", context->Describe().c_str(), kLines, kRounds);
    PixelProjection();
    const std::unique_ptr<DXF> dxf = RandomLines();
    CDxfPainterGL painter;

    // (b) Build.
    GLuint painterList = 0, arrayList = glGenLists(1);
    auto buildPainter = [&] {
        if (painterList) glDeleteLists(painterList, 1);
        painterList = glGenLists(1);
        glNewList(painterList, GL_COMPILE);
        painter.DrawDxf(GL_RENDER, dxf.get());
        glEndList();
        glFinish();
    };
    buildPainter();
    const GLVertexC3V3Array prebuilt = painter.m_aLine;
    auto buildArray = [&] {
        glNewList(arrayList, GL_COMPILE);
        glInterleavedArrays(GL_C3F_V3F, 0, prebuilt.data());
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(prebuilt.size()));
        glEndList();
        glFinish();
    };
    const auto [buildPainterS, buildArrayS] = benchrounds::AlternatingPair(kRounds, buildPainter, buildArray);

    // (a) Frame.
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(prebuilt.size() * sizeof(GLVertexC3V3)), prebuilt.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    auto framePainter = [&] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glCallList(painterList);
        glFinish();
    };
    auto frameBuffer = [&] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The painter's state for thin lines: depth test, width 0.5.
        glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT);
        glEnable(GL_DEPTH_TEST);
        glLineWidth(0.5f);
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glInterleavedArrays(GL_C3F_V3F, 0, nullptr);
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(prebuilt.size()));
        // A bound buffer would turn later client-array pointers into offsets.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glPopClientAttrib();
        glPopAttrib();
        glFinish();
    };
    const auto [framePainterS, frameBufferS] = benchrounds::AlternatingPair(kRounds, framePainter, frameBuffer);

    // (c) Pick.
    std::vector<GLuint> hits(65535);
    GLint picked = 0;
    const double pickS = benchrounds::Median({benchrounds::TimeOnce([&] {
        GLint viewport[4] = {0, 0, kWidth, kHeight};
        glSelectBuffer(static_cast<GLsizei>(hits.size()), hits.data());
        glRenderMode(GL_SELECT);
        glInitNames();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPickMatrix(kWidth / 2.0, kHeight / 2.0, 10, 10, viewport);
        glOrtho(0, kWidth, 0, kHeight, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        painter.DrawDxf(GL_SELECT, dxf.get());
        picked = glRenderMode(GL_RENDER);
    })});
    PixelProjection();

    std::printf("(a) frame: painter list %.1f ms, vertex buffer %.1f ms, ratio %.2f\n", framePainterS * 1e3,
                frameBufferS * 1e3, framePainterS / frameBufferS);
    std::printf("(b) build: DrawDxf into a list %.1f ms, prebuilt array %.1f ms, ratio %.2f\n", buildPainterS * 1e3,
                buildArrayS * 1e3, buildPainterS / buildArrayS);
    std::printf("(c) 10 x 10 pick: %.1f ms, %d hits (advisory)\n", pickS * 1e3, picked);

    glDeleteBuffers(1, &buffer);
    glDeleteLists(painterList, 1);
    glDeleteLists(arrayList, 1);
    benchrounds::GoalReport report("bench_dxfpainter");
    report.AtMost("(a) frame ratio", framePainterS / frameBufferS, 1.5);
    report.AtMost("(b) build ratio", buildPainterS / buildArrayS, 2.0);
    return report.Finish();
}
