// The view frustum: planes from the loaded matrices and visibility tests.
#include <cmath>

#include <glport/get.h>

#include "spacekernel/camera.h"

namespace {

// Turns the projection and modelview matrices into six planes with their positive side inwards,
// and tests points, spheres and cubes against them. The ExtractFrustum without arguments reads
// both matrices from GL and hands them to the other, which fills the planes. The tests see the
// view as it was at the last extraction, so it has to be repeated after the camera changes.
double Distance(const double plane[4], double x, double y, double z) {
    return plane[0] * x + plane[1] * y + plane[2] * z + plane[3];
}

}  // namespace

int CYqFrustum::PointInFrustum(double x, double y, double z) const {
    for (const auto& plane : m_Frustum)
        if (Distance(plane, x, y, z) <= 0) return 0;
    return 1;
}

int CYqFrustum::SphereInFrustum(double x, double y, double z, double r) const {
    // Relies on unit normals. With r = 2 a centre at distance -1.9 still counts as inside, one at
    // -2 does not.
    for (const auto& plane : m_Frustum)
        if (Distance(plane, x, y, z) <= -r) return 0;
    return 1;
}

int CYqFrustum::CubeInFrustum(double x, double y, double z, double size) const {
    // size is half the edge. A cube is refused only when all eight corners lie behind one same
    // plane, so one just outside a frustum edge can still return 1.
    for (const auto& plane : m_Frustum) {
        bool anyInside = false;
        for (int i = 0; i < 8 && !anyInside; ++i)
            anyInside = Distance(plane, (i & 1) ? x + size : x - size, (i & 2) ? y + size : y - size,
                                 (i & 4) ? z + size : z - size) > 0;
        if (!anyInside) return 0;
    }
    return 1;
}

void C3dCamera::ExtractFrustum() {
    float projection[16], modelview[16];
    glport::GetFloatv(GL_PROJECTION_MATRIX, projection);
    glport::GetFloatv(GL_MODELVIEW_MATRIX, modelview);
    ExtractFrustum(modelview, projection);
}

void C3dCamera::ExtractFrustum(const float modelview[16], const float projection[16]) {
    float clip[16];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0;
            // In GL's column-major layout this is projection times modelview.
            for (int k = 0; k < 4; ++k) sum += modelview[i * 4 + k] * projection[k * 4 + j];
            clip[i * 4 + j] = sum;
        }
    // Column 3 plus or minus columns 0 (x), 1 (y), 2 (z), in the order
    // right, left, bottom, top, far, near.
    static constexpr int kColumn[6] = {0, 0, 1, 1, 2, 2};
    static constexpr int kSign[6] = {-1, 1, 1, -1, -1, 1};
    for (int p = 0; p < 6; ++p) {
        double* plane = m_Frustum.m_Frustum[p];
        // Inside the right plane means x < w, hence w - x > 0; the other planes follow the same
        // pattern.
        for (int r = 0; r < 4; ++r) plane[r] = double(clip[r * 4 + 3]) + kSign[p] * double(clip[r * 4 + kColumn[p]]);
        const double len = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
        if (len > 0)
            for (int r = 0; r < 4; ++r) plane[r] /= len;
    }
}
