// The whole job through the real window: species chosen, offers added, terms and contact
// details filled in, the produce command pressed, and the sales list checked with real
// PDF readers.
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "platform/launcher.h"
#include "platform/settings.h"
#include "platform/widgets/picture_button.h"
#include "platform/widgets/sorted_list_box.h"
#include "tests/support/pdf_structure.h"
#include "tests/support/run_tool.h"
#include "tests/support/test_files.h"
#include "window_driver.h"

using namespace window_driver;
using namespace testing_support;
namespace fs = std::filesystem;

class SalesListTest : public QObject {
  Q_OBJECT

 public:
  // The test object is built once, so this folder with fonts and logo serves every test. init only
  // removes the output.
  SalesListTest() {
    fs::copy(StandardFontsFolder(), folder_.path() / "Fonts");
    fs::create_directories(folder_.path() / "Images");
    fs::copy_file(std::string(VELKARO_APP_DIR) + "/Images/logo.jpeg", folder_.path() / "Images" / "logo.jpeg");
    platform::SetApplicationFolder(folder_.path().string());
  }

 private:
  std::string Output() const { return folder_.File("T-List.pdf"); }

  // A window with the terms and contact details filled in and `offers` offers added.
  std::unique_ptr<workbench::MainWindow> FilledWindow(int offers) {
    auto window = ShowWindow();
    if (!window) return nullptr;
    auto& c = window->controls();
    // A company name with escaped UTF-8 bytes, an ampersand and parentheses. The metadata checks
    // below expect these exact bytes back in Title and Author.
    c.TextNameCompany->setText(QString::fromUtf8("M\xC3\xBCller & S\xC3\xB6hne (Zoo)"));
    c.TextWebsite->setText(QStringLiteral("www.mueller-zoo.example"));
    c.Textemail->setText(QStringLiteral("spiders@mueller-zoo.example"));
    Choose(c.ComboShipping, "Europe");
    c.TextShippingCostHot->setText(QStringLiteral("20"));
    c.TextShippingCostCold->setText(QStringLiteral("35"));
    Choose(c.ComboGender, "Female");
    Choose(c.ComboAge, "Adult");
    Choose(c.ComboBodySize, "5.0");
    Choose(c.ComboBodySizeUnits, "cm");
    Choose(c.ComboCurrency, "EUR");
    c.TextPrice->setText(QStringLiteral("40"));
    ClickItem(c.Lista_me_araxnes, "Brachypelma smithi");
    // Every pass adds Brachypelma smithi with quantity i. For example, 3 offers give entries with
    // quantities 1, 2 and 3.
    for (int i = 1; i <= offers; ++i) {
      Choose(c.ComboQuantity, QString::number(i));
      QTest::mouseClick(c.Cmd_ADD, Qt::LeftButton);
    }
    return window;
  }

  TempFolder folder_;

 private slots:
  // Runs before each test and removes the previous T-List.pdf, or a directory of that name, so no
  // test reads a stale file.
  void init() { fs::remove_all(Output()); }

  void producesTheListAndOpensItInTheViewer() {
    OpenerOnPath opener(true);
    MessageRecorder messages;
    std::vector<std::vector<std::string>> started;
    bool busy_while_writing = false;
    // The launcher records each argument list and whether the wait cursor was up at launch time.
    // SetLauncher returns the previous launcher, which is restored right after the click.
    auto previous = platform::SetLauncher([&](const std::vector<std::string>& arguments, platform::WindowStyle) {
      started.push_back(arguments);
      busy_while_writing = QGuiApplication::overrideCursor() &&
                           QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
      return true;
    });
    auto window = FilledWindow(2);
    QVERIFY(window);
    auto& c = window->controls();
    ClickItem(c.Lista_me_araxnes, "Avicularia avicularia");
    QTest::mouseClick(c.Cmd_ADD, Qt::LeftButton);
    // The third entry is selected before producing. The check below expects index 0 afterwards, so
    // producing resets the selection.
    c.ListFinal->SetSelectedIndex(2);

    QTest::mouseClick(c.Cmd_Produce_List, Qt::LeftButton);
    platform::SetLauncher(previous);

    QCOMPARE(started.size(), size_t(1));
    // The PDF path is the launcher's last argument.
    QCOMPARE(started[0].back(), Output());
    QVERIFY(busy_while_writing);
    // The wait cursor is gone once producing finishes.
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(messages.messages().empty());
    QCOMPARE(c.ListFinal->SelectedIndex(), 0);

    QCOMPARE(QpdfProblems(Output()), std::string());
    QCOMPARE(StructureProblems(ReadFile(Output())), std::string());
    QCOMPARE(PdfInfoField(Output(), "Pages"), std::string("2"));
    QCOMPARE(PdfInfoField(Output(), "Title"), std::string("M\xC3\xBCller & S\xC3\xB6hne (Zoo)'s Tarantulas list for sale"));
    QCOMPARE(PdfInfoField(Output(), "Author"), std::string("M\xC3\xBCller & S\xC3\xB6hne (Zoo)"));
    QCOMPARE(PdfInfoField(Output(), "Subject"), std::string("Tarantulas available for sale"));
    QCOMPARE(PdfInfoField(Output(), "Creator"), std::string("Velkaro"));

    const std::string text = PdfToText(Output(), true);
    std::vector<std::string> expected = {"M\xC3\xBCller & S\xC3\xB6hne (Zoo)", "www.mueller-zoo.example",
                                         "spiders@mueller-zoo.example", "Tarantula name | Sex | Age | Quantity",
                                         "Shipping is available to Europe",
                                         "The shipping cost for warm weather is 20 EUR",
                                         "The shipping cost for cold weather is 35 EUR",
                                         "The DOA -dead on arrival- policy is: REFUND",
                                         "Thank you for viewing this list."};
    for (int i = 0; i < window->FinalEntryCount(); ++i) expected.push_back(window->FinalEntry(i));
    for (const auto& line : expected) QVERIFY2(text.find(line) != std::string::npos, (line + "\n" + text).c_str());

    // The last page carries the logo and its link to the update page.
    const std::string bytes = ReadFile(Output());
    // Finds the page dictionary whose /Contents is object 4 by searching back from that reference
    // to the nearest page header. That search needs the header's exact CR LF ending, and the text
    // before /Contents is that page's annotation part.
    const std::size_t contents = bytes.find("/Contents 4 0 R");
    QVERIFY(contents != std::string::npos);
    const std::string page_object = bytes.substr(bytes.rfind("<< /Type /Page\r\n", contents));
    const std::string annotations = page_object.substr(0, page_object.find("/Contents"));
    QVERIFY2(annotations.find("/Annots [<</Type /Annot /Subtype /Link") != std::string::npos, annotations.c_str());
    QVERIFY(annotations.find(std::string("/URI (") + platform::kUpdatePageUrl + ")") != std::string::npos);
    // The Do operator draws the named image XObject, so the logo is painted, not only stored.
    QVERIFY(bytes.find("/ImgJPEG1 Do Q") != std::string::npos);
  }

  // A full first page holds 48 entries: the 49th starts a further page, as the check below shows.
  void entriesContinueOnFurtherPages_data() {
    QTest::addColumn<int>("offers");
    QTest::addColumn<QString>("pages");
    QTest::newRow("one") << 1 << "2";
    QTest::newRow("a full first page") << 48 << "3";
    QTest::newRow("one more") << 49 << "3";
  }
  void entriesContinueOnFurtherPages() {
    QFETCH(int, offers);
    QFETCH(QString, pages);
    OpenerOnPath opener(false);
    auto window = FilledWindow(offers);
    QVERIFY(window);
    QCOMPARE(window->FinalEntryCount(), offers);
    QTest::mouseClick(window->controls().Cmd_Produce_List, Qt::LeftButton);
    QCOMPARE(QString::fromStdString(PdfInfoField(Output(), "Pages")), pages);
    QCOMPARE(QpdfProblems(Output()), std::string());
    // With 49 offers, page 2 holds the 49th entry (index 48) but not the 48th, so the first page
    // broke right after 48 entries.
    if (offers == 49) {
      // Entry 49 alone on page 2, the terms on page 3.
      const std::string page2 = RunTool({"pdftotext", "-f", "2", "-l", "2", Output(), "-"}).output;
      QVERIFY2(page2.find(window->FinalEntry(48)) != std::string::npos, page2.c_str());
      QVERIFY(page2.find(window->FinalEntry(47)) == std::string::npos);
    }
  }

  void theDeadOnArrivalLineFollowsTheChosenOption() {
    OpenerOnPath opener(false);
    auto window = FilledWindow(1);
    QVERIFY(window);
    auto& c = window->controls();
    // Each option with the only line it should produce. All three lines are checked against every
    // produced list.
    const std::pair<QRadioButton*, const char*> options[] = {
        {c.OptionRefund, "The DOA -dead on arrival- policy is: REFUND"},
        {c.OptionShipNew, "In case of DOA -dead on arrival-, a new tarantula can be sent to you if available."},
        {c.OptionNA, "You take FULL responsibility uppon DOA. NO Refunds, NO 'GetOneFree' available."}};
    for (const auto& [option, line] : options) {
      // Clicked 6 pixels in from the left edge, at half height, so the click lands on the button
      // itself.
      QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
      QVERIFY(option->isChecked());
      QTest::mouseClick(c.Cmd_Produce_List, Qt::LeftButton);
      const std::string text = PdfToText(Output(), true);
      for (const auto& [other, other_line] : options)
        QCOMPARE(text.find(other_line) != std::string::npos, other == option);
    }
  }

  void anOutputThatCannotBeWrittenIsReportedAndNothingIsLost() {
    OpenerOnPath opener(true);
    LaunchRecorder launches;
    // A directory at the output path makes writing the file fail.
    fs::create_directories(Output());  // something that is not a file stands in the way
    auto window = FilledWindow(3);
    QVERIFY(window);
    QString shown;
    // The click blocks in the modal message box; this timer, run inside that loop, records the
    // text and accepts the box.
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shown = box->text();
        box->accept();
      }
    });
    QTest::mouseClick(window->controls().Cmd_Produce_List, Qt::LeftButton);
    // The message names the file that could not be written.
    QVERIFY2(shown.contains(QStringLiteral("T-List.pdf")), qPrintable(shown));
    QVERIFY(!QGuiApplication::overrideCursor());
    // All three entries stay, nothing is launched, and the directory is left untouched until it is
    // removed here.
    QCOMPARE(window->FinalEntryCount(), 3);
    QVERIFY(launches.launches().empty());
    QVERIFY(fs::is_directory(Output()));
    fs::remove_all(Output());
  }
};

QTEST_MAIN(SalesListTest)
#include "sales_list_test.moc"
