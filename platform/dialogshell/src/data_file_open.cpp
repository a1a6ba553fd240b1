// Opening a tool's data file: read whole, absent, or damaged and kept.

#include "dialogshell/data_file_open.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>

#include <calcframe/js_data_base.h>
#include <ui/messages.h>
#include <ui/requests.h>

#include "dialogshell/run_record.h"
#include "shell_layout.h"

namespace dialogshell {

namespace {

// The name is free: nothing, not even a dangling link, is there.
bool NameIsFree(const std::string& path) {
    struct stat st {};
    // Only ENOENT counts as free; any other failure, such as a folder that denies access, counts
    // as taken.
    return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

// Moves `from` to `to` only while `to` is free.
bool RenameIfFree(const std::string& from, const std::string& to) {
    // The kernel checks and moves in one step, so a file that appears at `to` in the meantime is
    // not overwritten.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // File systems without the no-replace flag: check, then rename.
    return errno == EINVAL && NameIsFree(to) && std::rename(from.c_str(), to.c_str()) == 0;
}

std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// What keeps the file at `path` from being read, before its reader sees it
// ("" when nothing does).
std::string FileFault(const std::string& path) {
    struct stat st {};
    // stat follows links: a link to a regular file passes, while a dangling one, which NameIsFree
    // reports as present, ends here.
    if (::stat(path.c_str(), &st) != 0) return "文件无法访问";
    if (!S_ISREG(st.st_mode)) return "它不是普通文件";
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxDataFileBytes)
        return "文件过大（" + std::to_string(st.st_size) + "字节），不是本工具的数据文件";
    return {};
}

// Leaves the reason in the shared run record, where the dialog's batch line picks it up; `data`
// only supplies the tool's name.
DataFileOpen Refuse(const std::string& text, const CJsDataBase& data) {
    RunRecord& record = MutableRunRecord();
    record.tool = data.m_strFullName;
    record.stopped = true;
    record.stop = text;
    return DataFileOpen::Refused;
}

}  // namespace

// Tries the name with ".damaged" added, then that name with a time stamp, then the stamped name
// with -1 up to -99. Returns the name used, or "" when no move succeeded and the file still has
// its old name.
std::string KeepDamagedFile(const std::string& path) {
    const std::string plain = path + ".damaged";
    if (RenameIfFree(path, plain)) return plain;
    // errno still holds the reason of the failed move, so no other call may come in between. Only
    // a taken name leads on to the stamped ones: EEXIST, or EINVAL where the file system lacks the
    // flag. Other failures give up at once.
    if (errno != EEXIST && !(errno == EINVAL && !NameIsFree(plain))) return {};
    const std::string stamped = plain + "-" + Stamp();
    for (int n = 0; n < 100; ++n) {
        const std::string candidate = n == 0 ? stamped : stamped + "-" + std::to_string(n);
        if (RenameIfFree(path, candidate)) return candidate;
        if (errno != EEXIST && errno != EINVAL) return {};
    }
    return {};
}

// Returns Defaults only after the unreadable file has been moved to another name, so a later save
// of the defaults cannot replace it. Every refusal goes through Refuse and leaves the file where
// it was.
DataFileOpen OpenDataFile(CJsDataBase& data, const std::string& path, const ui::Window* owner) {
    if (NameIsFree(path)) return DataFileOpen::Absent;
    std::string fault = FileFault(path);
    bool newer = false;
    if (fault.empty()) {
        // 1 means read and 0 not opened; for other values the data object itself holds the reason
        // and whether the file is a newer one.
        const int loaded = data.LoadData(path);
        if (loaded == 1) return DataFileOpen::Read;
        fault = loaded == 0 ? "文件无法打开" : data.m_strLoadFault;
        newer = loaded != 0 && data.m_bLoadNewer;
    }
    const std::string head = (newer ? "无法读取数据文件：" : "数据文件已损坏，无法读取：") + path;
    const std::string text = head + "\n" + fault;
    // A batch run has nobody to ask, so it refuses; the reason goes in brackets to keep the
    // message on one line.
    if (IsBatchMode()) return Refuse(head + "（" + fault + "）", data);
    if (newer) {
        ui::MessageBox(owner, text + "\n文件未作任何改动。", detail::kNotice, ui::MB_OK | ui::MB_ICONWARNING);
        return Refuse(text, data);
    }
    const int answer = ui::MessageBox(
        owner, text + "\n\n是否以默认数据打开？原文件将改名保留在同一文件夹中，不会被覆盖。\n选“否”则不打开工具，文件不作任何改动。",
        detail::kNotice, ui::MB_YESNO | ui::MB_ICONWARNING);
    if (answer != ui::IDYES) return Refuse(text, data);
    const std::string kept = KeepDamagedFile(path);
    // Going on without a kept copy would let the next save overwrite the only original.
    if (kept.empty()) {
        ui::MessageBox(owner, "无法保留损坏的数据文件：" + path + "\n工具不打开，文件不作任何改动。", detail::kNotice,
                       ui::MB_OK | ui::MB_ICONWARNING);
        return Refuse(text, data);
    }
    ui::MessageBox(owner, "损坏的数据文件已保留为：" + kept, detail::kNotice, ui::MB_OK | ui::MB_ICONINFORMATION);
    return DataFileOpen::Defaults;
}

}  // namespace dialogshell
