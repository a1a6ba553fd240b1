#pragma once
// Additional vertical stress at a point of an elastic half-space in plane
// strain under one surface load. A strip runs from its origin edge (x = 0)
// to its far edge (x = b); x is the point's horizontal distance from the
// origin edge, z its depth below the loaded surface (m). The result has the
// unit of the intensity.
//
// Every operation returns 0 for a width below 0.0001 (strips), a depth
// below −0.0001 or an intensity whose magnitude is below 0.0001, checked in
// that order; a depth within 0.0001 of the surface is taken as 0.0001.

#include "gravitychecks_export.h"

class GRAVITYCHECKS_EXPORT CAdditionalStress {
public:
    CAdditionalStress() = default;
    CAdditionalStress(const CAdditionalStress&) = default;
    CAdditionalStress& operator=(const CAdditionalStress&) = default;
    virtual ~CAdditionalStress() = default;

    // Uniform strip of intensity p.
    static double Get_SigmaZ_JuXingTiao(double p, double b, double z, double x);
    // Triangular strip: p at the origin edge, 0 at the far edge.
    static double Get_SigmaZ_SanJiaoXingTiao(double p, double b, double z, double x);
    // Trapezoidal strip: the uniform part of the smaller end intensity plus
    // a triangle of the difference with its peak at the origin edge, so
    // the caller orients x with the heavier edge at the origin.
    static double Get_SigmaZ_TiXingTiao(double p1, double p2, double b, double z, double x);
    // Line load P (force per metre) at x = 0; divided by the single-precision
    // π that earlier documents were computed with.
    static double Get_SigmaZ_JiZhongLi(double P, double z, double x);
    // Uniform horizontal shear q over the strip: positive for x < b/2, zero
    // at mid-width, negative beyond.
    static double Get_SigmaZ_ShuiPingLi(double q, double b, double z, double x);
};
