// Message boxes, pickers, file requests, popup menus, the image registry
// and the application title.

#include "ui/requests.h"

#include <map>
#include <mutex>

#include "runtime.h"
#include "ui/backend.h"

namespace ui {
namespace {

std::mutex g_mutex;  // guards the title and the images

// Created on first use, so a call during another file's static initialisation finds it ready. The
// caller must hold g_mutex for as long as it uses the reference. Images works the same way.
std::string& Title() {
    static std::string title;
    return title;
}

// std::less<> lets FindImage search by string_view without building a string.
std::map<std::string, std::shared_ptr<const std::vector<std::uint8_t>>, std::less<>>& Images() {
    static std::map<std::string, std::shared_ptr<const std::vector<std::uint8_t>>, std::less<>> images;
    return images;
}

}  // namespace

void SetApplicationTitle(std::string_view title) {
    std::lock_guard lock(g_mutex);
    Title() = std::string(title);
}

std::string ApplicationTitle() {
    std::lock_guard lock(g_mutex);
    return Title();
}

int MessageBox(const Window* owner, std::string_view text, const char* caption, unsigned flags) {
    // Only a null caption is replaced here. An empty one passes through, and MessageBoxBridge,
    // when installed, fills in the title.
    return winport::MessageBox(owner, std::string(text), caption ? std::string(caption) : ApplicationTitle(),
                               flags);
}

bool FolderPicker::OnFolderChanged(const std::string&, std::string&) { return true; }

int FolderPicker::Browse(Window* owner) {
    detail::RequireUiThread("FolderPicker::Browse");
    Backend* backend = GetBackend();
    if (!backend) return 0;
    std::string chosen;
    // Browse sets chosenFolder only on success; any result other than 1, or an empty path, returns
    // before that.
    if (backend->BrowseFolder(owner, *this, chosen) != 1 || chosen.empty()) return 0;
    // /docs becomes /docs/ while / stays as it is, so a file name can be appended directly.
    if (chosen.back() != '/') chosen += '/';
    chosenFolder = chosen;
    return 1;
}

bool GetFileName(Window* owner, const FileDialogRequest& request, std::string& path) {
    detail::RequireUiThread("GetFileName");
    Backend* backend = GetBackend();
    // The backend writes to a local, so path keeps its old value unless the choice succeeds.
    std::string chosen;
    if (!backend || !backend->ChooseFile(owner, request, chosen) || chosen.empty()) return false;
    path = chosen;
    return true;
}

int TrackPopupMenu(Window& owner, const std::vector<MenuItem>& items) {
    detail::RequireUiThread("TrackPopupMenu");
    Backend* backend = GetBackend();
    if (!backend) return 0;
    int id = backend->TrackPopupMenu(&owner, items);
    bool offered = false;
    // The backend's answer counts only if it names a listed item that is not greyed. 0 stands for
    // no choice, so an item with id 0 is never sent as a command.
    for (const MenuItem& item : items) offered = offered || (item.id == id && !item.greyed);
    if (id == 0 || !offered) return 0;
    owner.SendCommand(id);
    return id;
}

void RegisterImage(std::string_view name, std::vector<std::uint8_t> png) {
    auto image = std::make_shared<const std::vector<std::uint8_t>>(std::move(png));
    std::lock_guard lock(g_mutex);
    // Registering a name again swaps the pointer only; whoever got the old image from FindImage
    // keeps it alive.
    Images()[std::string(name)] = std::move(image);
}

std::shared_ptr<const std::vector<std::uint8_t>> FindImage(std::string_view name) {
    std::lock_guard lock(g_mutex);
    auto it = Images().find(name);
    return it == Images().end() ? nullptr : it->second;
}

}  // namespace ui
