#pragma once
// CDlgBase: the base of every page the calculation dialog shell hosts. A
// page holds the tool's data, calculation and result objects (not owned);
// the shell creates it modeless, finishes it, refreshes it and asks it for
// the objects and its prompt.

#include <ui/controls.h>
#include <ui/dialog.h>

#include <dialogshell/grow_layout.h>

#include "dialogshell_export.h"

class CJsDataBase;
class CJiSuanBase;
class CJsResultBase;

class DIALOGSHELL_EXPORT CDlgBase : public ui::Dialog {
public:
    CDlgBase(const ui::DialogTemplate& tmpl, ui::Window* parent = nullptr);
    ~CDlgBase() override;

    bool m_bFail = false;  // set by pages whose start failed

    // Creates the page modeless in `parent` from its template: 1, or 0.
    virtual int CreatePage(ui::Window* parent);
    // After creation: sub-pages, previews, tables. Base: 1.
    virtual int PostCreate();
    // Refills tables and redraws. Base: nothing.
    virtual void RefreshAll();
    // The objects the page edits; base: null.
    virtual CJsDataBase* GetDataObject();
    virtual CJsResultBase* GetResultObject();
    virtual CJiSuanBase* GetJiSuanObject();
    // The shell's prompt view: clear ≠ 0 empties it and makes it writable;
    // 0 loads "Prompt.txt" of the work folder into it, read-only. 1, or 0
    // without a prompt view.
    virtual int LoadPrompt(int clear);
    virtual int GetDataFromModel();  // base: 0
    virtual int Alive();             // base: 1 while the page has a window
    virtual int Check();             // base: 1 (the data may be calculated)
    virtual int ShowSelfDialog();    // base: 0
    // Pixels of height the page's contents lack at its present size (the
    // rows its row tables should show); the shell's first size grows for
    // them, within a bound. Base: what its own tables lack of their rows
    // (dialogshell::TablesLacking).
    virtual int HeightLacking() const;
    // Pixels of width the page's contents lack at its present size (a
    // sub-page wider than the room it is given); the shell's first size
    // grows for them, within the same bound. Base: what its own tables
    // lack of their columns.
    virtual int WidthLacking() const;

    // Set by the shell.
    void SetPromptView(ui::RichText* view) { m_pPromptView = view; }
    ui::RichText* GetPromptView() const { return m_pPromptView; }

protected:
    // The page grows with the room the shell gives it.
    void OnSize(ui::Size client) override;

private:
    ui::RichText* m_pPromptView = nullptr;
    dialogshell::GrowLayout m_growLayout;
};
