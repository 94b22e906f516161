/*
 * Builds the modeless about dialog from a logo, etched lines, labels and two buttons placed at
 * fixed twips positions, and backs its System Info button. StartSysInfo asks the registry through
 * GetKeyValue whether a system-information program is recorded; if so it starts the program named
 * by the stored path, or the executable inside the stored folder, and otherwise tries desktop
 * programs found on the search path in a fixed order. GetKeyValue opens a key, reads one value,
 * closes the key and turns text or a 32-bit number into a string. The constructor must build the
 * controls before it fills in the version label, which it finds by object name.
 */
#include "workbench/about_box.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <filesystem>
#include <system_error>

#include "platform/app_folder.h"
#include "platform/launcher.h"
#include "platform/messages.h"
#include "platform/settings.h"
#include "platform/widgets/image_control.h"
#include "platform/widgets/twips.h"

namespace workbench {
namespace {

using platform::TwipsRect;
using platform::TwipsToPixels;

constexpr std::uint32_t kKeyAllAccess = 0x2003F;
constexpr std::size_t kValueBufferSize = 1024;

// Desktop programs that show the computer's hardware and system, in order of preference.
constexpr std::array<const char*, 4> kDesktopSystemInfoPrograms = {"hardinfo", "kinfocenter", "lshw-gtk",
                                                                  "gnome-system-monitor"};

std::string FeedbackAddress() {
  std::string host = platform::kProductWebHost;
  if (host.starts_with("www.")) host.erase(0, 4);
  return "feedback@" + host;
}

// Whenever the path value exists, its start result is final, even if the start fails. The folder
// value is read only when the path value is absent, and the executable name appended to it must
// name an existing regular file, checked through an error_code rather than by exception.
bool StartSysInfoFromRegistry() {
  const auto path = GetKeyValue(platform::RegistryRoot::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH");
  if (path) return platform::StartProgram({*path}, platform::WindowStyle::NormalFocus);
  const auto folder =
      GetKeyValue(platform::RegistryRoot::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO");
  if (!folder) return false;
  const std::string program = *folder + platform::kPathSeparator + "MSINFO32.EXE";
  std::error_code error;
  return std::filesystem::is_regular_file(program, error) &&
         platform::StartProgram({program}, platform::WindowStyle::NormalFocus);
}

// True when either value can be read; StartSysInfoFromRegistry then repeats the same two lookups.
bool RegistryKnowsSysInfo() {
  return GetKeyValue(platform::RegistryRoot::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH") ||
         GetKeyValue(platform::RegistryRoot::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO");
}

// Only the first program found on the search path is tried; if it fails to start, the later names
// are not tried.
bool StartDesktopSysInfo() {
  for (const char* name : kDesktopSystemInfoPrograms) {
    const std::string program = platform::FindProgramOnPath(name);
    if (!program.empty()) return platform::StartProgram({program}, platform::WindowStyle::NormalFocus);
  }
  return false;
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text, QRect place) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(place);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QFrame* NewLine(QWidget* parent, const char* name, int x1, int x2, int y, QFrame::Shadow shadow) {
  auto* line = new QFrame(parent);
  line->setObjectName(QString::fromLatin1(name));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(shadow);
  // The 2-pixel-high frame starts one pixel above row y, so the etched line straddles that row.
  line->setGeometry(TwipsToPixels(x1), TwipsToPixels(y) - 1, TwipsToPixels(x2 - x1), 2);
  return line;
}

}  // namespace

std::optional<std::string> GetKeyValue(platform::RegistryRoot root, const std::string& key_path,
                                       const std::string& value_name) {
  platform::Registry& registry = platform::CurrentRegistry();
  const auto key = registry.OpenKey(root, key_path, kKeyAllAccess);
  if (!key) return std::nullopt;
  const auto value = registry.QueryValue(*key, value_name, kValueBufferSize);
  registry.CloseKey(*key);  // closed on failure too: an open key is never left behind
  if (!value) return std::nullopt;

  std::string data(value->data.begin(), value->data.end());
  if (!data.empty() && data.back() == '\0') data.pop_back();
  if (value->type == platform::kRegistryText) return data;
  if (value->type == platform::kRegistryNumber) {
    std::uint32_t number = 0;  // low byte first; a dropped zero high byte changes nothing
    // Bytes are assembled low byte first, at most four. For example, bytes 2C 01 00 00 lose the
    // last zero, and 0x2C plus 0x01 shifted left by 8 gives 300.
    for (std::size_t i = 0; i < data.size() && i < 4; ++i)
      number |= std::uint32_t(static_cast<unsigned char>(data[i])) << (8 * i);
    return std::to_string(number);
  }
  // Other value types still count as found: the result is an empty string, not nothing.
  return std::string();
}

void StartSysInfo() {
  // Where a registry tells of the Windows program, it alone decides; elsewhere the
  // desktop's own system-information program stands in.
  const bool started = RegistryKnowsSysInfo() ? StartSysInfoFromRegistry() : StartDesktopSysInfo();
  if (!started) platform::ShowMessage("System Information Is Unavailable At This Time", platform::MessageIcon::None, "");
}

// CustomizeWindowHint with only WindowTitleHint keeps a title bar while dropping the window's
// default buttons.
AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("frmAbout"));
  // Closing destroys the dialog object, so any pointer kept to it is stale once it closes.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setFixedSize(TwipsToPixels(5640), TwipsToPixels(4380));
  CreateControls();
  // Load.
  setWindowTitle(QStringLiteral("About Velkaro"));
  // The label is found by object name, so CreateControls must already have run; without it,
  // findChild returns null here.
  findChild<QLabel*>(QStringLiteral("lblVersion"))->setText(QStringLiteral("Version 1.0.0"));
}

void AboutBox::CreateControls() {
  auto* picIcon = new platform::ImageControl(this);
  picIcon->setObjectName(QStringLiteral("picIcon"));
  picIcon->move(TwipsToPixels(120), TwipsToPixels(120));
  picIcon->LoadPicture(platform::ApplicationFolder() + "/Images/logo.jpeg");

  NewLine(this, "Line2", 3120, 5640, 840, QFrame::Sunken);
  QLabel* version = NewLabel(this, "lblVersion", QString(), TwipsRect(3120, 960, 2415, 240));
  QFont bold = version->font();
  bold.setBold(true);
  version->setFont(bold);
  NewLine(this, "Line3", 3120, 5640, 1200, QFrame::Sunken);

  QLabel* label1 = NewLabel(this, "Label1",
                            QStringLiteral("FOUND AS ERROR? Help by telling me about it. In general help to develop "
                                           "this to a new version."),
                            TwipsRect(3120, 1320, 2415, 690));
  QFont small = label1->font();
  small.setPointSizeF(7);
  label1->setFont(small);

  NewLabel(this, "lblDescription",
           QStringLiteral("Velkaro helps tarantula breeders to produce proper and easier lists of their "
                          "animals for their buyers. It will be updated on demand and whenever a fault is "
                          "found. Some species pictures may come from other people: if one of them is "
                          "yours, please ask for its removal or for a credit."),
           TwipsRect(210, 2040, 5325, 1170));

  // An etched separator: a grey inset line over a white one.
  NewLine(this, "Line1", 120, 5520, 3360, QFrame::Sunken);

  NewLabel(this, "lblDisclaimer",
           QStringLiteral("Warning: do not let a tarantula bite you while you are typing your lists! "
                          "Tell me what you think at %1. Thanks, Brovnik")
               .arg(QString::fromStdString(FeedbackAddress())),
           TwipsRect(255, 3480, 3870, 825));

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setGeometry(TwipsRect(4245, 3465, 1260, 375));
  ok->setDefault(true);  // Enter; Escape closes a dialog by itself
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* sysinfo = new QPushButton(QStringLiteral("&System Info..."), this);
  sysinfo->setObjectName(QStringLiteral("cmdSysInfo"));
  sysinfo->setGeometry(TwipsRect(4260, 3915, 1245, 375));
  // Without this, the button would become the default while it has focus, and Enter would run
  // System Info instead of OK.
  sysinfo->setAutoDefault(false);
  connect(sysinfo, &QPushButton::clicked, this, [] { StartSysInfo(); });
}

}  // namespace workbench
