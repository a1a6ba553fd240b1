#pragma once
// CObject3DUndoContain: the members of one 3D document, in order of
// addition, with ids per member type and an undo list of adds and deletes
// grouped into steps (every recorded entry between two Start calls forms
// one step; at most 49 steps stay undoable).
//
// Ownership: the container owns every member it holds, and every member
// that only an undo entry still refers to (deleted and not undone, or added
// and undone); discarding such an entry destroys the member. A member
// deleted while its m_bRecordUndo is 0 belongs to the caller again.
// Pointers cross the interface raw; ownership is kept inside.

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "spacekernel_export.h"

class CGouJian3D;

namespace ui {
class Window;
}

// What an undo entry did: the member was added (0) or deleted (1).
enum OPER_TYPE : std::int32_t { OPER_ADD = 0, OPER_DELETE = 1 };

class SPACEKERNEL_EXPORT CObject3DUndoContain {
public:
    using MemberList = std::list<CGouJian3D*>;
    using Position = MemberList::const_iterator;

    CObject3DUndoContain();
    CObject3DUndoContain(const CObject3DUndoContain&) = delete;
    CObject3DUndoContain& operator=(const CObject3DUndoContain&) = delete;
    // Destroys every member still held or owned by an entry.
    virtual ~CObject3DUndoContain();

    // The held members in order of addition; positions are list iterators.
    const MemberList& Members() const { return m_list; }
    Position begin() const { return m_list.begin(); }
    Position end() const { return m_list.end(); }
    std::size_t size() const { return m_list.size(); }

    // Discards every entry, destroys every held member and resets the undo
    // state as UndoInit does.
    void DestroyData();
    // The next id of the type: type byte in bits 24-31, serial in 0-23.
    // Past serial 16777214 the user is told (201) and numbering starts again
    // at 1, skipping serials still held.
    std::uint32_t GetNextID(std::uint8_t type);
    // The stored serial + 1 (1 for a new type), stored.
    std::uint32_t GetNextXuHaoFromMap(std::uint8_t type);
    // Stores serial unless the type already has a larger one.
    void SetNextXuHaoToMap(std::uint8_t type, std::uint32_t serial);
    // Takes ownership of the member; records the add when m_bRecordUndo is set. 1.
    int AddGoujian(CGouJian3D* member);
    // Takes the member out; recorded (the entry then owns it) when its
    // m_bRecordUndo is set, else handed back to the caller. 1.
    int DeleteGouJian(CGouJian3D* member);
    // The same for the member held under id; an id not held changes nothing. 1.
    int DeleteGouJian(std::uint32_t id);
    // The member held under id (owned by the container), or null.
    CGouJian3D* FindGouJian(std::uint32_t id) const;
    std::uint8_t GetContainNo() const { return m_byteContainNo; }
    void SetContainNo(std::uint8_t no) { m_byteContainNo = no; }
    // The next recorded entry begins a new step.
    void Start() { m_bInStep = 0; }
    // Discards every entry and resets the undo state (limit 50).
    void UndoInit();
    int CanUndo() const { return m_bCanUndo; }
    int CanRedo() const { return m_bCanRedo; }
    // Undoes one step, last entry first; appends each member put in or taken
    // out to changed and 0 (put in) or 1 (taken out) to ops. The window is
    // not used here.
    void Undo(ui::Window* window, MemberList& changed, std::vector<OPER_TYPE>& ops);
    // Redoes one step, first entry first, reporting the same way.
    void Redo(ui::Window* window, MemberList& changed, std::vector<OPER_TYPE>& ops);
    void SetModifiedFlag(int modified) { m_bModified = modified; }
    int IfModified() const { return m_bModified; }
    // The number of the step most recently begun.
    int GetStepNo() const { return m_nStepNo; }

protected:
    struct StepEntry {
        int step;
        OPER_TYPE operation;
        CGouJian3D* member;
        int undone;
    };
    using EntryList = std::list<StepEntry>;

    void SaveObjects(OPER_TYPE operation, CGouJian3D* member);
    int AddGouJianDirect(CGouJian3D* member);
    int DeleteGouJianDirect(CGouJian3D* member);
    int DeleteGouJianDirect(std::uint32_t id);
    void SetTotalSteps(int steps) { m_nTotalSteps = steps; }
    int GetTotalSteps() const { return m_nTotalSteps; }

private:
    // Forgets the entry; destroys its member when the entry owns it.
    void ReleaseEntry(const StepEntry& entry);
    void ReleaseAllEntries();
    bool IsHeld(std::uint32_t id) const { return m_mapGouJian.count(id) != 0; }

    MemberList m_list;
    std::uint8_t m_byteContainNo = 0;
    std::unordered_map<std::uint32_t, CGouJian3D*> m_mapGouJian;
    int m_nTotalSteps = 50;
    EntryList m_listUndo;
    EntryList::iterator m_posUndo;  // end(): the last entry
    EntryList::iterator m_posRedo;  // end(): the first entry
    std::map<std::uint8_t, std::uint32_t> m_mapXuHao;
    int m_bInStep = 0;
    int m_bCanUndo = 0;
    int m_bCanRedo = 0;
    int m_nStepNo = 0;
    int m_nCurSteps = 0;
    int m_bModified = 0;
    // Every member held or owned by an entry.
    std::unordered_map<CGouJian3D*, std::unique_ptr<CGouJian3D>> m_owned;
};
