// The help line follows the pointer; the update command opens the update page.
#include <QTest>

#include "platform/launcher.h"
#include "platform/settings.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture_button.h"
#include "tests/support/test_files.h"
#include "window_driver.h"

using namespace window_driver;

namespace {

// Pairs a control's object name with the help caption hovering it must show.
struct HelpCase {
  const char* control;
  const char* text;
};

// Letter for letter as the window must show them.
const HelpCase kHelpTexts[] = {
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
    {"Frame2", "Enter your shipping policy information"},
    {"TextShippingCostHot", "How much is the cost to ship in GOOD weather conditions? (e.g. Summer, spring etc)"},
    {"TextShippingCostCold", "How much is the cost to ship in BAD weather conditions? (e.g. Winter)"},
    {"LabelDOA", "What if in case of DOA?"},
    {"OptionRefund", "On DOA, you give them their money back"},
    {"OptionShipNew", "On DOA, you ship another T, free of charge"},
    {"OptionNA", "On DOA, the customer takes full responsibility"},
    {"LblDATE", "The date will be included on your pdf file"},
    {"ListFinal", "The final list is in alphabetical order"},
    {"TextNameCompany", "Enter your name, or nickname or your company's name here. It will be shown on the pdf file"},
    {"Textemail", "This is how customers will get in touch with you"},
    {"TextWebsite", "If you do have one, enter full address"},
    {"Image1", "Demo picture. Aren't those T's pretty? "},
    {"Cmd_Delete_selected", "This deletes the selected from the final list"},
    {"Cmd_Produce_List", "Produce and view PDF file (takes time)"},
    {"Cmd_Exit", "CAUTION: This causes immediate termination"},
    {"Form1", "I am here to help you!"},
};

// Hovering any of these must leave the help line with whatever caption it had before.
const char* const kSilentControls[] = {"LblList1",      "LblHelp",           "Lbl_Name",     "LabelCurrencySet",
                                       "LblDemoImage",  "Frame4",            "LabelShipping", "LabelShippingCost",
                                       "CmdCLEAR",      "ComboGender",       "ComboAge",     "ComboQuantity",
                                       "ComboBodySize", "ComboBodySizeUnits", "ComboCurrency", "ComboShipping"};

// Returns the window itself when it carries the name, because findChild searches only descendants
// and "Form1" is the window.
QWidget* Control(QWidget* window, const char* name) {
  if (window->objectName() == QLatin1String(name)) return window;
  return window->findChild<QWidget*>(QString::fromLatin1(name));
}

}  // namespace

class HoverHelpTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<workbench::MainWindow> window_;
  platform::Label* help() { return window_->controls().LblHelp; }

  // Moves the pointer over the control, and waits until the move has reached it.
  void MoveOver(const char* name) {
    // A missing control or a null point over it fails the test with the control's name.
    QWidget* control = Control(window_.get(), name);
    QVERIFY2(control, name);
    const QPoint point = PointOver(window_.get(), control);
    QVERIFY2(!point.isNull(), name);
    MoveCounter moves(control);
    QTest::mouseMove(window_.get(), point);
    // The move event arrives through the event loop, so the caption is only checked once the
    // control has counted a move.
    QTRY_VERIFY2(moves.count() > 0, name);
  }

 private slots:
  void initTestCase() { UseBuiltApplicationFolder(); }
  void init() {
    window_ = ShowWindow();
    QVERIFY(window_);
    window_->activateWindow();
    // Negative coordinates lie outside the window, so the first move enters it and the caption
    // starts as "Help".
    QTest::mouseMove(window_.get(), QPoint(-20, -20));  // start outside the window
  }
  void cleanup() { window_.reset(); }

  // Until the pointer reaches a control, the caption stays "Help".
  void helpStaysUntilThePointerComes() { QCOMPARE(help()->Caption(), QStringLiteral("Help")); }

  void eachControlExplainsItself() {
    for (const HelpCase& test : kHelpTexts) {
      // From a place whose text differs, so that the caption has to change.
      const bool over_window = QLatin1String(test.control) == QLatin1String("Form1");
      MoveOver(over_window ? "Lista_me_araxnes" : "Form1");
      MoveOver(test.control);
      QCOMPARE(help()->Caption(), QString::fromLatin1(test.text));
    }
  }

  // Labels, combo boxes and a few others leave the help line as it was, even over a frame
  // that has a text of its own.
  void someControlsLeaveTheHelpLine() {
    auto& c = window_->controls();
    // Lbl_Name and LabelCurrencySet are hidden until a species and a currency are chosen, and must
    // be visible to be hovered.
    QVERIFY(ClickItem(c.Lista_me_araxnes, "Brachypelma smithi"));  // shows Lbl_Name
    Choose(c.ComboCurrency, "EUR");                                   // shows LabelCurrencySet
    for (const char* name : kSilentControls) {
      MoveOver("Lista_me_araxnes");
      MoveOver(name);
      QCOMPARE(help()->Caption(), QStringLiteral("Select the tarantula you want to add from the list"));
    }
    // Even hovering LblHelp after Form1 keeps Form1's text.
    MoveOver("Form1");
    MoveOver("LblHelp");
    QCOMPARE(help()->Caption(), QStringLiteral("I am here to help you!"));
  }

  // While the clear question stands, these four still set their help, Cmd_ADD included although it
  // is disabled in that state.
  void theListAndTheQuestionExplainThemselvesWhileConfirming() {
    auto& c = window_->controls();
    QVERIFY(ClickItem(c.Lista_me_araxnes, "Brachypelma smithi"));
    QTest::mouseClick(c.Cmd_ADD, Qt::LeftButton);
    QTest::mouseClick(c.CmdCLEAR, Qt::LeftButton);
    const HelpCase cases[] = {{"ListFinal", "The final list is in alphabetical order"},
                              {"CommandYesClearList", "Delete all entries from final list"},
                              {"CmdNoDontClear", "Cancel 'clear action'"},
                              {"Cmd_ADD", "Great! Press to add this to the final list"}};
    for (const HelpCase& test : cases) {
      MoveOver("Form1");
      MoveOver(test.control);
      QCOMPARE(help()->Caption(), QString::fromLatin1(test.text));
    }
  }

  // One launch of xdg-open with the update page in a minimized, focused window, and no message;
  // the page address is built from the product host.
  void updateOpensThePageInTheDesktopBrowser() {
    testing_support::LaunchRecorder launches;
    testing_support::MessageRecorder messages;
    QTest::mouseClick(window_->controls().CmdUpdate, Qt::LeftButton);
    QCOMPARE(launches.launches().size(), size_t(1));
    const auto& launch = launches.launches().front();
    QCOMPARE(launch.arguments, (std::vector<std::string>{"xdg-open", platform::kUpdatePageUrl}));
    QCOMPARE(launch.style, platform::WindowStyle::MinimizedFocus);
    QCOMPARE(std::string(platform::kUpdatePageUrl), "http://" + std::string(platform::kProductWebHost) + "/Velkaro.html");
    QVERIFY(messages.messages().empty());
  }

  // Without a browser the user learns where the page is instead of seeing nothing happen.
  void updateWithoutBrowserSaysWhereThePageIs() {
    testing_support::MessageRecorder messages;
    // A launcher that always returns false acts as a missing browser; it is restored before the
    // checks, so a failing check cannot leave it installed.
    const platform::Launcher previous =
        platform::SetLauncher([](const std::vector<std::string>&, platform::WindowStyle) { return false; });
    QTest::mouseClick(window_->controls().CmdUpdate, Qt::LeftButton);
    platform::SetLauncher(previous);
    QCOMPARE(messages.messages().size(), size_t(1));
    // The message must contain the full page address.
    QVERIFY(messages.messages().front().prompt.find(platform::kUpdatePageUrl) != std::string::npos);
  }
};

QTEST_MAIN(HoverHelpTest)
#include "hover_help_test.moc"
