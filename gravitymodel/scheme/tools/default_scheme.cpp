/*
 * Builds a default scheme at a default project's levels, serialises both in memory and writes the
 * bytes to disk. Each text is complete before its file is opened.
 */
#include "default_scheme.h"

#include <calcframe/text_file.h>

namespace gravitymodel {

namespace {

template <class T>
std::string Written(const T& object) {
    auto f = calcframe::TextFile::ToMemory();
    object.Save_Data(f.get());
    return f->Bytes();
}

int WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    auto f = calcframe::TextFile::Open(path.string(), "wt");
    if (!f) return 0;
    f->WriteBytes(bytes);
    return f->Close() ? 1 : 0;
}

}  // namespace

void MakeDefaultScheme(const CGRQWGongCheng& project, CGRQWFangAn& scheme) {
    scheme.CreateData();
    if (!scheme.DuanMian) return;
    CGRQWDuanMian_ChenXiang& section = *scheme.DuanMian;
    // The levels go in before the update, which brings the parts and the soil model's nodes into
    // line with them; set afterwards, they would leave both outdated.
    section.TopLevel = project.BaseInfo.WharfTop;
    section.SeabedLevel = project.BaseInfo.FrontBottom;
    section.BedTopLevel = project.BaseInfo.BedTop;
    section.UpdateDuanMianModel();
}

std::string ProjectBytes(const CGRQWGongCheng& project) { return Written(project); }

std::string SchemeBytes(const CGRQWFangAn& scheme) { return Written(scheme); }

int WriteDefaultScheme(const std::filesystem::path& folder) {
    const CGRQWGongCheng project;
    CGRQWFangAn scheme;
    MakeDefaultScheme(project, scheme);
    // A project file that fails skips the scheme file, while a scheme file that fails leaves the
    // finished project.txt in the folder.
    return WriteBytes(folder / "project.txt", ProjectBytes(project)) &&
                   WriteBytes(folder / "scheme.txt", SchemeBytes(scheme))
               ? 1
               : 0;
}

}  // namespace gravitymodel
