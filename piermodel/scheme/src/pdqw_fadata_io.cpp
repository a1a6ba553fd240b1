// The project file: the PDQWData document and the ship-load side file.

#include "piermodel/pdqw_fangan.h"
#include "piermodel/project_document.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include <calcframe/load_fault.h>
#include <calcframe/text_file.h>
#include <markupio/xml_load_save.h>
#include <winport/message_box.h>
#include <winport/text_file.h>

#include "piermodel/element_list.h"
#include "piermodel/model_functions.h"
#include "piermodel/read_check.h"

namespace {

// Converts a scheme between its CPDQWFAData object and two files: a versioned XML document and a
// ship-load side file. Saving writes from the live object. Loading takes the files into memory,
// parses them into a scratch object and hands that over only when no fault was noted, so a refused
// project leaves the target as it was. The reader steps forward through the elements in the order
// the writer emits them, so both sides must change together.
constexpr const char* kProjectNotADocumentText = "文件格式错误!";
constexpr const char* kProjectDamagedText = "项目文件已损坏，未读入：";

// NewChild and EndNode must balance; the last EndNode closes PDQWData. A new element needs its
// counterpart at the same place in ReadProjectXml, behind a version test if older files lack it.
void WriteProjectXml(CYqXMLLoadAndSave& xml, CPDQWFAData& data) {
    xml.NewChild("PDQWData");
    xml.SetAttribute("Ver", "%d", pier::kProjectFileVersion);
    xml.SetAttribute("ZTLX", "%d", data.ZTLX);
    xml.NewChild("ZTS");
    xml.SetAttribute("NUM", "%d", static_cast<int>(data.ZT.size()));
    for (auto& platform : data.ZT) platform->SaveData(&xml);
    xml.EndNode();
    xml.NewChild("SSF");
    xml.SetAttribute("NUM", "%d", static_cast<int>(data.SSF.size()));
    std::string joints;
    DoubleAryToCString(data.SSF, joints);
    xml.SetValue("%s", joints.c_str());
    xml.EndNode();
    data.MJState[0].SaveData(&xml, "MenJi1");
    data.MJState[1].SaveData(&xml, "MenJi2");
    data.TRPM.SaveData(&xml, "TRPM");
    data.KWPM.SaveData(&xml, "KWPM");
    data.HTPM.SaveData(&xml, "HTPM");
    xml.NewChild("JXM");
    xml.SetAttribute("S", "%lf", data.JXM);
    xml.EndNode();
    // Clamping before writing keeps NUM and NUMSGQ equal to the number of LJ and LJSGQ elements
    // that follow, and keeps the loops inside the fixed arrays.
    const int machines = std::clamp(data.LJNum, 0, CPDQWFAData::kMaxMachines);
    const int construction = std::clamp(data.LJSGQNum, 0, CPDQWFAData::kMaxMachines);
    xml.NewChild("LiuJi");
    xml.SetAttribute("NUM", "%d", machines);
    xml.SetAttribute("NUMSGQ", "%d", construction);
    for (int i = 0; i < machines; ++i) data.LJ[static_cast<std::size_t>(i)].SaveData(&xml, "LJ");
    for (int i = 0; i < construction; ++i) data.LJSGQ[static_cast<std::size_t>(i)].SaveData(&xml, "LJSGQ");
    xml.EndNode();
    xml.EndNode();
}

// Steps through the document into `scratch`; the version read in `ver`.
void ReadProjectXml(CYqXMLLoadAndSave& xml, CPDQWFAData& scratch, int& ver) {
    int ztlx = 1;
    xml.ReadNext("PDQWData");
    xml.GetAttribute("%d,%d\n", &ver, &ztlx);
    // Set before the nested LoadData calls, so that code reading the global during them finds this
    // file's version. Even a version refused just below has been stored by then;
    // ReadProjectDocument puts the old one back.
    G_nFileVersion = ver;
    if (ver > pier::kProjectFileVersion) {
        pier::NoteReadFault(calcframe::NewerVersionText(ver, pier::kProjectFileVersion));
        return;
    }
    if (!pier::CheckCount("元素PDQWData的Ver", ver, 0, pier::kProjectFileVersion)) return;
    // Below version 5 the ZTLX attribute is ignored and type 1 is set, so a version 4 file with
    // ZTLX="2" still gets type 1. From version 5 on it must be 0, 1 or 2.
    if (ver < 5) {
        scratch.SetZTLX(1);
    } else {
        if (!pier::CheckCount("元素PDQWData的ZTLX", ztlx, 0, 2)) return;
        scratch.ZTLX = ztlx;
    }
    if (pier::SeekElement(&xml, "ZTS")) {
        int n = 0;
        xml.GetAttribute("%d\n", &n);
        if (!pier::CheckCount("元素ZTS的NUM", n, 1, 3)) return;
        pier::ReadElementList("ZT", n, scratch.ZT, [&](CPDQWZhuangTai& platform) { platform.LoadData(&xml); });
        if (!scratch.ZT.empty()) {
            // The flag is set before SetJGDZZX so that the call works from axes already marked.
            scratch.ZT.front()->ZZX.m_bMaTouQianYan = 1;
            scratch.ZT.front()->SetJGDZZX();
        }
    }
    if (pier::SeekElement(&xml, "SSF")) {
        std::string text = xml.GetValue();
        std::vector<double> joints;
        DoubleAryFromCString(text, joints);
        bool finite = true;
        for (double j : joints) finite = finite && std::isfinite(j);
        if (finite)
            scratch.SSF = joints;
        else
            pier::NoteReadFault("元素SSF不是有限数值");
    }
    scratch.MJState[0].LoadData(&xml, "MenJi1");
    scratch.MJState[1].LoadData(&xml, "MenJi2");
    scratch.TRPM.LoadData(&xml, "TRPM");
    scratch.KWPM.LoadData(&xml, "KWPM");
    scratch.HTPM.LoadData(&xml, "HTPM");
    if (ver > 3 && pier::SeekElement(&xml, "JXM")) {
        double ratio = scratch.JXM;
        if (pier::ReadAttributes(&xml, "JXM", "%g\n", &ratio)) scratch.JXM = ratio;
    }
    if (ver >= 5 && pier::SeekElement(&xml, "LiuJi")) {
        int machines = 0, construction = 0;
        xml.GetAttribute("%d,%d\n", &machines, &construction);
        scratch.LJNum = std::clamp(machines, 0, CPDQWFAData::kMaxMachines);
        scratch.LJSGQNum = std::clamp(construction, 0, CPDQWFAData::kMaxMachines);
        for (int i = 0; i < scratch.LJNum; ++i) scratch.LJ[static_cast<std::size_t>(i)].LoadData(&xml, "LJ");
        for (int i = 0; i < scratch.LJSGQNum; ++i)
            scratch.LJSGQ[static_cast<std::size_t>(i)].LoadData(&xml, "LJSGQ");
    }
    // The rest must close the document cleanly.
    while (xml.ReadNext()) {
    }
    // The code is tested only after the loop has reached the end; otherwise a document cut off
    // behind the last element used here would pass.
    if (xml.GetErrorCode() != 0)
        pier::NoteReadFault("文档不完整（错误码" + std::to_string(xml.GetErrorCode()) + "）");
}

// Moves the platforms out of `scratch`, so they must not be used there afterwards. What the file
// cannot supply stays as it is in `out`: a version 4 file replaces JXM but leaves LJ and LJSGQ
// alone, and without a side file CBHZ is kept.
void TakeProjectByVersion(CPDQWFAData& scratch, int ver, bool withShipLoads, CPDQWFAData& out) {
    out.ZTLX = scratch.ZTLX;
    out.ZT = std::move(scratch.ZT);
    out.SSF = scratch.SSF;
    out.MJState = scratch.MJState;
    out.TRPM = scratch.TRPM;
    out.KWPM = scratch.KWPM;
    out.HTPM = scratch.HTPM;
    if (ver > 3) out.JXM = scratch.JXM;
    if (ver >= 5) {
        out.LJNum = scratch.LJNum;
        out.LJ = scratch.LJ;
        out.LJSGQNum = scratch.LJSGQNum;
        out.LJSGQ = scratch.LJSGQ;
    }
    if (withShipLoads) out.CBHZ = scratch.CBHZ;
}

// Reads the file whole: false (with the fault) when it is larger than a
// project file may be or cannot be read.
bool ReadProjectBytes(const std::string& path, std::string& bytes, std::string& fault) {
    std::error_code error;
    // The error_code overload reports failure instead of throwing, and testing the size first
    // keeps an oversized file out of memory.
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > pier::kMaxProjectFileBytes) {
        fault = error ? "无法读取文件" + path : "文件" + path + "超过64 MiB";
        return false;
    }
    if (!winport::ReadFileBytes(path, bytes)) {
        fault = "无法读取文件" + path;
        return false;
    }
    return true;
}

}  // namespace

namespace pier {

std::string ProjectSideFilePath(const std::string& path) {
    // Trailing x, m and l characters are dropped one by one, which leaves the dot in place:
    // "3-1.xml" becomes "3-1." and then "3-1.cb".
    std::string side = path;
    while (!side.empty() && (side.back() == 'x' || side.back() == 'm' || side.back() == 'l')) side.pop_back();
    return side + "cb";
}

// `out` is written only when the result is kProjectTaken. A null `cb` means there is no side file,
// while an empty string is still parsed as one.
int ReadProjectDocument(std::string_view bytes, const std::string* cb, CPDQWFAData& out, std::string& fault) {
    fault.clear();
    CYqXMLLoadAndSave xml(bytes);
    if (!xml.PreReadNext() || std::string_view(xml.GetNextName()) != "PDQWData") {
        fault = kProjectNotADocumentText;
        return kProjectNotADocument;
    }
    const int previousVersion = G_nFileVersion;
    CPDQWFAData scratch;
    int ver = 0;
    {
        // The check must be alive while both files are read, to gather the faults noted on the
        // way, and its first fault is copied out before the scope ends.
        ReadCheck check;
        ReadProjectXml(xml, scratch, ver);
        if (check.Clean() && cb) {
            auto side = calcframe::TextFile::FromBytes(*cb);
            const std::string sideFault =
                calcframe::WatchedReadFault(*side, [&] { return scratch.CBHZ.LoadData(side.get()) == 1; });
            if (!sideFault.empty()) check.Note("船舶荷载文件：" + sideFault);
        }
        fault = check.First();
    }
    if (!fault.empty()) {
        G_nFileVersion = previousVersion;
        return kProjectDamaged;
    }
    TakeProjectByVersion(scratch, ver, cb != nullptr, out);
    return kProjectTaken;
}

}  // namespace pier

int CPDQWFAData::SaveData(const char* path) {
    if (!path) return 0;
    CYqXMLLoadAndSave xml(path, 1);
    if (!xml.IsOpen()) return 0;
    WriteProjectXml(xml, *this);
    bool sideWritten = false;
    if (auto side = calcframe::TextFile::Open(pier::ProjectSideFilePath(path), "wt")) {
        sideWritten = CBHZ.SaveData(side.get()) == 1;
        // Close() stands first so that it runs even when saving failed; in the other order the &&
        // would skip it.
        sideWritten = side->Close() && sideWritten;
    }
    const bool documentWritten = xml.Finish() == 1;
    return documentWritten && sideWritten ? 1 : 0;
}

// A null path or a missing file gives 0 without a message; the later failures show a message box
// as well.
int CPDQWFAData::LoadData(const char* path) {
    if (!path) return 0;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return 0;
    auto refuse = [](const std::string& fault) {
        winport::MessageBox(nullptr, kProjectDamagedText + fault, "", winport::MB_OK | winport::MB_ICONERROR);
        return 0;
    };
    std::string bytes, fault;
    if (!ReadProjectBytes(path, bytes, fault)) return refuse(fault);
    const std::string sidePath = pier::ProjectSideFilePath(path);
    std::string side;
    // A missing side file is no fault: a null pointer is passed on and the current CBHZ stays.
    const bool hasSide = std::filesystem::is_regular_file(sidePath, error);
    if (hasSide && !ReadProjectBytes(sidePath, side, fault)) return refuse(fault);
    const int status = pier::ReadProjectDocument(bytes, hasSide ? &side : nullptr, *this, fault);
    if (status == pier::kProjectNotADocument) {
        winport::MessageBox(nullptr, kProjectNotADocumentText, "", winport::MB_OK);
        return 0;
    }
    if (status != pier::kProjectTaken) return refuse(fault);
    return 1;
}
