/*
 * Path and file helpers that report through 1/0 results or a raw FILE pointer. open_file and
 * close_file belong together, as they share the JS_OpenFileNum count; open_file also sets
 * JS_ERROR_CODE to 1 on failure.
 */
#include "calcframe/file_utils.h"

#include <winport/paths.h>
#include <winport/text_file.h>

#include "calcframe/dxf_text_codes.h"
#include "calcframe/globals.h"

std::string ConfirmFileExt(std::string_view name, std::string_view ext) {
    if (ext.starts_with('.')) ext.remove_prefix(1);
    const std::size_t slash = name.find_last_of('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = name.find_last_of('.');
    std::string out(name);
    // Only a dot after the first character of the file name starts an extension: "a.b/x" becomes
    // "a.b/x.dxf" and "out/.cfg" becomes "out/.cfg.dxf".
    if (dot != std::string_view::npos && dot > nameStart) out.erase(dot);
    out.push_back('.');
    out.append(ext);
    return out;
}

int if_file_exist(const std::string& path) { return winport::FileExists(path) ? 1 : 0; }

int MakeDirectory(const std::string& path) {
    if (path.empty()) return 0;
    return winport::CreateFolders(path) ? 1 : 0;
}

std::FILE* open_file(const std::string& name, const char* mode) {
    // Ownership passes to the caller, who returns the file through close_file.
    std::FILE* f = winport::OpenFile(name, mode).release();
    if (!f) {
        JS_ERROR_CODE = 1;
        return nullptr;
    }
    ++JS_OpenFileNum;
    return f;
}

int close_file(std::FILE* f) {
    if (!f) return EOF;
    if (JS_OpenFileNum > 0) --JS_OpenFileNum;
    return std::fclose(f);
}

int acad_text(calcframe::TextFile* f, double x, double y, std::string_view text, double h) {
    if (!f) return 0;
    calcframe::DxfTextFields fields;
    fields.x = x;
    fields.y = y;
    fields.height = h;
    fields.text = text;
    calcframe::WriteDxfText(*f, fields);
    return 1;
}
