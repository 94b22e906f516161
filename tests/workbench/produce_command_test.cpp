// The produce command hands the window to the sales list: the list written from what the
// breeder entered, or a message that says why not, with every entry kept.
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "platform/widgets/picture_button.h"
#include "platform/widgets/sorted_list_box.h"
#include "tests/support/run_tool.h"
#include "tests/support/test_files.h"
#include "window_driver.h"

using namespace window_driver;
namespace fs = std::filesystem;

class ProduceCommandTest : public QObject {
  Q_OBJECT

 private:
  // Sets the offer fields once, then selects and adds two species, giving two entries. Returns
  // null when ShowWindow fails, and callers QVERIFY that.
  std::unique_ptr<workbench::MainWindow> ShowWindowWithTwoOffers() {
    auto window = ShowWindow();
    if (!window) return nullptr;
    auto& c = window->controls();
    Choose(c.ComboGender, "Female");
    Choose(c.ComboAge, "Adult");
    Choose(c.ComboQuantity, "2");
    Choose(c.ComboBodySize, "5.0");
    Choose(c.ComboBodySizeUnits, "cm");
    Choose(c.ComboCurrency, "EUR");
    c.TextPrice->setText("40");
    for (const char* species : {"Theraphosa blondi", "Brachypelma smithi"}) {
      ClickItem(c.Lista_me_araxnes, species);
      QTest::mouseClick(c.Cmd_ADD, Qt::LeftButton);
    }
    return window;
  }

 private slots:
  void theListIsWrittenFromTheWindow() {
    testing_support::TempFolder folder;
    // Fonts and the logo are copied in because producing the list reads both from the application
    // folder.
    fs::copy(testing_support::StandardFontsFolder(), folder.path() / "Fonts");
    fs::create_directories(folder.path() / "Images");
    fs::copy_file(std::string(VELKARO_APP_DIR) + "/Images/logo.jpeg", folder.path() / "Images" / "logo.jpeg");
    platform::SetApplicationFolder(folder.path().string());
    testing_support::OpenerOnPath opener(true);
    testing_support::LaunchRecorder launches;
    testing_support::MessageRecorder messages;

    auto window = ShowWindowWithTwoOffers();
    QVERIFY(window);
    QTest::mouseClick(window->controls().Cmd_Produce_List, Qt::LeftButton);

    const std::string pdf = folder.File("T-List.pdf");
    QVERIFY(fs::exists(pdf));
    // An empty string means qpdf found no problems in the file.
    QCOMPARE(testing_support::QpdfProblems(pdf), std::string());
    const std::string text = testing_support::PdfToText(pdf, true);
    // Each final entry's text must appear in the extracted text; on failure the whole text is
    // printed.
    for (int i = 0; i < window->FinalEntryCount(); ++i)
      QVERIFY2(text.find(window->FinalEntry(i)) != std::string::npos, text.c_str());
    QVERIFY(messages.messages().empty());
    // Exactly one launch: the finished list is handed once to the launcher.
    QCOMPARE(launches.launches().size(), size_t(1));
  }

  void aFailureIsShownAndTheEntriesStay() {
    // Without Fonts in the application folder the list cannot be produced, which forces the
    // failure path.
    testing_support::TempFolder folder;  // no Fonts folder
    platform::SetApplicationFolder(folder.path().string());
    testing_support::LaunchRecorder launches;
    auto window = ShowWindowWithTwoOffers();
    QVERIFY(window);
    const QStringList before = {window->controls().ListFinal->ItemText(0), window->controls().ListFinal->ItemText(1)};

    QString shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The click blocks inside the message box's modal loop. This zero-delay timer fires within
    // that loop, reads the box's text and icon, and accepts it. Without it the test would wait
    // forever.
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shown = box->text();
        icon = box->icon();
        box->accept();
      }
    });
    QTest::mouseClick(window->controls().Cmd_Produce_List, Qt::LeftButton);
    // A non-empty text shows that a modal box was really shown.
    QVERIFY(!shown.isEmpty());
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(window->controls().ListFinal->ItemCount(), 2);
    QCOMPARE(window->controls().ListFinal->ItemText(0), before[0]);
    QCOMPARE(window->controls().ListFinal->ItemText(1), before[1]);
    QVERIFY(launches.launches().empty());
    // No PDF is left behind after a failure, and no launch took place.
    QVERIFY(!fs::exists(folder.File("T-List.pdf")));
  }
};

QTEST_MAIN(ProduceCommandTest)
#include "produce_command_test.moc"
