// The action combination: copies, actions, factors in force and its record.

#include <algorithm>

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>
#include <gravitymodel/record_lines.h>

#include "gravitychecks/action_factors.h"
#include "gravitychecks/mt_action.h"
#include "record_text.h"

using gcactions::kLineCap;
using gcactions::kNameBytes;
using gcactions::NameLine;

// Keeps an owned, ordered list of actions and works out which combination, quasi-permanent and
// frequent factor applies to each. Actions enter through AppendAction, which takes the
// combination's type and ψ at that moment, so both must be set before actions are added;
// ReFormAction later swaps the whole list for one built from templates. Loading fills a fresh
// object and moves it into this one only after the last line has been read, so a broken record
// changes nothing here, although the file position has moved on.
CMTActionCombination::CMTActionCombination(const CMTActionCombination& other)
    : combType(other.combType),
      name(other.name),
      combFactor(other.combFactor),
      quasiPermFactor(other.quasiPermFactor),
      frequentFactor(other.frequentFactor),
      waterLevel(other.waterLevel),
      unitPermanentFactor(other.unitPermanentFactor),
      waveState(other.waveState),
      waveParam(other.waveParam),
      useCombFactor(other.useCombFactor),
      useQuasiPermFactor(other.useQuasiPermFactor),
      useFrequentFactor(other.useFrequentFactor),
      calcItemCount(other.calcItemCount),
      calcItems(other.calcItems),
      version(other.version) {
    actions.reserve(other.actions.size());
    // Clone is virtual, so a derived action such as CGRQWWDJSAction keeps its class in the copy;
    // copying through CMTAction would slice it.
    for (const auto& action : other.actions) actions.push_back(action->Clone());
}

CMTActionCombination& CMTActionCombination::operator=(const CMTActionCombination& other) {
    if (this != &other) {
        // The deep copy is finished before this object is touched, so an exception while cloning
        // leaves the old list intact.
        CMTActionCombination copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void CMTActionCombination::Clear() { actions.clear(); }

int CMTActionCombination::AppendAction(std::unique_ptr<CMTAction> action, double partialFactor, std::string name,
                                       MT_ACTION_TYPE actionType, MT_LOAD_TYPE loadType, int dominant,
                                       int participates, double quasiPermFactor, double frequentFactor,
                                       int actionTag) {
    action->name = std::move(name);
    action->actionType = actionType;
    action->loadType = loadType;
    action->partialFactor = partialFactor;
    action->dominant = dominant;
    action->participates = participates;
    // ψ is copied by value: changing the combination's combFactor later does not reach actions
    // already in the list.
    action->combFactor = combFactor;
    // Only a seismic combination looks this factor up, for example 0.7 for load type 14; in other
    // types the field keeps its default of 1.0.
    if (combType == mtcomb::kSeismic) action->seismicCombFactor = GetMTZHXS_JTS146_2012(loadType);
    action->quasiPermFactor = quasiPermFactor;
    action->frequentFactor = frequentFactor;
    action->actionTag = actionTag;
    actions.push_back(std::move(action));
    return 1;
}

int CMTActionCombination::AddAction(std::string name, MT_ACTION_TYPE actionType, MT_LOAD_TYPE loadType,
                                    double /*ignored1*/, int dominant, int participates, double /*ignored2*/,
                                    double quasiPermFactor, double frequentFactor, int actionTag) {
    return AppendAction(std::make_unique<CMTAction>(),
                        GetMTFXXS_JTS151_2011(loadType, combType, unitPermanentFactor), std::move(name), actionType,
                        loadType, dominant, participates, quasiPermFactor, frequentFactor, actionTag);
}

int CMTActionCombination::ReFormAction(const std::vector<CMTAction*>& templates) {
    std::vector<std::unique_ptr<CMTAction>> rebuilt;
    int matches = 0;
    for (const CMTAction* pattern : templates) {
        if (!pattern) continue;
        // Copies only the CMTAction part of the template, so the rebuilt list holds plain actions
        // whatever class the templates had.
        auto action = std::make_unique<CMTAction>(*pattern);
        for (const auto& current : actions) {
            // The search goes on after a match, so the last equal name wins and each one is
            // counted: two current actions of the same name raise the result by 2 for one
            // template.
            if (current->name != action->name) continue;
            *action = *current;
            ++matches;
        }
        rebuilt.push_back(std::move(action));
    }
    // The old list must live until here, because the loop reads it and the templates may point
    // into it. Pointers taken earlier from ActionPointers dangle after this line.
    actions = std::move(rebuilt);
    return matches;
}

// The pointers are borrowed: Clear, ReFormAction, assignment or a successful load of this
// combination ends their life.
std::vector<CMTAction*> CMTActionCombination::ActionPointers() const {
    std::vector<CMTAction*> pointers;
    for (const auto& action : actions) pointers.push_back(action.get());
    return pointers;
}

std::string CMTActionCombination::GetActionList() const {
    std::string list;
    for (const auto& action : actions) {
        // Exactly 1 counts as participating; other nonzero values are skipped, as in HasWaveForce.
        if (action->participates != 1) continue;
        if (!list.empty()) list += "+";
        list += action->name;
    }
    return list;
}

namespace {

// Null stands for an index outside the list, negative ones included; the three getters then fall
// back to the combination's own factor.
const CMTAction* ActionAt(const std::vector<std::unique_ptr<CMTAction>>& actions, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < actions.size() ? actions[static_cast<std::size_t>(i)].get()
                                                                   : nullptr;
}

}  // namespace

double CMTActionCombination::GetZhXS(int i) const {
    const CMTAction* action = ActionAt(actions, i);
    if (!action) return combFactor;
    // Tested before the use flag, so useCombFactor has no effect in a seismic combination: an
    // action of load type 20 appended there gives 0.0 even if combFactor is 0.7.
    if (combType == mtcomb::kSeismic) return action->seismicCombFactor;
    return useCombFactor != 0 ? combFactor : action->combFactor;
}

double CMTActionCombination::GetZyjzXS(int i) const {
    const CMTAction* action = ActionAt(actions, i);
    return action && useQuasiPermFactor == 0 ? action->quasiPermFactor : quasiPermFactor;
}

double CMTActionCombination::GetPyzXS(int i) const {
    const CMTAction* action = ActionAt(actions, i);
    return action && useFrequentFactor == 0 ? action->frequentFactor : frequentFactor;
}

bool CMTActionCombination::HasWaveForce(bool participatingOnly) const {
    return std::any_of(actions.begin(), actions.end(), [&](const auto& action) {
        return action->loadType == mtload::kWaveForce && (!participatingOnly || action->participates == 1);
    });
}

// ---- record ---------------------------------------------------------------

bool CMTActionCombination::ReadBaseRecord(calcframe::TextFile* f, int& versionRead) {
    // Writes straight into the members and can stop halfway, so callers run it on a scratch
    // object. They also check f for null first.
    std::string line;
    if (!gravitymodel::ReadTextLine(f, kLineCap, kNameBytes, name)) return false;
    if (!gravitymodel::ReadRecordLine(f, kLineCap, line)) return false;
    int count = 0;
    // Fields absent from a short line keep their earlier values, which is why the callers preset
    // version.
    calcframe::vsscanf(line, "%d,%d,%g,%g,%g,%d,%d,%d,%d", &combType, &waterLevel, &combFactor, &quasiPermFactor,
                       &frequentFactor, &count, &waveState, &version, &waveParam);
    // Saved now because version is set to the current number at the end, while the derived reader
    // still has to know what the file held.
    versionRead = version;
    // An action takes two lines of at least one byte each.
    count = std::max(count, 0);
    // Stops a corrupt count before the loop starts: with 100 bytes left, up to 51 actions pass and
    // 52 are refused.
    if (static_cast<std::size_t>(count) > f->BytesLeft() / 2 + 1) return false;
    actions.clear();
    for (int i = 0; i < count; ++i) {
        auto action = std::make_unique<CMTAction>();
        if (!action->LoadData(f)) return false;
        actions.push_back(std::move(action));
    }
    if (versionRead > 1) {
        if (!gravitymodel::ReadRecordLine(f, kLineCap, line)) return false;
        int items = 0;
        calcframe::vsscanf(line, "%d", &items);
        items = std::max(items, 0);
        if (static_cast<std::size_t>(items) > f->BytesLeft() + 1) return false;
        for (int i = 0; i < items; ++i) {
            CMTActCombCalItem item;
            if (!item.LoadData(f)) return false;
            // Items beyond the tenth are still read and then dropped, so the file position ends up
            // behind the whole block and the next line is found where expected.
            if (i < kMaxCalcItems) calcItems[static_cast<std::size_t>(i)] = std::move(item);
        }
        calcItemCount = std::min(items, kMaxCalcItems);
    }
    version = kRecordVersion;
    return true;
}

void CMTActionCombination::WriteBaseRecord(calcframe::TextFile* f) const {
    f->Printf("%s\n", NameLine(name));
    // The count comes from the list and the version from the constant, not the member, so the head
    // agrees with the blocks written below it.
    f->Printf("%d,%d,%f,%f,%f,%d,%d,%d,%d\n", combType, waterLevel, combFactor, quasiPermFactor, frequentFactor,
              static_cast<int>(actions.size()), waveState, kRecordVersion, waveParam);
    for (const auto& action : actions) action->SaveData(f);
    // calcItemCount is a public member, so it is clamped to keep the loop inside the array of ten.
    const int items = std::clamp(calcItemCount, 0, kMaxCalcItems);
    f->Printf("%d\n", items);
    for (int i = 0; i < items; ++i) calcItems[static_cast<std::size_t>(i)].SaveData(f);
}

int CMTActionCombination::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    // Members that the record does not store, such as useCombFactor and unitPermanentFactor, come
    // from this fresh object and so return to their defaults after a load.
    CMTActionCombination read;
    read.version = version;
    int versionRead = 0;
    if (!read.ReadBaseRecord(f, versionRead)) return 0;
    *this = std::move(read);
    return 1;
}

int CMTActionCombination::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    WriteBaseRecord(f);
    return 1;
}

int CGRQWActionCombination::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    // The base part and the wharf line share one scratch object, so a missing wharf line also
    // leaves this object unchanged.
    CGRQWActionCombination read;
    read.version = version;
    int versionRead = 0;
    if (!read.ReadBaseRecord(f, versionRead)) return 0;
    // Tests the number from the file; read.version is already 2 by now, and a version 0 record has
    // no wharf line to read.
    if (versionRead > 0) {
        std::string line;
        if (!gravitymodel::ReadRecordLine(f, kLineCap, line)) return 0;
        calcframe::vsscanf(line, "%d,%d,%d,%d,%d,%d", &read.craneCase, &read.spare1, &read.spare2,
                           &read.seismicMooringUnit, &read.spare4, &read.hasBackfill);
    }
    *this = std::move(read);
    return 1;
}

int CGRQWActionCombination::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    WriteBaseRecord(f);
    // Written unconditionally, which fits the version 2 that WriteBaseRecord has put in the head.
    f->Printf("%d,%d,%d,%d,%d,%d\n", craneCase, spare1, spare2, seismicMooringUnit, spare4, hasBackfill);
    return 1;
}
