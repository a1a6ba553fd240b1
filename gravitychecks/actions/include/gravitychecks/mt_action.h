#pragma once
// Actions and action combinations: the named set of actions, each with its
// partial factor and its combination and quasi-permanent factors, that one
// design check of a gravity wharf runs on, at one design water level and in
// one combination type. Records are text lines inside a tool's data file
// (and the exchange file of the outside design program).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gravitychecks/action_types.h"

#include "gravitychecks_export.h"

class CRTF;
namespace calcframe {
class TextFile;
}

class GRAVITYCHECKS_EXPORT CMTAction {
public:
    CMTAction() = default;
    CMTAction(const CMTAction&) = default;
    CMTAction& operator=(const CMTAction&) = default;
    virtual ~CMTAction() = default;

    // A new object of this action's class with its members.
    virtual std::unique_ptr<CMTAction> Clone() const;

    // Two lines: the name (a whole line), then "%d,%d,%d,%f,%f,%f,%f,%f,%d,%d"
    // (type, participates, dominant, γ, ψ, ψ seismic, ψq, ψf, tag, load
    // type). 0 for a null file, or when the file ends inside the record
    // (the action unchanged); else 1.
    virtual int LoadData(calcframe::TextFile* f);
    virtual int SaveData(calcframe::TextFile* f) const;

    MT_ACTION_TYPE actionType = mtaction::kPermanent;
    MT_LOAD_TYPE loadType = 0;
    std::string name = "作用xxx";
    int participates = 0;
    double partialFactor = 1.0;     // γ
    int dominant = 0;               // principal variable action
    double combFactor = 0.7;        // ψ
    double seismicCombFactor = 1.0; // ψ in a seismic combination
    double quasiPermFactor = 0.6;   // ψq
    double frequentFactor = 0.7;    // ψf
    int actionTag = 0;              // carried, never read here
};

// One calculation item a combination may be used for.
class CMTActCombCalItem {
public:
    // "1,<selected>,1" and the name line. Reading: "<word>,<selected>,<n>";
    // n ≥ 1 takes the next line whole as the name, n ≤ 0 (older files) the
    // word. 0 for a null file or an early end, else 1.
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;

    std::string name;
    int selected = 1;
};

class GRAVITYCHECKS_EXPORT CMTActionCombination {
public:
    static constexpr int kMaxCalcItems = 10;
    static constexpr int kRecordVersion = 2;

    CMTActionCombination() = default;
    CMTActionCombination(const CMTActionCombination& other);
    CMTActionCombination& operator=(const CMTActionCombination& other);
    CMTActionCombination(CMTActionCombination&&) noexcept = default;
    CMTActionCombination& operator=(CMTActionCombination&&) noexcept = default;
    virtual ~CMTActionCombination() = default;

    // Deletes every action.
    void Clear();

    // Appends an action with the JTS 151-2011 partial factor of its load
    // type in this combination, the combination's ψ and, in a seismic
    // combination, the JTS 146-2012 seismic ψ. ignored1 and ignored2 are not
    // used. 1.
    int AddAction(std::string name, MT_ACTION_TYPE actionType, MT_LOAD_TYPE loadType, double ignored1,
                  int dominant, int participates, double ignored2, double quasiPermFactor, double frequentFactor,
                  int actionTag);

    // Rebuilds the action list from the templates (in their order, as plain
    // actions); an action whose name equals a current action's takes that
    // action's members (the last of equal names wins). Current actions that
    // match no template are dropped. Returns the number of name matches.
    int ReFormAction(const std::vector<CMTAction*>& templates);
    // The actions as the template list of another combination's ReFormAction.
    std::vector<CMTAction*> ActionPointers() const;

    // The calculation-item choice (a check box per item, "计算内容选择").
    // Without allowEmpty at least one item must stay selected; with no items
    // at all and allowEmpty 0 nothing is shown and 0 is returned. Returns
    // the dialog's result (1 OK); the names and flags are copied back on OK.
    int DoCalItemSel(int allowEmpty);

    // The participating actions' names joined by "+".
    std::string GetActionList() const;

    // ψ, ψq and ψf in force for action i: the combination's when its use
    // flag is set, else the action's; in a seismic combination ψ is the
    // action's seismic ψ. Outside the list: the combination's.
    double GetZhXS(int i) const;
    double GetZyjzXS(int i) const;
    double GetPyzXS(int i) const;

    // The head and the action list; 1.
    int OutJSS(CRTF* rtf, int flag);
    // "组合名称", "组合类型", "设计水位" lines; the flag is not used.
    virtual void OutHeadJSS(CRTF* rtf, int flag);
    // "参与作用：" and the participating actions numbered from 1.
    virtual void OutLoadJSS(CRTF* rtf);

    // The record: the name line; "%d,%d,%f,%f,%f,%d,%d,%d,%d" (type, water
    // level, ψ, ψq, ψf, action count, wave state, version, wave parameter);
    // the actions; from version 2 the item count and items. Reading takes
    // the version of line 2 (the object's when the line lacks it), reads
    // into a fresh object and keeps it only when the record is whole; after
    // a load the object holds a current record (version 2). 0 for a null
    // file or a broken record (object unchanged), else 1.
    virtual int LoadData(calcframe::TextFile* f);
    virtual int SaveData(calcframe::TextFile* f) const;

    MT_ACTCOMB_TYPE combType = mtcomb::kPersistent;
    std::string name = "组合xxx";
    double combFactor = 0.7;
    double quasiPermFactor = 0.6;
    double frequentFactor = 0.7;
    int waterLevel = 1;           // index of G_strShuiWei
    int unitPermanentFactor = 1;  // not stored
    int waveState = 0;            // 0 crest, 1 trough
    int waveParam = 0;            // index of G_aWaveParam
    int useCombFactor = 1;        // not stored
    int useQuasiPermFactor = 1;   // not stored
    int useFrequentFactor = 1;    // not stored
    std::vector<std::unique_ptr<CMTAction>> actions;
    int calcItemCount = 0;
    std::array<CMTActCombCalItem, kMaxCalcItems> calcItems;
    int version = kRecordVersion;

protected:
    // Steps shared by AddAction and AddGRQWWDJSAction: the members from the
    // arguments and the combination, the given γ; appends. 1.
    int AppendAction(std::unique_ptr<CMTAction> action, double partialFactor, std::string name,
                     MT_ACTION_TYPE actionType, MT_LOAD_TYPE loadType, int dominant, int participates,
                     double quasiPermFactor, double frequentFactor, int actionTag);
    // The base record into this object; `versionRead` is the version that
    // decides the blocks. false when the record is broken.
    bool ReadBaseRecord(calcframe::TextFile* f, int& versionRead);
    void WriteBaseRecord(calcframe::TextFile* f) const;
    // Whether an action of load type 20 is in the list (participating only
    // when asked).
    bool HasWaveForce(bool participatingOnly) const;
};

// The gravity-wharf combination: wave state and parameter, crane condition,
// backfill.
class GRAVITYCHECKS_EXPORT CGRQWActionCombination : public CMTActionCombination {
public:
    CGRQWActionCombination() = default;
    CGRQWActionCombination(const CGRQWActionCombination&) = default;
    CGRQWActionCombination& operator=(const CGRQWActionCombination&) = default;
    CGRQWActionCombination(CGRQWActionCombination&&) noexcept = default;
    CGRQWActionCombination& operator=(CGRQWActionCombination&&) noexcept = default;
    ~CGRQWActionCombination() override = default;

    // The base record and, from version 1, "%d,%d,%d,%d,%d,%d" (crane case,
    // spare1, spare2, seismic mooring unit, spare4, backfill).
    int LoadData(calcframe::TextFile* f) override;
    int SaveData(calcframe::TextFile* f) const override;
    // The base head, the wave lines when a wave-force action is listed, and
    // with flag 0 the crane condition or the backfill line.
    void OutHeadJSS(CRTF* rtf, int flag) override;

    int craneCase = 0;           // 0-based
    int spare1 = 0;              // stored, not read
    int spare2 = 0;              // stored, not read
    int seismicMooringUnit = 0;  // mooring force γ 1.0 in a seismic combination
    int spare4 = 0;              // stored, not read
    int hasBackfill = 1;         // index of G_strYESNO
};

// The action of the stability and bearing checks.
class GRAVITYCHECKS_EXPORT CGRQWWDJSAction : public CMTAction {
public:
    std::unique_ptr<CMTAction> Clone() const override;
    int LoadData(calcframe::TextFile* f) override;
    int SaveData(calcframe::TextFile* f) const override;
};

// The combination of the stability and bearing checks.
class GRAVITYCHECKS_EXPORT CGRQWWDJSActionCombination : public CGRQWActionCombination {
public:
    // As AddAction, with a CGRQWWDJSAction and the JTS 167-2-2009 γ.
    int AddGRQWWDJSAction(std::string name, MT_ACTION_TYPE actionType, MT_LOAD_TYPE loadType, double ignored1,
                          int dominant, int participates, double ignored2, double quasiPermFactor,
                          double frequentFactor, int actionTag);
    // Structural coefficient γd: kind 1 → 1.25 (1.35 with a participating
    // wave force), other kinds 1.0 (1.1).
    double GetGamad(int kind) const;
    // ψ of the code for the combination type (persistent 0.7, transient and
    // seismic 1.0, accidental unchanged); the actions keep theirs.
    void SetGuiFanZHXS();

    int LoadData(calcframe::TextFile* f) override;
    int SaveData(calcframe::TextFile* f) const override;
};
