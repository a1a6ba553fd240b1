#pragma once
// The roots of the high-pile wharf model: every record derives from
// CPDQWBase; a member that shows itself in 3D derives from CPDQWGouJian,
// which owns the 3D objects its builder makes, draws them in an OpenGL view
// and exports them as 3D faces; CPDQWCheckMsg is one message of the data
// checks.

#include <memory>
#include <string>
#include <vector>

#include <glport/pole3d.h>

#include "piermodel_export.h"

class CDXF_3D;

// The version of the project file being read (0 until a reader sets it);
// the element readers consult it.
PIERMODEL_EXPORT extern int G_nFileVersion;

class CPDQWBase {
public:
    CPDQWBase() = default;
    CPDQWBase(const CPDQWBase&) = default;
    CPDQWBase& operator=(const CPDQWBase&) = default;
    virtual ~CPDQWBase() = default;

    int tag = 0;  // a member's index in its list; a message's kind
};

class CPDQWCheckMsg : public CPDQWBase {
public:
    CPDQWCheckMsg() = default;
    CPDQWCheckMsg(const CPDQWCheckMsg&) = default;
    CPDQWCheckMsg& operator=(const CPDQWCheckMsg&) = default;
    ~CPDQWCheckMsg() override = default;

    std::string text;
};

class PIERMODEL_EXPORT CPDQWGouJian : public CPDQWBase {
public:
    CPDQWGouJian() = default;
    // A copy takes the tag and the display flags; its 3D objects are its
    // own, built again by its builder, so it starts with none.
    CPDQWGouJian(const CPDQWGouJian& o);
    CPDQWGouJian& operator=(const CPDQWGouJian& o);
    ~CPDQWGouJian() override;

    // The member's 3D objects at the origin; the base builds none. 1.
    virtual int FormMe_3D(double x, double y, double z);
    // Every object with the display flags and the edge colour 0.3. 1.
    virtual int DrawMe_3D_OpenGL(int unused);
    // Every triangle as a 3D face (the third corner repeated, z negated) in
    // the AutoCAD colour nearest the object's. 1.
    virtual int Export_3D_DXF(CDXF_3D* dxf, int unused);

    // Frees every object and empties the list.
    void Clear3DObject();

    std::vector<std::unique_ptr<CPole3D>> objects3D;
    int show1 = 1;
    int show2 = 1;
    int show3 = 0;
};
