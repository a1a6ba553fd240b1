#pragma once
// Base of every tool's calculation object. The calculation dialog shell
// calls CheckData, JiSuan and JiSuan_AfterModify in order, then the figure
// and report operations per tab.

#include "calcframe_export.h"

class CJsDataBase;
class CJsResultBase;
class CBeamYYLCalc;
class CBase_SGT;
class CChang;
class CRTF;
class DXF;

class CALCFRAME_EXPORT CJiSuanBase {
public:
    CJiSuanBase() = default;
    CJiSuanBase(const CJiSuanBase&) = default;
    CJiSuanBase& operator=(const CJiSuanBase&) = default;

    CJsDataBase* GetData() const { return m_pData; }
    CJsResultBase* GetResult() const { return m_pResult; }

    // The base answers 1 for these ten ...
    virtual int CheckData();
    virtual int JiSuan();
    virtual int JiSuan_AfterModify();
    virtual int CreateJt(int tab, CBase_SGT* canvas, CChang* fill = nullptr);
    virtual int CreateJss(int tab, CRTF* writer);
    virtual int SetDefPeiJin();
    virtual int DrawSGT(DXF* drawing, int figure, int mode);
    virtual int ChengZaiLi_JiSuan();
    virtual int ChengZaiLi_YanSuan();
    virtual int CreatePrompt();
    // ... and 0 for these five.
    virtual int ExtFunc();
    virtual int ExtMenuItem();
    virtual int IsReFormJss();
    virtual int ReFormJss_ForRes();
    virtual int EndACADConect(int a, int b);
    virtual ~CJiSuanBase();

    CJsDataBase* m_pData = nullptr;    // not owned
    CJsResultBase* m_pResult = nullptr;  // not owned
    CBeamYYLCalc* m_pYYLCalc = nullptr;  // not owned
};
