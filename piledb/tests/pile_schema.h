#pragma once
// The four pile tables, empty, as the standard database declares them.

inline constexpr const char* kPileSchema =
    "CREATE TABLE BZ_LARGEPILE (ID INTEGER PRIMARY KEY, Type TEXT, OuterD REAL, InnerD REAL, Area REAL, Mass REAL,"
    " I REAL, HoleNum INTEGER, HoleD REAL, SteelNum INTEGER, SteelD REAL, Fptk REAL, SigmaPc REAL);"
    "CREATE TABLE BZ_PHC (ID INTEGER PRIMARY KEY, Type TEXT, OuterD REAL, Model TEXT, Thickness REAL,"
    " MainReinD REAL, MainReinNum INTEGER, MainReinDp REAL, SigmaCe REAL, Mass REAL, Roul REAL);"
    "CREATE TABLE MEPROPERTY_LPILE (PILEID INTEGER, ID INTEGER PRIMARY KEY, Nu REAL, Mu REAL, Mcr REAL, Mcrftk REAL);"
    "CREATE TABLE MEPROPERTY_PHC (PILEID INTEGER, ID INTEGER PRIMARY KEY, Nu REAL, Mu REAL, Mcr REAL, Mcrftk REAL);";
