#pragma once
// The property records of a concrete and of a reinforcing steel, shared by
// every library that designs sections. Strengths and moduli in N/mm².

struct Con_Prop {
    int fcuk = 0;      // cube strength class (30 for C30)
    float fc = 0;      // axial compressive design strength
    float fcm = 0;     // flexural compressive design strength
    float ft = 0;      // axial tensile design strength
    float fck = 0;     // axial compressive characteristic strength
    float fcmk = 0;    // flexural compressive characteristic strength
    float ftk = 0;     // axial tensile characteristic strength
    float Ec = 0;      // elastic modulus
    float Ecc = 0;     // shear modulus
    float Vc = 0;      // Poisson's ratio
    float at = 0;      // linear expansion coefficient, 1/°C
};

struct Rein_Prop {
    int n = 0;         // steel code of the edition's grade list
    float fy = 0;      // tensile design strength
    float fy1 = 0;     // compressive design strength fy'
    float fyk = 0;     // characteristic strength
    float Es = 0;      // elastic modulus
};
