// Test plug-in: exports every tool entry name. Each entry writes what it was
// given, and where and how it was called, to the file named by
// $QUAY_RECORD, one "key=value" line each:
//   export, window (null or set), work, db, title (those the shape has),
//   cwd (the current folder), work_existed (0 or 1, only with a work
//   path), shell ($QUAY_SHELL).
// Plain C library calls only, so the module unloads completely.

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "tool_entry.h"

namespace {

void Record(const char* name, ui::Window* window, const char* workPath, const char* databasePath,
            const char* title) {
    const char* target = std::getenv("QUAY_RECORD");
    if (target == nullptr) return;
    FILE* file = std::fopen(target, "w");
    if (file == nullptr) return;
    std::fprintf(file, "export=%s\nwindow=%s\n", name, window == nullptr ? "null" : "set");
    if (workPath != nullptr) {
        struct stat info {};
        const bool existed = ::stat(workPath, &info) == 0 && S_ISDIR(info.st_mode);
        std::fprintf(file, "work=%s\nwork_existed=%d\n", workPath, existed ? 1 : 0);
    }
    if (databasePath != nullptr) std::fprintf(file, "db=%s\n", databasePath);
    std::fprintf(file, "title=%s\n", title);
    char cwd[4096];
    std::fprintf(file, "cwd=%s\n", ::getcwd(cwd, sizeof cwd) != nullptr ? cwd : "?");
    const char* shell = std::getenv("QUAY_SHELL");
    std::fprintf(file, "shell=%s\n", shell != nullptr ? shell : "");
    std::fclose(file);
}

}  // namespace

#define WORK_TITLE_ENTRY(name)                                                      \
    QUAY_TOOL_ENTRY int name(ui::Window* window, const char* work, const char* title) { \
        Record(#name, window, work, nullptr, title);                                \
        return 1;                                                                   \
    }

WORK_TITLE_ENTRY(ZADEZUZ_LJMJS)
WORK_TITLE_ENTRY(ZADEZUZ_ZJMJS)
WORK_TITLE_ENTRY(ZADEZUZ_TXLJS)
WORK_TITLE_ENTRY(ZADEZUZ_KXBJS)
WORK_TITLE_ENTRY(ZADEZUZ_YXBJS)
WORK_TITLE_ENTRY(ZADEZUZ_LDJXJS)
WORK_TITLE_ENTRY(JiSuan_TXLiang_Box)
WORK_TITLE_ENTRY(ZADEZUZ_ChuanBoHeZai)
WORK_TITLE_ENTRY(ZADEZUZ_TuYaLi)
WORK_TITLE_ENTRY(ZADEZUZ_BoLangLi)
WORK_TITLE_ENTRY(ZADEZUZ_FuYouWenDing)
WORK_TITLE_ENTRY(ZADEZUZ_DiJiCZL)
WORK_TITLE_ENTRY(ZADEZUZ_ZhengTiWenDing)
WORK_TITLE_ENTRY(ZADEZUZ_ChenJiang)
WORK_TITLE_ENTRY(ZADEZUZ_6DDJS)
WORK_TITLE_ENTRY(ZADEZUZ_6DDJSMGK)
WORK_TITLE_ENTRY(JiSuan_DiaoKong)
WORK_TITLE_ENTRY(ZADEZUZ_QianDiLiuSu)

QUAY_TOOL_ENTRY int ZADEZUZ_PHCPile(ui::Window* window, const char* work, const char* db, const char* title) {
    Record("ZADEZUZ_PHCPile", window, work, db, title);
    return 1;
}

QUAY_TOOL_ENTRY int ZADEZUZ_LargePile(ui::Window* window, const char* work, const char* db, const char* title) {
    Record("ZADEZUZ_LargePile", window, work, db, title);
    return 1;
}

QUAY_TOOL_ENTRY int BingHeZaiJS(ui::Window* window, const char* title) {
    Record("BingHeZaiJS", window, nullptr, nullptr, title);
    return 1;
}
