#pragma once
// Helpers of the beam tests: numeric integration and message look-ups.

#include <cstdio>
#include <functional>
#include <string>

#include "calcframe/messages.h"
#include "elemsolver/fem_object.h"

namespace femtest {

// Composite Simpson rule with n (even) intervals.
inline double Simpson(const std::function<double(double)>& f, double a, double b, int n = 2000) {
    const double h = (b - a) / n;
    double sum = f(a) + f(b);
    for (int i = 1; i < n; ++i) sum += (i % 2 ? 4.0 : 2.0) * f(a + i * h);
    return sum * h / 3.0;
}

// How many recorded messages (any code) read exactly text.
inline int CountMessages(const std::string& text) {
    int count = 0;
    for (const auto& message : calcframe::Messages()) count += message.text == text;
    return count;
}

// The record an object writes, as bytes.
inline std::string SavedRecord(CFemObject& object) {
    std::FILE* file = std::tmpfile();
    std::string bytes;
    if (object.SaveData(file)) {
        std::rewind(file);
        for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<char>(c));
    }
    std::fclose(file);
    return bytes;
}

// Reads the object from the bytes; the result of its LoadData.
inline int LoadedRecord(CFemObject& object, const std::string& bytes) {
    std::FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    const int result = object.LoadData(file);
    std::fclose(file);
    return result;
}

}  // namespace femtest
