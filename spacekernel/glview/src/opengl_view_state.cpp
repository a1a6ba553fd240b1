// CYqOpenGLView: the running command's state, the view stack and the frame
// and driver dumps.

#include <cstdio>

#include <glport/get.h>
#include <ui/backend.h>
#include <winport/text_file.h>

#include "gl_frame.h"
#include "spacekernel/gou_jian3d.h"
#include "spacekernel/opengl_view.h"

namespace {

// Windows' cursor-refresh message, sent when a state is switched in.
constexpr unsigned kSetCursorMessage = 0x0020;

// Takes the low byte first whatever the host's byte order, so 54 over 4 bytes comes out as 36 00
// 00 00 in hex. Bits above the requested bytes are dropped.
void PutLE(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
}

bool WriteAll(const std::string& path, const char* mode, const std::string& bytes) {
    winport::FilePtr file = winport::OpenFile(path, mode);
    if (!file) return false;
    return std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
}

// glGetString may give null, for example without a current context, and a std::string must not be
// built from null; the caller gets an empty text instead.
std::string GLText(GLenum name) {
    const char* s = glport::GetString(name);
    return s ? s : "";
}

}  // namespace

// The push has to come first, because it saves the interrupted command from m_pCurWork before that
// is overwritten. Run starts last, with the new command already current.
void CYqOpenGLView::DoWork(CDtWork3D* work) {
    PushViewStack();
    m_pCurWork = work;
    if (!IsStockObject(work)) ClearSelectedList();
    if (work) work->Run();
}

void CYqOpenGLView::PushViewStack() {
    COperStackItem_3D item;
    item.m_pWork = m_pCurWork;
    item.m_nState = m_nState;
    item.m_nAux1 = m_nSubState;
    item.m_nAux2 = m_nExtraWord;
    item.m_nMsgID = int(m_nMessage);
    item.m_nPointCount = m_nPointCount;
    // The copy stops at kMaxPoints, although the count stored above is not cut; SwitchState
    // therefore takes its count from PointsInUse().
    for (int i = 0; i < m_nPointCount && i < COperStackItem_3D::kMaxPoints; ++i) item.m_Points[i] = m_Points[i];
    item.m_bFlag = m_bFlag;
    item.m_Bytes = m_Bytes;
    m_ViewStack.push_front(item);
}

// On an empty stack this returns 0 and leaves item as the caller passed it.
int CYqOpenGLView::PopViewStack(COperStackItem_3D& item) {
    if (m_ViewStack.empty()) return 0;
    item = m_ViewStack.front();
    m_ViewStack.pop_front();
    return 1;
}

// Every field is put back before the cursor message goes out, so its handler already sees the
// restored state. The saved message is posted last.
void CYqOpenGLView::SwitchState(COperStackItem_3D item, ui::WPARAM wParam) {
    m_nState = item.m_nState;
    m_nSubState = item.m_nAux1;
    m_nExtraWord = item.m_nAux2;
    m_pCurWork = item.m_pWork;
    m_nPointCount = short(item.PointsInUse());
    m_nMessage = unsigned(item.m_nMsgID);
    m_bFlag = item.m_bFlag;
    m_Bytes = item.m_Bytes;
    for (int i = 0; i < m_nPointCount; ++i) m_Points[i] = item.m_Points[std::size_t(i)];
    for (float& c : m_PointOffset) c = 0.0f;
    Send(kSetCursorMessage);
    ui::Post(Handle(), m_nMessage, wParam, 0);
}

// ClearWork runs first, while the command and its state are still in place. The view stack is left
// alone.
void CYqOpenGLView::ReSetToInitialState(int n) {
    ClearWork(n);
    m_nSubState = 0;
    m_nState = 0;
    m_pCurWork = nullptr;
    m_bFlag = 255;
    m_Bytes.clear();
    ClearSelectedList();
    Send(kSetCursorMessage);
    m_nResetWord = 0;
}

void CYqOpenGLView::RevokeCurCmd(int n) {
    COperStackItem_3D popped;
    // A stacked command is the derived view's to restore, in ClearWork.
    if (PopViewStack(popped) && popped.m_pWork) ClearWork(n);
    else ReSetToInitialState(n);
}

// The members are not deleted, only marked with status 0. That must happen before clear(), which
// drops the pointers needed to reach them.
void CYqOpenGLView::ClearSelectedList() {
    if (!m_pSelectedList) return;
    for (CGouJian3D* member : *m_pSelectedList)
        if (member) member->set_m_byteStatus(0);
    m_pSelectedList->clear();
}

int CYqOpenGLView::ReadPixels(std::vector<std::uint8_t>& buffer, int& width, int& height, int& stride) {
    if (!MakeCurrent()) return 0;
    gl_frame::ReadViewport(buffer, width, height, stride);
    return 1;
}

// 54 is the 14-byte file header plus the 40-byte info header, so a 2 x 2 image with stride 8 gives
// a file size of 54 + 16 = 70. A positive height in a BMP means bottom-up rows, and the rows are
// copied as they come, padding included.
std::string BmpFileBytes(const std::vector<std::uint8_t>& rows, int width, int height, int stride) {
    std::string out = "BM";
    PutLE(out, 54u + std::uint32_t(height) * std::uint32_t(stride), 4);
    PutLE(out, 0, 2);
    PutLE(out, 0, 2);
    PutLE(out, 54, 4);
    PutLE(out, 40, 4);
    PutLE(out, std::uint32_t(width), 4);
    PutLE(out, std::uint32_t(height), 4);
    PutLE(out, 1, 2);
    PutLE(out, 24, 2);
    // Six 4-byte fields complete the info header; zero in the first means uncompressed.
    out.append(24, '\0');
    out.append(reinterpret_cast<const char*>(rows.data()), rows.size());
    return out;
}

int CYqOpenGLView::ReadAndWriteToBmp(const std::string& path) {
    std::vector<std::uint8_t> rows;
    int width = 0, height = 0, stride = 0;
    if (!ReadPixels(rows, width, height, stride)) return 0;
    // Binary mode matters on Windows, where text mode would expand each 0x0A pixel byte to two
    // bytes.
    return WriteAll(path, "wb", BmpFileBytes(rows, width, height, stride)) ? 1 : 0;
}

int CYqOpenGLView::WritePfdToTxt(const std::string& path, const PIXELFORMATDESCRIPTOR* pfd, int format) {
    if (!pfd) return 0;
    return WriteAll(path, "w", PixelFormatText(*pfd, format)) ? 1 : 0;
}

int CYqOpenGLView::WriteExtInfoToFile(const std::string& path) {
    if (!MakeCurrent()) return 0;
    const std::string text =
        DriverInfoText(GLText(GL_VENDOR), GLText(GL_RENDERER), GLText(GL_VERSION), GLText(GL_EXTENSIONS));
    return WriteAll(path, "w", text) ? 1 : 0;
}

// False also covers a context that cannot be made current, so it does not prove that the driver
// lacks the extension.
bool CYqOpenGLView::IsExtEnable(const char* name) {
    if (!name || !MakeCurrent()) return false;
    return ExtensionListHas(GLText(GL_EXTENSIONS), name);
}
