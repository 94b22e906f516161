// The about box: one modeless box, its texts, and the system-information command over a
// fake registry.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/registry.h"
#include "platform/widgets/picture_button.h"
#include "tests/support/test_files.h"
#include "window_driver.h"
#include "workbench/about_box.h"

using namespace window_driver;
using platform::RegistryRoot;

namespace {

// A registry of a few values, counting open keys.
class FakeRegistry : public platform::Registry {
 public:
  // Installing itself as the process registry here and restoring the previous one in the
  // destructor means every lookup made while a FakeRegistry lives reads only these values, so
  // nested fakes must be destroyed in reverse order of creation.
  FakeRegistry() { previous_ = platform::SetRegistry(this); }
  ~FakeRegistry() override { platform::SetRegistry(previous_); }

  // Stores the data string as raw bytes under the (root, key) pair, so embedded zero bytes and
  // numbers written as four-byte strings reach QueryValue exactly as given; a second Put with the
  // same root, key and name replaces the value.
  void Put(RegistryRoot root, const std::string& key, const std::string& name, std::uint32_t type, std::string data) {
    values_[{std::uint32_t(root), key}][name] = Value{type, std::vector<unsigned char>(data.begin(), data.end())};
  }
  int open_keys() const { return open_keys_; }
  std::uint32_t last_access() const { return last_access_; }

  // Records the requested access even for a missing key, so every lookup can be checked. A missing
  // key yields nullopt without counting an open key; an existing one is appended to opened_ and
  // its index becomes the handle, so opening the same key twice gives two handles.
  std::optional<Key> OpenKey(RegistryRoot root, const std::string& path, std::uint32_t access) override {
    last_access_ = access;
    if (values_.find({std::uint32_t(root), path}) == values_.end()) return std::nullopt;
    ++open_keys_;
    opened_.push_back({std::uint32_t(root), path});
    return opened_.size() - 1;
  }
  // A value longer than buffer_size is reported as absent, as a caller with too small a buffer
  // would see it; a value exactly buffer_size bytes long is still returned.
  std::optional<Value> QueryValue(Key key, const std::string& name, std::size_t buffer_size) override {
    const auto& values = values_.at(opened_.at(key));
    const auto found = values.find(name);
    if (found == values.end() || found->second.data.size() > buffer_size) return std::nullopt;
    return found->second;
  }
  // Only counts down and leaves the handle in opened_, so open_keys_ back at zero shows that each
  // successful OpenKey was matched by one CloseKey.
  void CloseKey(Key) override { --open_keys_; }

 private:
  using KeyName = std::pair<std::uint32_t, std::string>;
  std::map<KeyName, std::map<std::string, Value>> values_;
  std::vector<KeyName> opened_;
  int open_keys_ = 0;
  std::uint32_t last_access_ = 0;
  platform::Registry* previous_ = nullptr;
};

const char* const kMsinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const char* const kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const char* const kUnavailable = "System Information Is Unavailable At This Time";

// PATH pointing at one folder for the life of the object.
class PathFolder {
 public:
  // PATH is replaced on construction and the saved value put back on destruction, so a program
  // search done in between looks only in the given folder.
  explicit PathFolder(const std::string& folder) : saved_(qgetenv("PATH")) { qputenv("PATH", folder.c_str()); }
  ~PathFolder() { qputenv("PATH", saved_); }

 private:
  QByteArray saved_;
};

// Writes a one-line shell script and gives the owner read, write and execute rights, enough for
// the file to be found as a runnable program.
void MakeExecutable(const std::string& path) {
  std::ofstream(path) << "#!/bin/sh\n";
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

}  // namespace

class AboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseBuiltApplicationFolder(); }

  // Two clicks on About must leave a single AboutBox child, so the second click reuses the open
  // box instead of making another.
  void oneModelessBox() {
    auto window = ShowWindow();
    QVERIFY(window);
    QTest::mouseClick(window->controls().CmdAbout, Qt::LeftButton);
    QTest::mouseClick(window->controls().CmdAbout, Qt::LeftButton);
    QCOMPARE(window->findChildren<workbench::AboutBox*>().size(), 1);
    workbench::AboutBox* box = window->aboutBox();
    QVERIFY(box && box->isVisible());
    QVERIFY(!box->isModal());
    // The box has no close button in its title bar; it is closed through its OK button or the
    // Return and Escape keys.
    QVERIFY(!(box->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(box->windowTitle(), QStringLiteral("About Velkaro"));
    QCOMPARE(box->findChild<QLabel*>("lblVersion")->text(), QStringLiteral("Version 1.0.0"));
    QCOMPARE(box->findChild<QPushButton*>("cmdSysInfo")->text(), QStringLiteral("&System Info..."));
    QVERIFY(!box->findChild<QLabel*>("picIcon")->pixmap().isNull());
    // The main window stays usable.
    QVERIFY(ClickItem(window->controls().Lista_me_araxnes, "Brachypelma smithi"));
    QVERIFY(window->controls().Cmd_ADD->isEnabled());
  }

  void okEnterAndEscapeUnloadTheBox() {
    auto window = ShowWindow();
    QVERIFY(window);
    // Each closer is applied to a freshly opened box; the QPointer turns null only once the box
    // object is deleted, so QTRY_VERIFY waits for deletion, not merely for hiding.
    const std::function<void(QWidget*)> closers[] = {
        [](QWidget* box) { QTest::mouseClick(box->findChild<QPushButton*>("cmdOK"), Qt::LeftButton); },
        [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); },
        [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); },
    };
    for (const auto& close : closers) {
      QTest::mouseClick(window->controls().CmdAbout, Qt::LeftButton);
      QPointer<workbench::AboutBox> box = window->aboutBox();
      QVERIFY(box);
      QVERIFY(QTest::qWaitForWindowExposed(box));
      close(box);
      QTRY_VERIFY(box.isNull());
    }
  }

  // A trailing zero byte is dropped ("zero" and "plain" read the same), a lone zero byte gives an
  // empty string, numbers are four little-endian bytes printed in decimal ("five" is 05 00 00 00
  // and reads "5", "top" reads "4294967295"), any other type reads as empty, and a missing name
  // gives nullopt.
  void keyValues() {
    FakeRegistry registry;
    const auto put = [&](const char* name, std::uint32_t type, std::string data) {
      registry.Put(RegistryRoot::LocalMachine, "K", name, type, std::move(data));
    };
    put("zero", platform::kRegistryText, std::string("C:\\x\\msinfo32.exe\0", 18));
    put("plain", platform::kRegistryText, "C:\\x\\msinfo32.exe");
    put("empty", platform::kRegistryText, std::string("\0", 1));
    put("five", platform::kRegistryNumber, std::string("\x05\0\0\0", 4));
    put("big", platform::kRegistryNumber, std::string("\x78\x56\x34\x12", 4));
    put("top", platform::kRegistryNumber, std::string("\xff\xff\xff\xff", 4));
    put("binary", 3, "\x01\x02");
    // With this fake, 1025 bytes exceed the buffer GetKeyValue asks for while 1024 fit, so "long"
    // reads as absent and "fits" comes back whole.
    put("long", platform::kRegistryText, std::string(1025, 'a'));
    put("fits", platform::kRegistryText, std::string(1024, 'a'));

    const struct {
      const char* name;
      std::optional<std::string> value;
    } cases[] = {{"zero", "C:\\x\\msinfo32.exe"}, {"plain", "C:\\x\\msinfo32.exe"}, {"empty", ""},
                 {"five", "5"},                    {"big", "305419896"},              {"top", "4294967295"},
                 {"binary", ""},                   {"long", std::nullopt},           {"fits", std::string(1024, 'a')},
                 {"missing", std::nullopt}};
    for (const auto& test : cases) {
      QVERIFY2(workbench::GetKeyValue(RegistryRoot::LocalMachine, "K", test.name) == test.value, test.name);
      QCOMPARE(registry.open_keys(), 0);  // every opened key is closed again
      // Every lookup, found or not, must request the same access value and close what it opened.
      QCOMPARE(registry.last_access(), std::uint32_t(0x2003F));
    }
    // A different key path or a different root finds nothing even though a value named "zero"
    // exists under LocalMachine and K.
    QCOMPARE(workbench::GetKeyValue(RegistryRoot::LocalMachine, "Other", "zero"), std::nullopt);
    QCOMPARE(workbench::GetKeyValue(RegistryRoot::CurrentUser, "K", "zero"), std::nullopt);
  }

  // The tools folder holds the program under an upper-case name, the empty folder holds nothing,
  // and the desktop folder holds a runnable file that can only be found through PATH.
  void systemInformation() {
    testing_support::TempFolder folder;
    const std::string program_folder = folder.File("tools");
    std::filesystem::create_directories(program_folder);
    MakeExecutable(folder.File("tools/MSINFO32.EXE"));
    const std::string empty_folder = folder.File("empty");
    std::filesystem::create_directories(empty_folder);
    const std::string desktop_folder = folder.File("desktop");
    std::filesystem::create_directories(desktop_folder);
    MakeExecutable(desktop_folder + "/hardinfo");

    struct Case {
      const char* name;
      std::function<void(FakeRegistry&)> values;
      std::string path;          // PATH for desktop programs
      bool launch_succeeds;
      std::string started;       // empty: the message instead
    };
    // A PATH value under the first key is launched as given once its trailing zero byte is
    // dropped, ahead of the desktop program on PATH; a folder under the second key is joined with
    // "/" to the program name; the desktop program is started only when neither value exists. A
    // registry folder lacking the program, an empty search, or a failed launch each give the one
    // message instead.
    const Case cases[] = {
        {"nothing anywhere", [](FakeRegistry&) {}, empty_folder, true, ""},
        {"registry path",
         [](FakeRegistry& r) { r.Put(RegistryRoot::LocalMachine, kMsinfoKey, "PATH", 1, std::string("C:\\msinfo32.exe\0", 16)); },
         desktop_folder, true, "C:\\msinfo32.exe"},
        {"registry path that does not start",
         [](FakeRegistry& r) { r.Put(RegistryRoot::LocalMachine, kMsinfoKey, "PATH", 1, "C:\\msinfo32.exe"); },
         desktop_folder, false, ""},
        {"folder without the program",
         [&](FakeRegistry& r) { r.Put(RegistryRoot::LocalMachine, kLocationKey, "MSINFO", 1, empty_folder); },
         desktop_folder, true, ""},
        {"folder with the program",
         [&](FakeRegistry& r) { r.Put(RegistryRoot::LocalMachine, kLocationKey, "MSINFO", 1, program_folder + '\0'); },
         empty_folder, true, program_folder + "/MSINFO32.EXE"},
        {"desktop program", [](FakeRegistry&) {}, desktop_folder, true, desktop_folder + "/hardinfo"},
    };
    for (const Case& test : cases) {
      FakeRegistry registry;
      test.values(registry);
      PathFolder path(test.path);
      testing_support::MessageRecorder messages;
      std::vector<std::vector<std::string>> started;
      // The launcher is swapped for a recorder whose answer comes from the case, and the previous
      // one is restored right after StartSysInfo, before any check can leave the loop body early.
      const platform::Launcher previous = platform::SetLauncher(
          [&](const std::vector<std::string>& arguments, platform::WindowStyle style) {
            started.push_back(arguments);
            // A failing QCOMPARE returns from the function it is written in; the lambda keeps that
            // return inside itself, so the launcher still reports launch_succeeds.
            [&] { QCOMPARE(style, platform::WindowStyle::NormalFocus); }();
            return test.launch_succeeds;
          });
      workbench::StartSysInfo();
      platform::SetLauncher(previous);
      if (test.started.empty()) {
        QVERIFY2(messages.messages().size() == 1, test.name);
        QCOMPARE(messages.messages().front().prompt, std::string(kUnavailable));
        QCOMPARE(messages.messages().front().title, std::string());  // the application's title
        QCOMPARE(messages.messages().front().icon, platform::MessageIcon::None);
        // After a failed launch an attempt has been recorded, so only cases whose launch would
        // succeed demand that nothing was started.
        if (test.launch_succeeds) QVERIFY2(started.empty(), test.name);
      } else {
        QVERIFY2(messages.messages().empty(), test.name);
        // Exactly one program is started, with its path as the only argument.
        QCOMPARE(started, (std::vector<std::vector<std::string>>{{test.started}}));
      }
    }
  }
};

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
