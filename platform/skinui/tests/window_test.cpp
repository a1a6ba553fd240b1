// Skin windows on the window model: creation, modal runs, posted messages,
// notifications through the test driver, the menu, resources.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include <zip.h>

#include <ui/script_backend.h>
#include <winport/paths.h>
#include <winport/text_file.h>

#include <skinui/host.h>
#include <skinui/menu.h>
#include <skinui/resources.h>
#include <skinui/shadow.h>
#include <skinui/test_driver.h>
#include <skinui/window_impl_base.h>

#include "scratch_folder.h"

namespace skinui {
namespace {

// The 200 by 120 size is what the creation test reads back through GetWindowRect. The names ok,
// opt and edit are the handles by which the driver finds the controls.
constexpr const char* kSkin = R"(<Window size="200,120" caption="0,0,0,30">
  <VerticalLayout name="root">
    <Button name="ok" height="30" text="OK"/>
    <Option name="opt" height="30" group="g"/>
    <Edit name="edit" height="30"/>
  </VerticalLayout></Window>)";

// With this size of 100 by 60, a menu opened at {300, 200} covers {300, 200, 400, 260}, the
// rectangle the menu test expects.
constexpr const char* kMenu = R"(<Window size="100,60"><Menu>
    <MenuElement name="Menu_A" height="30"/><MenuElement name="Menu_B" height="30"/></Menu></Window>)";

// A window that records its messages and notifications.
class Probe : public WindowImplBase {
public:
    std::string GetWindowClassName() const override { return "Probe"; }
    // Records before handing the message to the base class, so the lists show the order in which
    // handlers started. Messages below WM_USER pass through unrecorded, which keeps the expected
    // lists free of ordinary window traffic.
    LRESULT HandleMessage(unsigned msg, WPARAM wParam, LPARAM lParam) override {
        // Read right after Create returns, this shows that WM_CREATE is delivered inside the call
        // and not queued for later.
        if (msg == WM_CREATE) createdBeforeReturn = true;
        if (msg >= WM_USER) {
            messages.push_back(msg);
            // PostedText gives null for a message without text, so texts can be shorter than
            // messages. In the modal test WM_USER + 1 brings "payload" and WM_USER + 2 adds
            // nothing.
            if (const std::string* text = PostedText()) texts.push_back(*text);
            if (msg == WM_USER + 1) PostMessage(WM_USER + 2);  // after this handler
            // The 0 marks that the handler was still running after its post. A list of WM_USER +
            // 1, 0, WM_USER + 2 proves that the posted message waited; direct delivery would put
            // the 0 last.
            if (msg == WM_USER + 1) messages.push_back(0);
        }
        return WindowImplBase::HandleMessage(msg, wParam, lParam);
    }
    // Each note reads type, colon, sender name, as in "click:ok"; a notification without a sender
    // ends at the colon. The base class is not called, so the test sees the notification and no
    // default reaction follows.
    void Notify(TNotifyUI& msg) override { notes.push_back(msg.sType + ":" + (msg.pSender ? msg.pSender->GetName() : "")); }

    bool createdBeforeReturn = false;
    std::vector<unsigned> messages;
    std::vector<std::string> texts;
    std::vector<std::string> notes;

protected:
    std::string GetSkinFile() const override { return "Probe.xml"; }
};

// Gives each test its own folder with both skins and a scripted backend in place of a real
// desktop. The resource path and archive name are static settings, so SetUp sets both again for
// every test.
class SkinWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        winport::WriteFileAtomic(scratch_.File("Probe.xml"), kSkin);
        winport::WriteFileAtomic(scratch_.File("Menu.xml"), kMenu);
        CPaintManagerUI::SetResourcePath(scratch_.path());
        CPaintManagerUI::SetResourceZip("");
    }
    // Runs before the members are destroyed, so windows released during the test are collected
    // while the scripted backend is still installed.
    void TearDown() override { CollectReleasedWindows(); }

    winport_test::ScratchFolder scratch_;
    ui::ScriptBackend script_{ui::ScriptBackend::Mode::Strict};
    // Declared after script_ because it is built from it. Members are destroyed in reverse order,
    // so the backend is uninstalled before the script object goes away.
    ui::ScopedBackend installed_{script_};
};

TEST_F(SkinWindowTest, CreateDeliversCreationAndTakesTheSkinSize) {
    Probe probe;
    ASSERT_TRUE(probe.Create(nullptr, "", 0, 0));
    EXPECT_TRUE(probe.createdBeforeReturn);
    EXPECT_EQ(probe.GetWindowRect().Width(), 200);
    // A second Create on a window that already exists is refused, and the first window stays
    // usable until Close.
    EXPECT_FALSE(probe.Create(nullptr, "", 0, 0));
    probe.Close();
    EXPECT_FALSE(probe.IsWindow());
}

TEST_F(SkinWindowTest, ClicksSelectionsAndDoubleClicksBecomeNotifications) {
    Probe probe;
    probe.Create(nullptr, "", 0, 0);
    SkinDriver driver(probe);
    EXPECT_TRUE(driver.Hover("ok"));
    EXPECT_TRUE(static_cast<CButtonUI*>(driver.Find("ok"))->IsHot());
    EXPECT_TRUE(driver.Click("ok"));
    EXPECT_TRUE(driver.Click("opt"));
    EXPECT_TRUE(driver.DoubleClick("ok"));
    // Hovering leaves no note. An option reports selectchanged before its click, and a double
    // click arrives as a click followed by dblclick, so five notes come from three actions.
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"click:ok", "selectchanged:opt", "click:opt", "click:ok",
                                                      "dblclick:ok"}));
    EXPECT_TRUE(driver.Type("edit", "例题A"));
    // Backspace removes one whole character, here the A, and leaves the two multi-byte characters
    // before it intact.
    EXPECT_TRUE(driver.Key(VK_BACK));
    EXPECT_EQ(driver.Text("edit"), "例题");
    driver.Find("ok")->SetEnabled(false);
    // Cleared first, so an empty list afterwards can only mean that the disabled button sent
    // nothing.
    probe.notes.clear();
    driver.Click("ok");
    EXPECT_TRUE(probe.notes.empty());
    probe.Close();
}

TEST_F(SkinWindowTest, ModalRunDisablesTheOwnerAndEndsWithClose) {
    Probe owner;
    owner.Create(nullptr, "", 0, 0);
    owner.ShowWindow(true);  // a main window waits for MessageLoop
    bool ran = false;
    // The scripts nest: MessageLoop reaches this one with the main window, and the ShowModal call
    // inside it reaches the inner one with the dialog. Each has to be registered before the call
    // that blocks.
    OnSkinWindow(script_, "Probe", [&](SkinDriver& main) {
        Probe dialog;
        dialog.Create(&main.Window(), "", UI_WNDSTYLE_DIALOG, 0);
        dialog.CenterWindow();
        OnSkinWindow(script_, "Probe", [&](SkinDriver& inner) {
            ran = true;
            EXPECT_FALSE(main.Window().GetHWND()->IsEnabled());
            // Posted messages come after the handler that posts.
            inner.Window().PostMessage(WM_USER + 1, 0, 0, std::string("payload"));
            // One Pump delivers both the message posted above and the one its handler posts in
            // turn.
            inner.Pump();
            EXPECT_EQ(static_cast<Probe&>(inner.Window()).messages,
                      (std::vector<unsigned>{WM_USER + 1, 0, WM_USER + 2}));
            EXPECT_EQ(static_cast<Probe&>(inner.Window()).texts, (std::vector<std::string>{"payload"}));
            // The argument of Close becomes the result of ShowModal, hence the 7 expected below.
            inner.Window().Close(7);
        });
        EXPECT_EQ(dialog.ShowModal(), 7);
        EXPECT_FALSE(dialog.IsWindow());
        EXPECT_TRUE(main.Window().GetHWND()->IsEnabled());
        // Ends the outer loop, and its 0 is what MessageLoop returns. The test never closes the
        // owner itself, yet finds it destroyed once the loop is over.
        PostQuitMessage(0);
    });
    EXPECT_EQ(CPaintManagerUI::MessageLoop(), 0);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(owner.IsWindow());
    EXPECT_TRUE(script_.CheckDone()) << script_.ErrorText();
}

TEST_F(SkinWindowTest, TheMenuPostsTheChosenItemAndCloses) {
    Probe* main = NewWindow<Probe>();
    // Closing frees a window made by NewWindow, so the raw pointer must not be followed
    // afterwards. The reference can still be asked and then gives null.
    const LiveWindowRef<Probe> mainRef(main);
    main->Create(nullptr, "", 0, 0);
    main->ShowWindow(true);
    // Passed by pointer to Init, where the true entry makes Menu_B appear checked.
    std::map<std::string, bool> checks{{"Menu_B", true}};
    OnSkinWindow(script_, "Probe", [&](SkinDriver& driver) {
        auto* menu = NewWindow<CMenuWnd>();
        const LiveWindowRef<CMenuWnd> menuRef(menu);
        menu->Init(nullptr, "Menu.xml", {300, 200}, main->GetManager(), &checks);
        EXPECT_EQ(menu->GetWindowRect(), (RECT{300, 200, 400, 260}));
        EXPECT_EQ(menu->Host().GetHostKind(), HostKind::Menu);
        SkinDriver items(*menu);
        EXPECT_TRUE(static_cast<CMenuElementUI*>(items.Find("Menu_B"))->IsChecked());
        EXPECT_TRUE(items.Click("Menu_A"));
        // The click has already ended the menu, so neither menu nor the items driver may be used
        // from here on. The choice has reached the main window by now as well, without a separate
        // Pump.
        EXPECT_EQ(menuRef.Get(), nullptr);
        EXPECT_EQ(main->messages, (std::vector<unsigned>{WM_MENUCLICK}));
        EXPECT_EQ(main->texts, (std::vector<std::string>{"Menu_A"}));
        driver.Window().Close();
    });
    CPaintManagerUI::MessageLoop();
    EXPECT_EQ(mainRef.Get(), nullptr);
    EXPECT_TRUE(script_.CheckDone()) << script_.ErrorText();
}

TEST_F(SkinWindowTest, ClosingAWindowClosesTheWindowsItOwns) {
    Probe owner;
    owner.Create(nullptr, "", 0, 0);
    Probe* owned = NewWindow<Probe>();
    const LiveWindowRef<Probe> ownedRef(owned);
    // WS_EX_TOOLWINDOW is what makes the host a Tool one. The owner passed here ties the two
    // lifetimes: closing the owner also ends this window.
    owned->Create(&owner, "", WS_POPUP, WS_EX_TOOLWINDOW);
    owned->ShowWindow(true);
    EXPECT_TRUE(owned->GetHWND()->IsCreated());
    EXPECT_EQ(owned->Host().GetHostKind(), HostKind::Tool);
    owner.Close();
    EXPECT_EQ(ownedRef.Get(), nullptr);
}

// A main window still waiting for its loop and owned by the layer when the
// program ends is freed at exit while the layer's lists are whole.
class SkinWindowsAtExit : public SkinWindowTest {};

// The statement runs in a child process, so its exit does not end the test program. std::exit runs
// the static cleanup but does not unwind the stack, so the window is still open when that cleanup
// starts.
TEST_F(SkinWindowsAtExit, StillOwnedAreFreedCleanly) {
    EXPECT_EXIT(
        {
            Probe* main = NewWindow<Probe>();
            main->Create(nullptr, "", WS_VISIBLE, 0);
            main->ShowWindow(true);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// A window whose end closes its partner, as a window may end the windows
// it keeps, and that says on stderr when it is freed.
class ClosesPartner : public Probe {
public:
    // Keeps the pointer and not a copy, so the name must outlive the window; the test passes
    // string literals.
    explicit ClosesPartner(const char* name) : name_(name) {}
    // Closes the partner before printing its own line. A partner that is already gone gives null
    // and is skipped, and so does the empty reference of a window that was given none.
    ~ClosesPartner() override {
        if (CWindowWnd* live = partner.Get()) live->Close();
        std::fprintf(stderr, "%s freed\n", name_);
    }
    LiveWindowRef<CWindowWnd> partner;

private:
    const char* name_;
};

// Freeing the windows at exit releases another one: it is freed too, in
// every build (not only where a sanitizer sees the lists it touched).
class SkinWindowsReleasedAtExit : public SkinWindowTest {};

// The expected order shows the path: the destructor of main closes the partner, which is only
// released at that point, then prints "main freed". The partner is freed after that and prints
// second.
TEST_F(SkinWindowsReleasedAtExit, WindowsReleasedWhileFreeingAreFreed) {
    EXPECT_EXIT(
        {
            auto* main = NewWindow<ClosesPartner>("main");
            main->Create(nullptr, "", WS_VISIBLE, 0);
            main->ShowWindow(true);
            auto* partner = NewWindow<ClosesPartner>("partner");
            partner->Create(nullptr, "", 0, 0);
            main->partner = LiveWindowRef<CWindowWnd>(partner);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "main freed\npartner freed\n");
}

TEST_F(SkinWindowTest, EscapeClosesAWindowImplBaseAndEnterDoesNothing) {
    Probe* probe = NewWindow<Probe>();
    const LiveWindowRef<Probe> ref(probe);
    probe->Create(nullptr, "", 0, 0);
    SkinDriver driver(*probe);
    driver.Key(VK_RETURN);
    // Still the same live window after Enter, so the null further down is due to Escape alone.
    EXPECT_EQ(ref.Get(), probe);
    driver.Key(VK_ESCAPE);
    EXPECT_EQ(ref.Get(), nullptr);
}

// A window made where a destroyed one was: a reference to the old one
// stays empty, one to the new window gives it.
TEST_F(SkinWindowTest, AReferenceTellsALaterWindowAtTheSameAddress) {
    // Raw storage lets two windows be built at one address in turn. Nothing destroys them
    // automatically, so each destructor is called by hand, the first before the storage is used
    // again.
    alignas(Probe) unsigned char place[sizeof(Probe)];
    auto* first = new (place) Probe;
    ASSERT_TRUE(first->Create(nullptr, "", 0, 0));
    const LiveWindowRef<Probe> firstRef(first);
    EXPECT_EQ(firstRef.Get(), first);
    first->Close();
    first->~Probe();
    auto* second = new (place) Probe;
    ASSERT_TRUE(second->Create(nullptr, "", 0, 0));
    // Establishes that the addresses really are equal. A reference that compared only pointers
    // would then take the second window for the first.
    ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first));
    EXPECT_EQ(firstRef.Get(), nullptr);
    EXPECT_EQ(LiveWindowRef<Probe>(second).Get(), second);
    second->~Probe();
}

TEST(SkinShadow, KeepsItsValues) {
    CWndShadow shadow;
    EXPECT_TRUE(CWndShadow::Initialize());
    EXPECT_TRUE(shadow.SetSize(3));
    EXPECT_TRUE(shadow.SetDarkness(90));
    EXPECT_TRUE(shadow.SetPosition(0, 3));
    // A refused size changes nothing: the earlier 3 is still there afterwards.
    EXPECT_FALSE(shadow.SetSize(21));
    EXPECT_EQ(shadow.GetSize(), 3);
    EXPECT_EQ(shadow.GetDarkness(), 90u);
    EXPECT_EQ(shadow.GetOffsetY(), 3);
}

// Puts a.xml in both places, b.xml only in the archive and c.xml in neither, so each answer tells
// where the lookup stopped.
TEST(SkinResources, FolderFirstThenTheArchive) {
    winport_test::ScratchFolder scratch;
    winport::CreateFolders(scratch.File("Res/"));
    winport::WriteFileAtomic(scratch.File("Res/a.xml"), "folder");
    int error = 0;
    zip_t* archive = zip_open(scratch.File("Res.zip").c_str(), ZIP_CREATE, &error);
    ASSERT_NE(archive, nullptr);
    static const char kZipped[] = "zipped";
    for (const char* name : {"a.xml", "b.xml"}) {
        // The length leaves out the terminating zero, so the entry reads exactly "zipped". libzip
        // is told not to free the buffer and reads it only in zip_close, so the array has to live
        // until then.
        zip_source_t* source = zip_source_buffer(archive, kZipped, sizeof(kZipped) - 1, 0);
        zip_file_add(archive, name, source, ZIP_FL_OVERWRITE);
    }
    // The archive is written to disk here, so this has to come before the first lookup.
    ASSERT_EQ(zip_close(archive), 0);
    CPaintManagerUI::SetInstance(scratch.path());
    CPaintManagerUI::SetResourcePath(scratch.File("Res"));
    CPaintManagerUI::SetResourceZip("Res.zip");
    auto text = [](const char* name) {
        auto bytes = LoadResource(name);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
    };
    EXPECT_EQ(text("a.xml"), "folder");
    EXPECT_EQ(text("b.xml"), "zipped");
    EXPECT_EQ(text("c.xml"), "<none>");
    // The archive does exist one level above the resource folder, so this result shows that a name
    // cannot climb out of that folder.
    EXPECT_EQ(text("../Res.zip"), "<none>");
    CPaintManagerUI::SetResourceZip("");
}

}  // namespace
}  // namespace skinui
