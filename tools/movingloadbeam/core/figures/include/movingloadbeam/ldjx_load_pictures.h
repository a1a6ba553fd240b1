#pragma once
// The pictures of the six span-load types (force, moment, uniform,
// triangle, trapezoid, local trapezoid), drawn with the load symbols and
// registered as the PNG images "IDB_BITMAP_HZLXTU1" … "IDB_BITMAP_HZLXTU6".

#include <string>

// The image name of load type 0 … 5; the first for any other type.
std::string LdjxLoadPictureName(int type);
// Registers the six pictures once (later calls do nothing).
void RegisterLdjxLoadPictures();
