/*
 * Passes the core's messages on to the framework's message window.
 */
#include "frame_services.h"

#include <calcframe/messages.h>

namespace tricore::frame {

void show_info(const std::string& text) { Show_JsInfo(text); }

}  // namespace tricore::frame
