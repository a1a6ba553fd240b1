// Test plug-in for the harness's own tests: one host-mode entry that writes
// what it was given to "record.txt" in the work folder it was handed (so
// the folder exists), one "key=value" line each (window, project, scheme:
// null or set; work, title), then marks the project and the scheme so the
// test can find its changes in the files the harness saves. Returns 7, a
// result of its own.

#include <cstdio>
#include <string>

#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/grqw_gongcheng.h>
#include <tool_entry.h>

QUAY_TOOL_ENTRY int RecordHostEntry(ui::Window* window, gravitymodel::CGRQWGongCheng* project,
                                    gravitymodel::CGRQWFangAn* scheme, const char* workPath, const char* title) {
    auto set = [](const void* p) { return p ? "set" : "null"; };
    const std::string work = workPath ? workPath : "";
    if (FILE* file = std::fopen((work + "record.txt").c_str(), "w")) {
        std::fprintf(file, "window=%s\nproject=%s\nscheme=%s\nwork=%s\ntitle=%s\n", set(window), set(project),
                     set(scheme), work.c_str(), title ? title : "");
        std::fclose(file);
    }
    if (project) project->BaseInfo.ProjectNumber = "recorded";
    if (scheme) scheme->Text3 = std::string("recorded: ") + (title ? title : "");
    return 7;
}
