/*
 * Reads a recorder's log so that tests can check GL output without rendering. Count and Args pick
 * calls by exact name, while TriangleArea replays the begin, vertex and end calls and sums what
 * they draw. None of them changes the log or keeps state between calls.
 */
#pragma once
// Look-ups in the calls a recorder logged.

#include <cmath>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <glport/recorder.h>

namespace recorded {

inline int Count(const std::vector<glport::RecordedCall>& calls, const std::string& name) {
    int n = 0;
    for (const auto& c : calls) n += c.name == name;
    return n;
}

// The arguments of every call of that name, in order.
inline std::vector<std::vector<double>> Args(const std::vector<glport::RecordedCall>& calls, const std::string& name) {
    std::vector<std::vector<double>> out;
    for (const auto& c : calls)
        if (c.name == name) out.push_back(c.args);
    return out;
}

// The area of the triangles, fans and strips sent as Vertex3dv.
inline double TriangleArea(const std::vector<glport::RecordedCall>& calls) {
    // Half the absolute cross product in x and y: (0, 0), (10, 0), (10, 10) gives 50. Winding does
    // not matter, and z is ignored.
    auto area = [](const std::vector<double>& a, const std::vector<double>& b, const std::vector<double>& c) {
        return std::fabs((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1])) / 2;
    };
    double total = 0;
    GLenum mode = 0;
    std::vector<std::vector<double>> run;
    for (const auto& call : calls) {
        if (call.name == "glBegin") {
            mode = GLenum(call.args[0]);
            // Each primitive starts with no vertices, so none carry over from the one before.
            run.clear();
        } else if (call.name == "glVertex3dv") {
            run.push_back(call.args);
        } else if (call.name == "glEnd") {
            // Here i is a triangle's last corner, so fewer than three vertices add nothing.
            // Separate triangles end at 2, 5, 8 and so on, a fan keeps run[0], and a strip reuses
            // the previous two. Overlapping triangles count twice.
            for (std::size_t i = 2; i < run.size(); ++i) {
                if (mode == GL_TRIANGLES && i % 3 == 2)
                    total += area(run[i - 2], run[i - 1], run[i]);
                else if (mode == GL_TRIANGLE_FAN)
                    total += area(run[0], run[i - 1], run[i]);
                else if (mode == GL_TRIANGLE_STRIP)
                    total += area(run[i - 2], run[i - 1], run[i]);
            }
        }
    }
    return total;
}

}  // namespace recorded
