// The help line under the species list explains the control under the pointer; the update
// command opens the product's update page in the desktop's browser.
#include "workbench/hover_help.h"

#include <QWidget>
#include <array>
#include <utility>

#include "platform/launcher.h"
#include "platform/messages.h"
#include "platform/settings.h"
#include "platform/widgets/label.h"
#include "platform/widgets/mouse_move_hooks.h"
#include "workbench/main_window.h"

namespace workbench {
namespace {

// Pairs a control's design object name with its help text. A name must match the object name that
// CreateControls or the window constructor set, letter for letter, or that control gets no help. A
// frame and a text box may share a text, as FramePrice and TextPrice do.
constexpr std::array<std::pair<std::string_view, const char*>, 35> kHelpTexts = {{
    {"Form1", "I am here to help you!"},
    {"Lista_me_araxnes", "Select the tarantula you want to add from the list"},
    {"CmdAbout", "C'mon. Click it..."},
    {"CmdUpdate", "Check the website about updates"},
    {"LblBrovnik", "Yes. I did type what you see here..."},
    {"Frame3", "Select the basic information of the selected Tarantula"},
    {"LblGender", "Select the sex of the chosen tarantula"},
    {"LblAge", "Select the 'age' of the chosen tarantula"},
    {"LblQuantity", "How many do you have for sale?"},
    {"Frame1", "Enter more info for your Tarantula"},
    {"OptionCB", "Is this captive bred?"},
    {"OptionWC", "Did you really caught it in the wild?"},
    {"CheckRare", "Wow..."},
    {"LabelBodySize", "What is the size of the body length (mm,cm or in)?"},
    {"FramePrice", "Enter price PER ONE tarantula"},
    {"TextPrice", "Enter price PER ONE tarantula"},
    {"Cmd_ADD", "Great! Press to add this to the final list"},
    {"Frame2", "Enter your shipping policy information"},
    {"TextShippingCostHot", "How much is the cost to ship in GOOD weather conditions? (e.g. Summer, spring etc)"},
    {"TextShippingCostCold", "How much is the cost to ship in BAD weather conditions? (e.g. Winter)"},
    {"LabelDOA", "What if in case of DOA?"},
    {"OptionRefund", "On DOA, you give them their money back"},
    {"OptionShipNew", "On DOA, you ship another T, free of charge"},
    {"OptionNA", "On DOA, the customer takes full responsibility"},
    {"LblDATE", "The date will be included on your pdf file"},
    {"ListFinal", "The final list is in alphabetical order"},
    {"CommandYesClearList", "Delete all entries from final list"},
    {"CmdNoDontClear", "Cancel 'clear action'"},
    {"TextNameCompany", "Enter your name, or nickname or your company's name here. It will be shown on the pdf file"},
    {"Textemail", "This is how customers will get in touch with you"},
    {"TextWebsite", "If you do have one, enter full address"},
    {"Image1", "Demo picture. Aren't those T's pretty? "},
    {"Cmd_Delete_selected", "This deletes the selected from the final list"},
    {"Cmd_Produce_List", "Produce and view PDF file (takes time)"},
    {"Cmd_Exit", "CAUTION: This causes immediate termination"},
}};

}  // namespace

// Scans the 35 pairs in order with a case-sensitive comparison and returns the first match, so for
// a duplicated name only its first text could be shown; the text is converted from UTF-8 on each
// call.
std::optional<QString> HoverHelpText(std::string_view control_name) {
  for (const auto& [name, text] : kHelpTexts)
    if (name == control_name) return QString::fromUtf8(text);
  return std::nullopt;
}

// Runs last in the constructor because it looks each control up by the object name CreateControls
// gave it; every named control gets a hook, whether or not it has a text.
void MainWindow::InstallHoverHelp() {
  hover_hooks_ = new platform::MouseMoveHooks(this);
  // The window first, so that each control below takes the moves over itself.
  QList<QWidget*> controls = {this};
  // findChildren searches recursively, so controls placed inside frames are reached as well as
  // those placed on the window.
  for (QWidget* child : findChildren<QWidget*>()) {
    // Unnamed widgets and the inner widgets Qt names with a qt_ prefix are skipped, so they get no
    // hook of their own.
    if (!child->objectName().isEmpty() && !child->objectName().startsWith(QLatin1String("qt_"))) controls << child;
  }
  for (QWidget* control : controls) {
    const std::optional<QString> text = HoverHelpText(control->objectName().toStdString());
    // Each hook's lambda holds its own copy of the text, so the text stays valid after this loop's
    // optional is gone.
    if (text)
      hover_hooks_->Watch(control, [this, help = *text] { controls_.LblHelp->SetCaption(help); });
    else
      hover_hooks_->Watch(control, {});  // its moves leave the help line as it is
  }
}

// Opens the update page in the desktop's default browser, from an argument list.
void MainWindow::CmdUpdate_Click() {
  // The opener and the page are passed as separate arguments rather than as one command line.
  const bool started =
      platform::StartProgram({platform::kDesktopOpener, platform::kUpdatePageUrl}, platform::WindowStyle::MinimizedFocus);
  if (!started)  // say where the page is rather than do nothing
    platform::ShowMessage(std::string("No web browser could be opened. The update page is at ") +
                              platform::kUpdatePageUrl,
                          platform::MessageIcon::None, "");
}

}  // namespace workbench
