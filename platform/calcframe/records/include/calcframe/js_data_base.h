#pragma once
// Base of every tool's data object: the tool descriptor the calculation
// dialog shell reads, the tag line and the names of the tool's files.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calcframe/text_file.h"

#include "calcframe_export.h"

class CBase_SGT;

class CALCFRAME_EXPORT CJsDataBase {
public:
    static constexpr int kMaxTabs = 120;
    // The short verdict a calculation writes for the input page's prompt
    // view, in the work folder.
    static constexpr const char* kPromptFileName = "Prompt.txt";

    CJsDataBase() = default;
    CJsDataBase(const CJsDataBase&) = default;
    CJsDataBase& operator=(const CJsDataBase&) = default;

    // 1 exactly when m_nCanShu is 0.
    virtual int bHaveCanShu();
    // Tag line (the flag is accepted and ignored): 1, or 0 for a null file.
    virtual int SetBiaoShi(calcframe::TextFile* f, std::string_view tag, int flag = 1);
    virtual int CheckBiaoShi(calcframe::TextFile* f, std::string_view tag, int flag = 1);
    // Removes the result, figure, contour, report and prompt files of this
    // tool from the folder (GetOutputFileNames); only those regular files
    // are touched. 0 when the stem is empty or names anything outside the
    // folder.
    virtual int Remove_Result_Files(const std::string& folder);
    // Removes the figure, contour, report and prompt files of this tool
    // alone, on the same terms.
    int RemoveOutputFiles(const std::string& folder);
    // Copies the data and result files from one folder to another; 1 when
    // every file present was copied.
    virtual int CopyModelFiles(const std::string& fromFolder, const std::string& toFolder);
    // File names (no folder): stem.dat, stem.res, stem_jt<i>.dxf,
    // stem_yt<i>.dxf, stem_jss<i>.rtf.
    virtual std::string GetDataFileName(int index = 0);
    virtual std::string GetResFileName();
    virtual std::string GetJtFileName(int index);
    virtual std::string GetYunTuFileName(int index);
    virtual std::string GetJssFileName(int index);
    // Every file a finished calculation leaves beside the data file: with
    // `withResult` the result file first, then the figure, contour and
    // report files and the prompt. A tool whose result file has companions
    // adds them with `withResult`.
    virtual std::vector<std::string> GetOutputFileNames(bool withResult);
    // The stem names files inside the folder: not empty, no separator, no "..".
    bool StemIsSafe() const;
    // A regular file (a link is not followed).
    static bool IsRegularFile(const std::string& path);
    virtual ~CJsDataBase();
    // Tools override these; the base reads and writes nothing (0). A tool's
    // LoadData returns 1 when it read the file whole, 0 when the file could
    // not be opened, and -1 when the file is not one it can take: the object
    // is then as it was before and m_strLoadFault says why.
    virtual int LoadData(const std::string& path);
    virtual int SaveData(const std::string& path);
    virtual int DrawJianTu(CBase_SGT* canvas);
    virtual int LoadData_Ex(const std::string& path);  // LoadData

    // The framework block of the data file: one line of 14 integers
    // (version 1, the ten flag words, input lock, dimension switch, first
    // bar mark). Save: 1, or 0 for a null file. Load: 1 when the line was
    // there with version 1; fields missing from it keep their values. 0 for
    // a missing line or another version (m_strLoadFault names the line: a
    // newer one with the newer-version text).
    int SaveBaseData(calcframe::TextFile* f) const;
    int LoadBaseData(calcframe::TextFile* f);

    // Appends a figure or report tab title; 0 when kMaxTabs are in use.
    int AddJtTitle(std::string_view title);
    int AddJssTitle(std::string_view title);

    int m_nCanShu = 0;
    std::string m_strCode;        // tool code
    std::string m_strCaption;
    std::string m_strFileStem;    // data file: work path + stem + ".dat"
    std::string m_strFullName;    // dialog title
    std::string m_strModifyName;  // title of the modification dialog
    // [0] is the word every tool sets to 1, [1..9] the framework flags.
    int m_nFlag[10] = {};
    double m_dReal[2] = {40.0, 20.0};
    std::string m_strSectLabel = "剖面起始号";
    std::string m_strSectValue = "1";
    int m_nSect[2] = {1, 1};
    int m_nNumJt = 0;  // figure tabs
    std::array<std::string, kMaxTabs> m_strJtTitle;
    int m_nNumJss = 0;  // report tabs
    std::array<std::string, kMaxTabs> m_strJssTitle;
    int m_nCurJt = 0;  // current figure tab

    int m_nInputLocked = 0;   // input pages read-only
    int m_nShowDims = 1;      // sketches carry dimensions
    int m_nTopAlign = 0;      // top-block alignment of section sketches
    int m_nMirrorL = 0;       // L sections drawn mirrored
    int m_nHideSymbols = 0;   // grade symbols left out of sketch texts
    bool m_bHideForces = false;  // force sketches leave out shear and torque; not stored
    int m_nFirstBarMark = 1;  // number of the first bar mark

    // Why the last LoadData refused the file, in words for the user;
    // m_bLoadNewer when a newer version of the program saved it.
    std::string m_strLoadFault;
    bool m_bLoadNewer = false;

protected:
    // Notes where a reader over `file` stopped as the load fault: an empty
    // file, the last line (the file may be cut short), or the line it could
    // not take.
    void NoteReadStop(const calcframe::TextFile& file);
    // Notes a file of `version`, newer than `newest`, the last this program reads.
    void NoteNewerVersion(long long version, int newest);
    // Notes a file whose first line is a newer tag of `tag`'s family
    // (calcframe::NewerTagText); false, noting nothing, for any other line.
    bool NoteNewerTag(const calcframe::TextFile& file, std::string_view tag);
    // Reads the line of one whole number that starts a tool's data file: the
    // version when it is 1..newest, else 0 (a file without that line, with
    // other text on it or with a version of 0 or less is damaged; a newer
    // one is noted).
    int ReadVersionLine(calcframe::TextFile* f, int newest);

    // Copies the regular file `name` between the folders (written whole):
    // 1 when copied or absent, 0 when it could not be copied.
    static int CopyRegularFile(const std::string& fromFolder, const std::string& toFolder, const std::string& name);
    // Removes those of `names` that are regular files of `folder`.
    static void RemoveRegularFiles(const std::string& folder, const std::vector<std::string>& names);
};
