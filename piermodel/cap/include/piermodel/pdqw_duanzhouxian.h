#pragma once
// CPDQWDuanZhouXian: a short-axis point, an extra node on one axis at a
// distance from a crossing axis, where beams may end and a cap may sit.

#include <string>

#include "piermodel/pdqw_base.h"
#include "piermodel_export.h"

class CBase_SGT;
class CYqXMLLoadAndSave;

class PIERMODEL_EXPORT CPDQWDuanZhouXian : public CPDQWBase {
public:
    CPDQWDuanZhouXian() = default;
    CPDQWDuanZhouXian(const CPDQWDuanZhouXian&) = default;
    CPDQWDuanZhouXian& operator=(const CPDQWDuanZhouXian&) = default;
    ~CPDQWDuanZhouXian() override = default;

    // An empty element `name` with TYPE, IDZ, IDH, DIST. 1.
    int SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const;
    // The next element `name`; kept when missing or when DIST is not
    // finite. 1.
    int LoadData(CYqXMLLoadAndSave* xml, const std::string& name);
    // A 1000-unit tick across the point's axis; (x, y) is the drawing
    // position of the crossing of axes IDH and IDZ.
    void DrawPM(CBase_SGT* canvas, double x, double y) const;

    int TYPE = 0;      // 0 on longitudinal axis IDZ, DIST along x from IDH; 1 on IDH, DIST along y from IDZ
    int IDZ = -1;      // longitudinal axis
    int IDH = -1;      // transverse axis
    double DIST = 2.0; // from the reference axis (m)
};
