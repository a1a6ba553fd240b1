#pragma once
// Reading the triangle-mesh objects of a 3D Studio (.3DS) file into a scene
// that the host implements.
//
// Chunks read (any other is skipped by its length): 0x4D4D main, 0x3D3D 3D
// editor, 0x4000 named object (a zero-terminated name, at most 80 bytes with
// the zero), 0x4100 triangle mesh, 0x4110 vertex list (uint16 count, then x,
// y, z floats), 0x4120 face list (uint16 count, then a, b, c and flags as
// uint16). Objects that are not meshes (lights, cameras) are skipped and not
// counted. The file's y and z and a face's b and c are exchanged back, so a
// file from CExport3DS returns its bodies' own coordinates and corners.
//
// The file is outside input: a chunk whose length is below 6 or runs past
// its parent ends the search in that parent; an object whose name, vertex or
// face list is missing or does not fit its chunk, whose face refers to a
// vertex it does not have, or for which the scene makes no mesh is skipped.

#include <cstdint>
#include <span>

#include "spacekernel_export.h"

// A mesh the scene made for one object.
class IMesh {
public:
    virtual ~IMesh() = default;
    virtual int GetVertexCount() = 0;
    virtual int GetFaceCount() = 0;
    virtual void SetVertex(int i, float x, float y, float z) = 0;
    virtual void SetFace(int i, int a, int b, int c) = 0;
};

// The host's scene. A vertex arrives in the bodies' axes (the file's x, z,
// y) as ((x − m_dOffsetX)·m_dScale, (y − m_dOffsetY)·m_dScale,
// (z − m_dOffsetZ)·m_dScale), computed in double and passed as floats.
class IScene {
public:
    virtual ~IScene() = default;
    // Makes and keeps a mesh for one object (name in UTF-8); null skips it.
    virtual IMesh* CreateMesh(const char* name, int vertexCount, int faceCount) = 0;

    double m_dScale = 1.0;
    double m_dOffsetX = 0.0;
    double m_dOffsetY = 0.0;
    double m_dOffsetZ = 0.0;
};

class SPACEKERNEL_EXPORT FileSys {
public:
    // Loads the mesh objects of the file: all of them for index −1, else
    // only the mesh object with that number (from 0). A file that cannot be
    // read leaves the scene untouched.
    static void load3ds(const char* path, int index, IScene* scene);
    // Loads from the bytes of a file; returns the number of meshes made.
    static int Parse3ds(std::span<const std::uint8_t> bytes, int index, IScene* scene);
    // Another format that is not read: does nothing.
    static void laodobj(const char* path, IScene* scene);
};
