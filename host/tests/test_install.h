#pragma once
// A scratch install folder for the host tests, and the record the test
// plug-in and program write.

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include <winport/paths.h>
#include <winport/text_file.h>

#include "program_copy.h"
#include "scratch_folder.h"

namespace host_test {

namespace fs = std::filesystem;

class TestInstall {
public:
    TestInstall() {
        install_ = scratch_.path().empty() ? std::string() : scratch_.File("install/");
        record_ = scratch_.File("record.txt");
        ::setenv("QUAY_RECORD", record_.c_str(), 1);
        ::unsetenv("QUAY_SHELL");
        // QuayHost starts Qt, which wants a private runtime folder.
        const std::string runtime = scratch_.File("runtime");
        if (winport::CreateFolders(runtime)) {
            fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
            ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        }
    }
    ~TestInstall() { ::unsetenv("QUAY_RECORD"); }

    bool Ok() const { return !install_.empty() && winport::CreateFolders(install_); }
    const std::string& Install() const { return install_; }
    const std::string& RecordFile() const { return record_; }
    // A path in the scratch folder, outside the install folder.
    std::string Outside(const std::string& name) const { return scratch_.File(name); }

    // Copies `from` to `relative` under the install folder; the full path.
    std::string Add(const std::string& from, const std::string& relative) const {
        const std::string to = install_ + relative;
        winport::CreateFolders(winport::FolderOf(to));
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
        return to;
    }

    // Copies a program of the build to `name` in the install folder, with
    // the build's shared libraries beside it; the full path.
    std::string AddProgram(const std::string& from, const std::string& name) const {
        const std::string to = install_ + name;
        winport::CreateFolders(winport::FolderOf(to));
        return winport_test::CopyProgramWithLibraries(from, to) ? to : std::string();
    }

    // The record's key=value lines; empty when nothing was recorded.
    std::map<std::string, std::string> Record() const {
        std::map<std::string, std::string> values;
        winport::TextLineReader reader("", winport::TextEncoding::Utf8);
        if (!winport::TextLineReader::Open(record_, winport::TextEncoding::Utf8, reader)) return values;
        for (std::string line; reader.ReadLine(line);) {
            const std::size_t equals = line.find('=');
            if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
        }
        return values;
    }

private:
    winport_test::ScratchFolder scratch_;
    std::string install_;
    std::string record_;
};

}  // namespace host_test
