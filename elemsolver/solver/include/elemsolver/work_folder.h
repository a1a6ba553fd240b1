#pragma once
// A folder private to one owner for its work files, made on first need as a
// mkdtemp folder (mode 0700) under "<work path>temp/" (with no work path,
// under $TMPDIR or /tmp/) and removed with its files when the owner goes.
// Nothing is written to the current folder, the install folder or under a
// fixed shared name.

#include <string>

#include "elemsolver_export.h"

namespace elemsolver {

class ELEMSOLVER_EXPORT FemWorkFolder {
public:
    FemWorkFolder() = default;
    ~FemWorkFolder();
    FemWorkFolder(const FemWorkFolder&) = delete;
    FemWorkFolder& operator=(const FemWorkFolder&) = delete;

    // The work path the folder goes under; empty (the default) takes the
    // framework's work path at the time the folder is made.
    void SetWorkPath(std::string workPath);
    const std::string& RecordedWorkPath() const { return workPath_; }

    // Path of the named file inside the folder, making the folder first
    // when needed. "" when it cannot be made, reported (level 201) with the
    // folder and the reason.
    std::string FilePath(const std::string& name);

    // The folder with a final '/', or "" before it is made.
    const std::string& Path() const { return folder_; }
    // Removes the folder with its files; the next FilePath makes a new one.
    void Remove();
    // Leaves the folder and its files in place when the owner goes; the
    // next FilePath makes a new one.
    void Keep() { folder_.clear(); }

private:
    std::string workPath_;
    std::string folder_;
};

}  // namespace elemsolver
