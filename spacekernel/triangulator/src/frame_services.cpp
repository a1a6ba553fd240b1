#include "frame_services.h"

#include <calcframe/geo_measure.h>
#include <calcframe/messages.h>

namespace tricore::frame {

bool eq(double a, double b, double tol) { return ::eq(a, b, tol); }

void show_info(const std::string& text) { Show_JsInfo(text); }

}  // namespace tricore::frame
