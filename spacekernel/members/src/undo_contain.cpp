/*
 * Keeps the list of live members, an id lookup over it, and a history of adds and deletes grouped
 * into steps. Adding or deleting a member that records undo appends an entry through SaveObjects;
 * Undo and Redo walk the entries of one step and move its members out of or back into the list.
 * m_owned holds the members' lifetime, so a deleted member stays alive while its entry can still
 * bring it back. The list, the lookup and the entries hold plain pointers.
 */
#include "spacekernel/undo_contain.h"

#include <algorithm>

#include <calcframe/messages.h>

#include "spacekernel/gou_jian3d.h"
#include "spacekernel/view_port.h"

namespace {

constexpr std::uint32_t kSerialMask = 0xFFFFFFu;
// One below kSerialMask, so a serial up to this limit fits the low 24 bits of an id.
constexpr std::uint32_t kSerialLimit = 16777214u;  // the last serial handed out before restarting

void RepaintViewOf(const CGouJian3D* member) {
    if (member->m_pViewPort) member->m_pViewPort->InvalidateViewPort();
}

}  // namespace

CObject3DUndoContain::CObject3DUndoContain() : m_posUndo(m_listUndo.end()), m_posRedo(m_listUndo.end()) {}

CObject3DUndoContain::~CObject3DUndoContain() { DestroyData(); }

void CObject3DUndoContain::DestroyData() {
    // The history goes first because releasing an entry may erase its member from m_owned; the
    // final clear destroys the members that are left.
    UndoInit();
    m_list.clear();
    m_mapGouJian.clear();
    m_owned.clear();
}

// A member that is out of the list is kept alive by its entry alone: a delete in effect, or an add
// that was undone. In the other two cases the member is live or belongs to another entry, and must
// not be destroyed here.
void CObject3DUndoContain::ReleaseEntry(const StepEntry& entry) {
    const bool ownsMember = (entry.operation == OPER_DELETE && !entry.undone) ||
                            (entry.operation == OPER_ADD && entry.undone);
    if (ownsMember) m_owned.erase(entry.member);
}

void CObject3DUndoContain::ReleaseAllEntries() {
    for (const StepEntry& entry : m_listUndo) ReleaseEntry(entry);
    m_listUndo.clear();
}

void CObject3DUndoContain::UndoInit() {
    ReleaseAllEntries();
    m_nTotalSteps = 50;
    m_posUndo = m_listUndo.end();
    m_posRedo = m_listUndo.end();
    m_bInStep = 0;
    m_nStepNo = 0;
    m_nCurSteps = 0;
    m_bCanUndo = 0;
    m_bCanRedo = 0;
}

// The serial is stored as used at once; a type not seen before starts at 1.
std::uint32_t CObject3DUndoContain::GetNextXuHaoFromMap(std::uint8_t type) {
    const auto found = m_mapXuHao.find(type);
    const std::uint32_t serial = found == m_mapXuHao.end() ? 1u : found->second + 1u;
    m_mapXuHao[type] = serial;
    return serial;
}

// The counter is raised, never lowered, so adding a member with a low id cannot cause later ids to
// repeat.
void CObject3DUndoContain::SetNextXuHaoToMap(std::uint8_t type, std::uint32_t serial) {
    const auto found = m_mapXuHao.find(type);
    if (found == m_mapXuHao.end() || found->second < serial) m_mapXuHao[type] = serial;
}

std::uint32_t CObject3DUndoContain::GetNextID(std::uint8_t type) {
    std::uint32_t serial = GetNextXuHaoFromMap(type);
    // The type fills the top byte: type 1 with serial 5 gives 0x01000005.
    const std::uint32_t typeBits = std::uint32_t{type} << 24;
    if (serial > kSerialLimit) {
        tell_error(201, "错误：同类构件累计数目已超过了设计极限，软件不能继续运行!");
        // Start again at 1, but never hand out an id that is still held.
        serial = 1;
        while (serial <= kSerialLimit && IsHeld(typeBits | serial)) ++serial;
        m_mapXuHao[type] = serial;
    }
    return typeBits | (serial & kSerialMask);
}

// Takes ownership, so the member must come from new. The counter is raised past its serial first,
// which keeps GetNextID from giving the same id out next.
int CObject3DUndoContain::AddGoujian(CGouJian3D* member) {
    SetNextXuHaoToMap(static_cast<std::uint8_t>(member->m_dwGouJianID >> 24), member->m_dwGouJianID & kSerialMask);
    // Does nothing for a member already owned, so no second owner is made.
    m_owned.try_emplace(member, member);
    AddGouJianDirect(member);
    if (member->m_bRecordUndo) SaveObjects(OPER_ADD, member);
    return 1;
}

int CObject3DUndoContain::DeleteGouJian(CGouJian3D* member) {
    if (member->m_bRecordUndo) {
        // The entry now stands for the removed member, which stays in m_owned until ReleaseEntry
        // drops it.
        SaveObjects(OPER_DELETE, member);
        DeleteGouJianDirect(member);
        return 1;
    }
    DeleteGouJianDirect(member);
    // Not recorded: the caller owns the member again.
    if (auto found = m_owned.find(member); found != m_owned.end()) {
        // Without the release, the erase would delete a member the caller still holds.
        static_cast<void>(found->second.release());
        m_owned.erase(found);
    }
    return 1;
}

int CObject3DUndoContain::DeleteGouJian(std::uint32_t id) {
    if (CGouJian3D* member = FindGouJian(id)) DeleteGouJian(member);
    return 1;
}

CGouJian3D* CObject3DUndoContain::FindGouJian(std::uint32_t id) const {
    const auto found = m_mapGouJian.find(id);
    return found == m_mapGouJian.end() ? nullptr : found->second;
}

int CObject3DUndoContain::AddGouJianDirect(CGouJian3D* member) {
    m_bModified = 1;
    m_list.push_back(member);
    m_mapGouJian[member->m_dwGouJianID] = member;
    return 1;
}

int CObject3DUndoContain::DeleteGouJianDirect(CGouJian3D* member) {
    m_bModified = 1;
    if (const auto at = std::find(m_list.begin(), m_list.end(), member); at != m_list.end()) m_list.erase(at);
    m_mapGouJian.erase(member->m_dwGouJianID);
    return 1;
}

int CObject3DUndoContain::DeleteGouJianDirect(std::uint32_t id) {
    if (CGouJian3D* member = FindGouJian(id)) DeleteGouJianDirect(member);
    return 1;
}

void CObject3DUndoContain::SaveObjects(OPER_TYPE operation, CGouJian3D* member) {
    // The first entry opens a step; later ones share its number while m_bInStep stays set.
    if (!m_bInStep) {
        m_bInStep = 1;
        ++m_nStepNo;
        ++m_nCurSteps;
        // The new step is already counted, so a limit of 50 keeps 49 steps.
        if (m_nCurSteps == m_nTotalSteps) {
            --m_nCurSteps;
            // Drop the oldest step.
            const int oldest = m_listUndo.empty() ? 0 : m_listUndo.front().step;
            while (!m_listUndo.empty() && m_listUndo.front().step == oldest) {
                ReleaseEntry(m_listUndo.front());
                m_listUndo.pop_front();
            }
        }
    }
    // Drop the redo part.
    if (m_posUndo != m_listUndo.end()) {
        // The entry at m_posUndo is the newest one still in effect; those behind it were undone
        // and can no longer be redone.
        while (std::prev(m_listUndo.end()) != m_posUndo) {
            ReleaseEntry(m_listUndo.back());
            m_listUndo.pop_back();
        }
    } else if (!m_listUndo.empty()) {
        // Every step was undone.
        ReleaseAllEntries();
        m_nStepNo = 0;
        m_nCurSteps = 0;
    }
    m_listUndo.push_back({m_nStepNo, operation, member, 0});
    m_posUndo = std::prev(m_listUndo.end());
    m_posRedo = m_listUndo.end();
    m_bCanUndo = 1;
    m_bCanRedo = 0;
}

void CObject3DUndoContain::Undo(ui::Window*, MemberList& changed, std::vector<OPER_TYPE>& ops) {
    if (!m_bCanUndo || m_listUndo.empty()) return;
    // Entries are taken newest first, so changes within a step are reversed in the opposite order.
    // The ops list gets what was done to the list now: undoing an add reports OPER_DELETE.
    auto at = m_posUndo != m_listUndo.end() ? m_posUndo : std::prev(m_listUndo.end());
    const int step = at->step;
    bool passedFront = false;
    while (at->step == step) {
        at->undone = 1;
        CGouJian3D* member = at->member;
        if (at->operation == OPER_ADD) {
            RepaintViewOf(member);
            DeleteGouJianDirect(member);
            changed.push_back(member);
            ops.push_back(OPER_DELETE);
        } else {
            AddGouJianDirect(member);
            RepaintViewOf(member);
            changed.push_back(member);
            ops.push_back(OPER_ADD);
        }
        // Stepping back from the first entry is not allowed for a list iterator, so the walk stops
        // here.
        if (at == m_listUndo.begin()) {
            passedFront = true;
            break;
        }
        --at;
    }
    if (passedFront) {
        m_posUndo = m_listUndo.end();
        m_bCanUndo = 0;
        // end() together with m_bCanRedo set tells Redo to start at the front of the list.
        m_posRedo = m_listUndo.end();
    } else {
        // With entries of steps 1, 1, 2, 2, undoing step 2 leaves m_posUndo on the second entry
        // and m_posRedo on the third.
        m_posUndo = at;
        m_posRedo = std::next(at);
    }
    m_bCanRedo = 1;
    --m_nCurSteps;
}

void CObject3DUndoContain::Redo(ui::Window*, MemberList& changed, std::vector<OPER_TYPE>& ops) {
    if (!m_bCanRedo || m_listUndo.empty()) return;
    auto at = m_posRedo != m_listUndo.end() ? m_posRedo : m_listUndo.begin();
    const int step = at->step;
    while (at != m_listUndo.end() && at->step == step) {
        at->undone = 0;
        CGouJian3D* member = at->member;
        if (at->operation == OPER_ADD) {
            AddGouJianDirect(member);
            RepaintViewOf(member);
            changed.push_back(member);
            ops.push_back(OPER_ADD);
        } else {
            RepaintViewOf(member);
            DeleteGouJianDirect(member);
            changed.push_back(member);
            ops.push_back(OPER_DELETE);
        }
        ++at;
    }
    m_posRedo = at;
    if (at == m_listUndo.end()) m_bCanRedo = 0;
    // After the last step is redone the next undo starts at the last entry,
    // held as that entry so that a new action keeps the undo history.
    m_posUndo = std::prev(at);
    m_bCanUndo = 1;
    ++m_nCurSteps;
}
