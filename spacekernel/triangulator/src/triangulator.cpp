#include "tricore/triangulator.h"

#include "frame_services.h"

namespace tricore {

namespace {
// The default message routine: the framework's message window; the level
// is not used there.
void show_in_frame(int /*level*/, const std::string& text) { frame::show_info(text); }
}  // namespace

CTriangulator::CTriangulator() : m_messageRoutine(&show_in_frame) { empty_bad_triangle_queues(); }

CTriangulator::~CTriangulator() { release_run_storage(); }

void CTriangulator::show_message(int level, const std::string& text) {
    if (m_messageRoutine) m_messageRoutine(level, text);
}

void CTriangulator::fail_run() { throw detail::RunFailure{}; }

void CTriangulator::out_of_memory() {
    show_message(3, "Error:  Out of memory.\n");
    fail_run();
}

}  // namespace tricore
