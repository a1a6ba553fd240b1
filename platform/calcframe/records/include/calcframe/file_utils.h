#pragma once
// File helpers of the calculation framework. Paths are UTF-8 with '/'.

#include <cstdio>
#include <string>
#include <string_view>

#include "calcframe/text_file.h"

#include "calcframe_export.h"

// The name with the extension `ext` (with or without its dot): an existing
// extension of the file name is replaced, otherwise it is appended.
CALCFRAME_EXPORT std::string ConfirmFileExt(std::string_view name, std::string_view ext);

// 1 when the path names a regular file.
CALCFRAME_EXPORT int if_file_exist(const std::string& path);

// Creates the folder and its parents: 1 when it exists afterwards (also when
// it existed), 0 for "" or on failure.
CALCFRAME_EXPORT int MakeDirectory(const std::string& path);

// Opens a binary file. Success raises JS_OpenFileNum; failure sets
// JS_ERROR_CODE to 1 and returns null.
CALCFRAME_EXPORT std::FILE* open_file(const std::string& name, const char* mode);
// Closes a file of open_file and lowers JS_OpenFileNum; fclose's result.
CALCFRAME_EXPORT int close_file(std::FILE* f);

// Writes one DXF TEXT entity (layer "0") at (x, y) with height h; line
// breaks in the text become blanks. 1, or 0 for a null file.
CALCFRAME_EXPORT int acad_text(calcframe::TextFile* f, double x, double y, std::string_view text, double h);
