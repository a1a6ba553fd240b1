#pragma once
// The container of one 2D calculation model: five settings and the owned
// lists of points, lines, domains, line members and area members. The
// drivers check it (ShuJian), link identifiers to pointers (SetPtrByID;
// first match in list order wins), mesh and solve it. The whole model goes
// to a commented text data file and back (LoadData appends).

#include <memory>
#include <vector>

#include "elemsolver/js_members.h"
#include "elemsolver/js_objects.h"

#include "elemsolver_export.h"

namespace calcframe {
class TextFile;
}

class ELEMSOLVER_EXPORT CFemDataEasy2D {
public:
    CFemDataEasy2D() { Init(); }
    virtual ~CFemDataEasy2D() { Clear(); }
    CFemDataEasy2D(const CFemDataEasy2D&) = delete;
    CFemDataEasy2D& operator=(const CFemDataEasy2D&) = delete;

    // Reads the text data file, appending to the lists. 0 for a null file
    // and for a file whose counts do not fit what it holds, which leaves the
    // container as it was.
    virtual int LoadData(calcframe::TextFile* file);
    // Writes the text data file; 0 for a null file.
    virtual int SaveData(calcframe::TextFile* file);

    // The five settings to their defaults; the lists stay.
    int Init();
    // Deletes every object; the settings stay.
    int Clear();
    // Empties the members' element lists (the elements are the driver's).
    int FemClear();
    // The data check (check 0: passes at once); the first failure is
    // reported at level 7 and gives 0.
    int ShuJian(int check);
    // Links in five steps; the first failing step reports at level 3 and
    // its result (0) is returned.
    int SetPtrByID();
    // 1 with the first line member on that line, 0 (out untouched) when none.
    int FindLineGouJianByLine(CJsLine* line, CJsLineGouJian** out);

    int m_nDivType = 0;
    int m_eEleType3 = 60;   // triangle element tag
    int m_eEleType4 = 130;  // quadrilateral element tag
    int m_nGauss = 0;
    int m_nHammer = 0;
    std::vector<std::unique_ptr<CJsNode>> m_cNode;
    std::vector<std::unique_ptr<CJsLine>> m_cLine;
    std::vector<std::unique_ptr<CJsDomain>> m_cDomain;
    std::vector<std::unique_ptr<CJsLineGouJian>> m_cLineGJ;
    std::vector<std::unique_ptr<CJsMianGouJian>> m_cMianGJ;

protected:
    int SetJsLine_JsNode();
    int SetJsDomain_JsLines();
    int SetJsDomain_JsNodes();
    int SetJsLineGouJian_JsLine();
    int SetMianGouJian_JsDomain();
    int SetMianLoad_Host(CJsMianGouJian* member);
};
