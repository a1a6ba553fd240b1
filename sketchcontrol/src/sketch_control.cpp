// The control object: its slots, properties, control-level methods, events
// and window.
#include "sketchcontrol/sketch_control.h"

#include <algorithm>
#include <new>

#include <calcframe/dxf.h>
#include <calcframe/globals.h>
#include <calcframe/shx.h>
#include <ui/messages.h>
#include <winport/paths.h>

#include "arguments.h"

using namespace sketch;

namespace {

// Keeps up to ten drawings in fixed slots and links the host's calls, the view window and the
// event sinks to them. One index names the drawing the view shows, another the drawing that the
// drawing methods write to; both are clamped, so -3 becomes 0 and 12 becomes 9. The slots stay
// empty until the window is created, so code that uses a slot checks for a null drawing first.
// User actions travel the other way: the view sends a notification, the control turns it into an
// event, and the sinks are called in the order they were added.
int Clamp(std::int32_t v) { return std::clamp(v, 0, kDrawings - 1); }

}  // namespace

// m_bgColor starts from the view's own back colour, which requires m_view to be declared before it
// in the class.
CSketchControlCtrl::CSketchControlCtrl() : m_bgColor(m_view.m_crBack) {
    OnMessage(kMsgViewNotify, [this](ui::WPARAM w, ui::LPARAM l) { return OnViewNotify(w, l); });
}

CSketchControlCtrl::~CSketchControlCtrl() {
    // The windows go first, so that the view paints no drawing while the
    // drawings are freed.
    Destroy();
    for (auto& slot : m_aDrawing) slot.reset();
}

// Gives null both for an index out of range and for an empty slot, so callers need a single test.
// The range check comes before the cast, which would turn -1 into a huge index.
CPenJT* CSketchControlCtrl::Drawing(int index) const {
    if (index < 0 || index >= kDrawings) return nullptr;
    return m_aDrawing[static_cast<std::size_t>(index)].get();
}

// ---- events ----

int CSketchControlCtrl::Advise(ISketchControlEvents* sink) {
    if (!sink) return 0;
    // The cookie stored here is the one returned below, because the counter is raised only after
    // its value is taken. Zero is the answer for a null sink.
    m_aSink.push_back({m_nNextCookie, sink, {}});
    return m_nNextCookie++;
}

int CSketchControlCtrl::Advise(DispatchSink sink) {
    if (!sink) return 0;
    // The null object pointer marks this entry as a dispatch sink; Fire chooses the way of calling
    // by it.
    m_aSink.push_back({m_nNextCookie, nullptr, std::move(sink)});
    return m_nNextCookie++;
}

void CSketchControlCtrl::Unadvise(int cookie) {
    // An unknown cookie matches no entry and leaves the list as it is.
    std::erase_if(m_aSink, [cookie](const Sink& s) { return s.cookie == cookie; });
}

// The list a must hold as many values as the event takes, since the cases index it without a
// check: three for the mouse events, two for the selection events, one for EntityHited.
void CSketchControlCtrl::Fire(int dispid, std::vector<int> a) {
    // A sink removed during the loop is still in this copy and still gets the current event, so a
    // sink object has to live until Fire returns.
    const std::vector<Sink> sinks = m_aSink;  // a sink may unadvise while it is called
    for (const Sink& s : sinks) {
        if (s.object) {
            ISketchControlEvents& e = *s.object;
            switch (dispid) {
            case event::kLButtonDown: e.LButtonDown(a[0], a[1], a[2]); break;
            case event::kAfterEndSelect: e.AfterEndSelect(a[0], a[1]); break;
            case event::kAfterStartSelect: e.AfterStartSelect(a[0], a[1]); break;
            case event::kAfterSelectChanged: e.AfterSelectChanged(a[0], a[1]); break;
            case event::kLButtonDblClick: e.LButtonDblClick(a[0], a[1], a[2]); break;
            case event::kEntityHited: e.EntityHited(a[0]); break;
            default: break;
            }
        } else {
            // Dispatch sinks get the event number as it is, with each value wrapped as an I4
            // variant, so even a number the switch above ignores would reach them.
            std::vector<Variant> args;
            for (int v : a) args.push_back(Variant::I4(v));
            s.dispatch(dispid, args);
        }
    }
}

// ---- properties ----

void CSketchControlCtrl::SetCurrView(std::int32_t v) {
    // The index is kept even when its slot is empty. OnCreated reads it later, so a view chosen
    // before the window exists takes effect then; the modified flag is raised only if a drawing is
    // shown now.
    m_nCurrView = Clamp(v);
    if (CPenJT* pen = Drawing(m_nCurrView)) {
        m_view.SetDxf(pen);
        SetModifiedFlag();
    }
}

void CSketchControlCtrl::SetCurrDraw(std::int32_t v) {
    m_nCurrDraw = Clamp(v);
    SetModifiedFlag();
}

// The property keeps the caller's value while the view gets 0 or 1. InsertDxf3D compares the
// view's flag with 1, so a 5 passed on unchanged would be refused there.
void CSketchControlCtrl::SetThreeDimension(std::int32_t v) {
    m_nThreeDimension = v;
    m_view.m_b3D = v != 0 ? 1 : 0;
    UpdateView();
    SetModifiedFlag();
}

// Null means either no current drawing or a name the pen does not know; the getters below then
// give 0 and the setters change nothing.
float* CSketchControlCtrl::PenSetting(std::string_view name) const {
    CPenJT* pen = Pen();
    return pen ? pen->Setting(name) : nullptr;
}

// Makes one getter and one setter per entry of the list. Both look the value up by the entry's own
// name as text, so that name must match what the pen's Setting accepts. The modified flag is
// raised only when a value was really stored.
#define SKETCH_DEFINE_SETTING(name, id)                 \
    float CSketchControlCtrl::Get##name() const {       \
        const float* s = PenSetting(#name);             \
        return s ? *s : 0.0f;                           \
    }                                                   \
    void CSketchControlCtrl::Set##name(float value) {   \
        if (float* s = PenSetting(#name)) {             \
            *s = value;                                 \
            SetModifiedFlag();                          \
        }                                               \
    }
SKETCH_PEN_SETTINGS(SKETCH_DEFINE_SETTING)
#undef SKETCH_DEFINE_SETTING

std::string CSketchControlCtrl::GetExePath() const { return G_strExePath; }

void CSketchControlCtrl::SetExePath(Text path) {
    // The folder is where fonts and data files of the whole process are
    // read from: only a real folder with the shape font is taken.
    if (path.empty() || path.front() != '/' || path.size() > kPathBuffer - 1) return;
    const std::string folder(path);
    if (!winport::FolderExists(folder) || !winport::FileExists(winport::JoinPath(folder, "TXT.SHX"))) return;
    // This has to come before the two font calls, which read the folder from G_strExePath. That
    // global ends in a slash even when the given path does not.
    calcframe::SetExePath(path);
    G_ShapeFont.SetTxtFont(G_strExePath, "TXT.SHX");
    G_ShapeFont.SetHzFont(G_strExePath, "HZTXT.SHX");
    SetModifiedFlag();
}

void CSketchControlCtrl::SetbgColor(std::uint32_t colour) {
    m_bgColor = colour;
    m_view.m_crBack = static_cast<ui::Colour>(colour);
    UpdateView();
    SetModifiedFlag();
}

void CSketchControlCtrl::SetSelectMode(std::int32_t v) {
    m_view.m_nSelectMode = v;
    SetModifiedFlag();
}

void CSketchControlCtrl::SetSelectGroup(std::int32_t v) {
    m_view.m_bSelectGroup = v != 0 ? 1 : 0;
    SetModifiedFlag();
}

// The group number goes to every drawing that exists, not just the current one, so switching
// drawings later does not change the number given to new entities.
void CSketchControlCtrl::SetCurrGroupID(std::int32_t v) {
    m_nCurrGroupID = v;
    for (auto& pen : m_aDrawing)
        if (pen) pen->SetCurEntityID(v);
    SetModifiedFlag();
}

// ---- control-level methods ----

std::int32_t CSketchControlCtrl::ClearDraw(std::int32_t Index) {
    // Both ends of the range give the same code here: -1 and 10 each return kIndexBelow, unlike
    // CheckIndexes, which tells them apart.
    if (Index < 0 || Index >= kDrawings) return kIndexBelow;
    CPenJT* pen = Drawing(Index);
    if (!pen) return kDone;
    const bool shown = m_view.m_pDxf == pen;
    // The view lets go of the drawing before its contents are cleared and gets it back once the
    // tables are written, so it holds no pointer into a half-built drawing.
    if (shown) m_view.SetDxf(nullptr);
    pen->Clear();
    pen->New_MemDxf();
    // Only the HZ style is put back. The axis text style and the dimension style that SetupDrawing
    // adds at creation are not.
    pen->Add_STyle("HZ", "txt", "hztxt", 0.0f, 0.75f);
    pen->Write_Tables();
    if (shown) m_view.SetDxf(pen);
    return kDone;
}

std::int32_t CSketchControlCtrl::LoadDxf(Text FileName) {
    CPenJT* pen = Pen();
    if (!pen) return kNoDrawing;
    // The result of the read is not passed on: a missing file and a path that does not fit both
    // end in kDone.
    if (PathFits(FileName)) pen->Read_FileDxf_To_Mem(std::string(FileName));
    return kDone;
}

namespace {

// The index checks of the insertions and Set_ENV: FromDxf first.
int CheckIndexes(std::int32_t from, std::int32_t to) {
    for (const std::int32_t i : {from, to}) {
        if (i < 0) return kIndexBelow;
        if (i > kDrawings - 1) return kIndexAbove;
    }
    return kDone;
}

}  // namespace

std::int32_t CSketchControlCtrl::InsertDxf(std::int32_t FromDxf, std::int32_t ToDxf, float X0, float Y0, float angle,
                                           float ScaleX, float ScaleY) {
    if (const int bad = CheckIndexes(FromDxf, ToDxf)) return bad;
    CPenJT* from = Drawing(FromDxf);
    CPenJT* to = Drawing(ToDxf);
    if (!from || !to) return kNoDrawing;
    to->InsertDxf(from, X0, Y0, angle, ScaleX, ScaleY);
    return kDone;
}

std::int32_t CSketchControlCtrl::InsertDxf3D(std::int32_t FromDxf, std::int32_t ToDxf, const Variant& MoveXYZ,
                                             const Variant& RotXYZ, const Variant& ScaleXYZ) {
    if (const int bad = CheckIndexes(FromDxf, ToDxf)) return bad;
    // The mode is tested after the indexes but before the drawings and arrays, so outside 3D mode
    // the arrays are not even read.
    if (m_view.m_b3D != 1) return kNot3D;
    CPenJT* from = Drawing(FromDxf);
    CPenJT* to = Drawing(ToDxf);
    if (!from || !to) return kNoDrawing;
    ArrayReader arrays;
    const float* move = arrays.Read(MoveXYZ, 3);
    const float* rot = arrays.Read(RotXYZ, 3);
    // The scale is read last on purpose of the result: Count gives the smallest count of the three
    // arrays, but Status speaks for the last one read. Four scale values are therefore reported,
    // yet the drawing is still inserted.
    const float* scale = arrays.Read(ScaleXYZ, 3);
    if (arrays.Empty()) return kArrayNone;
    // A triple with fewer than three values cannot place the drawing.
    if (arrays.Count() < 3) return kArrayShorter;
    to->InsertDxf(from, move, rot, scale);
    return arrays.Status();
}

std::int32_t CSketchControlCtrl::WriteDxf(Text FileName) {
    CPenJT* pen = Pen();
    if (!pen) return kNoDrawing;
    // A path that does not fit writes nothing and gives kDone, which is 0; otherwise the pen's own
    // result is returned, 1 for a file that was written.
    if (!PathFits(FileName)) return kDone;
    return pen->Write_MemDxf_To_File(std::string(FileName));
}

std::int32_t CSketchControlCtrl::ZoomAll() {
    m_view.All();
    return kDone;
}

std::int32_t CSketchControlCtrl::ClearView() {
    // Clears the drawing that is shown, which need not be the one being drawn in. The index is
    // already clamped, so the result of ClearDraw can be dropped.
    ClearDraw(m_nCurrView);
    return kDone;
}

std::int32_t CSketchControlCtrl::UpdateView() {
    m_view.Invalidate();
    return kDone;
}

std::int32_t CSketchControlCtrl::GetSelectedGroupID(std::int32_t nIndex) const { return m_view.SelectedGroup(nIndex); }

std::int32_t CSketchControlCtrl::GetSelectedCount() const { return static_cast<std::int32_t>(m_view.m_aSelList.size()); }

void CSketchControlCtrl::ClearSelectList() { m_view.ClearSelList(); }
void CSketchControlCtrl::AddSelEnt(std::int32_t nID) { m_view.AddSelEnt(nID); }
void CSketchControlCtrl::DelSelEnt(std::int32_t nID) { m_view.DelSelEnt(nID); }
void CSketchControlCtrl::SetSingleSelect(std::int16_t bSingle) { m_view.m_bSingleSelect = bSingle; }

void CSketchControlCtrl::SetBakGroundTuCeng(std::int16_t iCengHao, std::int16_t iDrawIndex) {
    // An index out of range or an empty slot reaches the view as a null drawing.
    m_view.SetDispDxf(Drawing(iDrawIndex), iCengHao);
}

void CSketchControlCtrl::BeginOneTimeMutipleSelect(std::int32_t nCmdID) {
    m_view.BeginOneTimeMutipleSelect(nCmdID);
    // The event follows the call to the view, so a sink already finds the selection begun.
    Fire(event::kAfterStartSelect, {0, nCmdID});
}

std::int16_t CSketchControlCtrl::IfEntSelected(std::int32_t nEntityID) const { return m_view.IfEntSelected(nEntityID); }

// Kept as it always was: the colour is set through SetCurColor.
std::int32_t CSketchControlCtrl::SetCurColorRGB(std::uint32_t) { return kDone; }

// ---- window ----

std::unique_ptr<CPenJT> CSketchControlCtrl::NewDrawing() { return std::make_unique<CPenJT>(true); }

// All ten or none: when one cannot be allocated, those made are freed and
// the control goes on without drawings.
void CSketchControlCtrl::CreateDrawings() {
    for (auto& slot : m_aDrawing) {
        try {
            slot = NewDrawing();
        } catch (const std::bad_alloc&) {
            // Slots not yet filled are reset too, which does nothing to them. The later steps of
            // OnCreated accept empty slots, so creation still runs to its end.
            for (auto& made : m_aDrawing) made.reset();
            return;
        }
    }
}

// Styles come first and Write_Tables last, so that the tables are written with the styles in them;
// the dimension style is added before it is made current by name.
void CSketchControlCtrl::SetupDrawing(CPenJT& pen) {
    pen.Add_STyle("HZ", "TXT", "Hztxt", 0.0f, 0.75f);
    pen.Add_STyle("YQ_AXISTXT", "txt", "hztxt", 0.0f, 0.6f);
    pen.Add_DimStyle("ARCHITECTURE", 0.7f, 2.0f, 2.5f, 2.0f, 0.0f, 0.7f, 0, "STANDARD", 3.0f, 0, 100.0f, 1.0f, 1.0f);
    pen.SetCurDimStyle("ARCHITECTURE");
    pen.WaveLineLen = 1.0f;
    pen.WaveLineHig = 1.0f;
    pen.Write_Tables();
}

void CSketchControlCtrl::OnCreated() {
    const ui::Rect rect = ClientRect();
    m_view.m_nViewOption = 1;
    m_view.m_nSelectMode = 0;
    m_view.Create(rect, this, kViewId);
    m_view.Show(ui::ShowCmd::Show);
    CreateDrawings();
    // The work path is the folder of the module that holds the control.
    calcframe::SetWorkPath(winport::FolderOf(winport::ModulePathOf(reinterpret_cast<const void*>(&AboutBoxTemplate))));
    // The fonts are set before the drawings are prepared and before the view gets one to show.
    G_ShapeFont.SetTxtFont(G_strExePath, "TXT.SHX");
    G_ShapeFont.SetHzFont(G_strExePath, "HZTXT.SHX");
    G_HightText = 1.0f;
    for (auto& pen : m_aDrawing)
        if (pen) SetupDrawing(*pen);
    m_view.SetDxf(Drawing(m_nCurrView));
    m_view.All();
}

void CSketchControlCtrl::OnSize(ui::Size client) {
    // A size message can arrive before OnCreated has made the view window; OnCreated takes the
    // client size itself, so nothing is lost.
    if (!m_view.IsCreated()) return;
    m_view.Move({0, 0, client.cx, client.cy}, true);
    m_view.All();
}

void CSketchControlCtrl::OnKey(const ui::KeyEvent& event) {
    switch (event.key) {
    case ui::key::Space:
        m_view.m_nMouseMode = 0;
        m_view.m_nSubMode = 0;
        UpdateView();
        m_view.m_cursor = CAdvDxfWnd::Cursor::Arrow;
        break;
    case '1':
    case '2':
    case '3':
    case '4': {
        // Indexed by the key minus '1', so key 1 selects mode 2, key 2 mode 3, key 3 mode 1 and
        // key 4 mode 4. The case labels keep the index within 0 to 3.
        static constexpr int kModeOfKey[] = {2, 3, 1, 4};
        m_view.m_nMouseMode = kModeOfKey[event.key - '1'];
        m_view.m_nSubMode = 0;
        UpdateView();
        break;
    }
    case 'A': m_view.All(); break;
    case 'Z': m_view.Right(); break;
    case 'C': m_view.Left(); break;
    case 'S': m_view.Down(); break;
    case 'X': m_view.Up(); break;
    default: break;
    }
    // The base window gets the key as well, whether or not it was handled above.
    ui::Window::OnKey(event);
}

// For the mouse codes the position and key flags are read from the view's members, so the view
// must store them before it notifies. The value argument matters only for codes 102 and 103.
ui::LRESULT CSketchControlCtrl::OnViewNotify(ui::WPARAM code, ui::LPARAM value) {
    const int v = static_cast<int>(value);
    switch (code) {
    case 1: Fire(event::kLButtonDown, {static_cast<int>(m_view.m_nKeyFlags), m_view.m_nX, m_view.m_nY}); break;
    case 5: Fire(event::kLButtonDblClick, {static_cast<int>(m_view.m_nKeyFlags), m_view.m_nX, m_view.m_nY}); break;
    case 101: {
        const int count = GetSelectedCount();
        // Reports the group of the last selected entry: with three selected, index 2 is asked for.
        // An empty selection gives -1 without asking the view.
        Fire(event::kAfterSelectChanged, {count, count > 0 ? GetSelectedGroupID(count - 1) : -1});
        break;
    }
    case 102: Fire(event::kAfterEndSelect, {GetSelectedCount(), v}); break;
    case 103: Fire(event::kEntityHited, {v}); break;
    default: break;
    }
    return -1;
}
