#pragma once
// Running the choosers in tests: a call with fresh outputs and the failure
// it reported.

#include <array>
#include <string>

#include <calcframe/globals.h>
#include <calcframe/messages.h>

#include "caissonrebar/plate_tables.h"

namespace crplate {

struct Choice {
    Plate_force force;
    std::array<int, 4> edges;
    int errorCode = 0;   // JS_ERROR_CODE after the call
    int messageCode = 0; // code of the last message, 0 for none
    std::string message;
    float values[4] = {9, 9, 9, 9};
    float extra = 9;
};

template <class Table>
Choice Choose(float lx, float ly, std::array<int, 4> edges, std::array<int, 4> corners, float q, float mu,
              float other = 7.0f) {
    Choice c;
    for (float& v : c.force.m_fOther) v = other;
    for (float& v : c.force.m_fEdgeA) v = 5.0f;
    c.force.m_fMx = c.force.m_fMy = 5.0f;
    JS_ERROR_CODE = 0;
    calcframe::ResetMessageState();
    Table().Cal_Plate_Force_Use_Table(lx, ly, edges.data(), corners.data(), q, mu, &c.force, c.values, &c.extra);
    c.edges = edges;
    c.errorCode = JS_ERROR_CODE;
    const auto messages = calcframe::Messages();
    if (!messages.empty()) c.messageCode = messages.back().code, c.message = messages.back().text;
    return c;
}

}  // namespace crplate
