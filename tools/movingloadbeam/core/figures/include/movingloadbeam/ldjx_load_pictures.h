#pragma once
// The pictures of the six span-load types (force, moment, uniform,
// triangle, trapezoid, local trapezoid), drawn with the load symbols and
// registered as the PNG images "IDB_BITMAP_HZLXTU1" … "IDB_BITMAP_HZLXTU6"
// and, for the loads grid's drop list, as "bmp<id>" of the ids below.

#include <string>

inline constexpr int kLdjxLoadTypes = 6;
// Picture ids of load types 0 … 5 in the loads grid.
inline constexpr int kLdjxLoadPictureIds[kLdjxLoadTypes] = {9301, 9302, 9303, 9304, 9305, 9306};

// The image name of load type 0 … 5; the first for any other type.
std::string LdjxLoadPictureName(int type);
// Registers the six pictures once (later calls do nothing).
void RegisterLdjxLoadPictures();
