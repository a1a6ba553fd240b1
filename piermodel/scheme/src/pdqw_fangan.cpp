// The design scheme: its data, 3D extent and file name.

#include "piermodel/pdqw_fangan.h"

// Wraps the scheme data it owns through a unique_ptr, forwarding the 3D calls to it and giving its
// bounding box and file name. A new scheme has tag -1, so with SecondId 3 its file is "3--1.xml"
// until the tag is set.
CPDQWFangAn::CPDQWFangAn() : Data(std::make_unique<CPDQWFAData>()) { tag = -1; }

CPDQWFangAn::~CPDQWFangAn() = default;

int CPDQWFangAn::FormMe_3D() { return Data ? Data->FormMe_3D() : 1; }

int CPDQWFangAn::DrawMe_3D_OpenGL(CPDQW3DOption* option) { return Data ? Data->DrawMe_3D_OpenGL(option) : 1; }

void CPDQWFangAn::GetExtent3D(float* xMin, float* yMin, float* zMin, float* xMax, float* yMax, float* zMax, float* cx,
                              float* cy, float* cz) const {
    // Without data the outputs stay untouched, so callers should preset them.
    if (!Data) return;
    const float x2 = static_cast<float>(Data->GetDX()), y2 = static_cast<float>(Data->GetDY());
    const float z1 = static_cast<float>(Data->BottomLevel), z2 = static_cast<float>(Data->TopLevel);
    if (xMin) *xMin = 0;
    if (yMin) *yMin = 0;
    if (zMin) *zMin = z1;
    if (xMax) *xMax = x2;
    if (yMax) *yMax = y2;
    if (zMax) *zMax = z2;
    if (cx) *cx = x2 / 2;
    if (cy) *cy = y2 / 2;
    if (cz) *cz = (z1 + z2) / 2;
}

std::string CPDQWFangAn::GetFangAnFileName() const {
    return std::to_string(SecondId) + "-" + std::to_string(tag) + ".xml";
}
