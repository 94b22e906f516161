// Start-up, the combo boxes, the list date, the species catalogue and its pictures, exit.
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "platform/widgets/combo_boxes.h"
#include "platform/widgets/image_control.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture_button.h"
#include "platform/widgets/sorted_list_box.h"
#include "tests/support/test_files.h"
#include "window_driver.h"
#include "workbench/about_box.h"
#include "workbench/species_catalogue.h"

using namespace window_driver;

namespace {

// Collects every item text in index order, so a whole item list can be compared in one QCOMPARE.
QStringList Items(const QComboBox* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

// Same for the sorted list, read through ItemCount and ItemText, which return the items in the
// order they are shown.
QStringList Items(const platform::SortedListBox* list) {
  QStringList items;
  for (int i = 0; i < list->ItemCount(); ++i) items << list->ItemText(i);
  return items;
}

// Keeps the text after the last '/', so picture checks do not depend on the folder. A path without
// '/' is returned whole.
QString FileName(const std::string& path) { return QString::fromStdString(path).section(QLatin1Char('/'), -1); }

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test. Some tests point the application folder at temporary folders and
  // listDate changes the default locale, so both are reset here.
  void init() {
    UseBuiltApplicationFolder();
    QLocale::setDefault(QLocale::c());
  }

  // QFontInfo reports the font actually matched, not the one requested, so the second check fails
  // unless DejaVu Sans is really available to the window.
  void aFontIsInstalled() {
    QVERIFY(!QFontInfo(QApplication::font()).family().isEmpty());
    workbench::MainWindow window;
    QCOMPARE(QFontInfo(window.font()).family(), QStringLiteral("DejaVu Sans"));
  }

  void startUpState() {
    workbench::MainWindow window;
    window.show();
    auto& c = window.controls();
    QCOMPARE(window.windowTitle(), QStringLiteral("Velkaro"));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!window.windowIcon().isNull());

    // These four start hidden. The general loop below skips the same four by name, so a control
    // added here must be added there as well.
    for (QWidget* hidden : {static_cast<QWidget*>(c.LabelCurrencySet), static_cast<QWidget*>(c.Lbl_Name),
                            static_cast<QWidget*>(c.CommandYesClearList), static_cast<QWidget*>(c.CmdNoDontClear)})
      QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
    // The same pairing applies to these four disabled commands and the enabled check in the loop.
    for (QWidget* disabled : {c.Cmd_ADD, c.Cmd_Delete_selected, c.CmdCLEAR, c.Cmd_Produce_List})
      QVERIFY2(!disabled->isEnabled(), qPrintable(disabled->objectName()));
    // Every other control is visible and enabled.
    for (QWidget* control : window.findChildren<QWidget*>()) {
      // Unnamed widgets and Qt's own "qt_"-prefixed children are skipped, so only named controls
      // are held to the visible and enabled rule.
      if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_"))) continue;
      if (control == c.LabelCurrencySet || control == c.Lbl_Name || control == c.CommandYesClearList ||
          control == c.CmdNoDontClear)
        continue;
      QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
      if (control != c.Cmd_ADD && control != c.Cmd_Delete_selected && control != c.CmdCLEAR &&
          control != c.Cmd_Produce_List)
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    }

    QVERIFY(c.OptionCB->isChecked() && !c.OptionWC->isChecked());
    QVERIFY(c.OptionRefund->isChecked() && !c.OptionShipNew->isChecked() && !c.OptionNA->isChecked());
    QVERIFY(!c.CheckRare->isChecked());
    QCOMPARE(c.ListFinal->ItemCount(), 0);
    QCOMPARE(c.Lista_me_araxnes->SelectedIndex(), -1);
    QCOMPARE(c.TextPrice->text(), QString());
    QCOMPARE(c.ComboBodySize->Text(), QString());
    QCOMPARE(c.ComboBodySizeUnits->Text(), QString());
    // The quantity combo starts with its placeholder as text, unlike the empty size and units
    // combos.
    QCOMPARE(c.ComboQuantity->Text(), QStringLiteral("-type or select-"));
    for (platform::DropDownList* list : {c.ComboGender, c.ComboAge, c.ComboShipping, c.ComboCurrency}) {
      QCOMPARE(list->currentIndex(), -1);
      QCOMPARE(list->Text(), QString());
    }
    QCOMPARE(c.LblHelp->Caption(), QStringLiteral("Help"));
    QCOMPARE(c.Lbl_Name->Caption(), QStringLiteral("Label1"));
    QCOMPARE(c.TextShippingCostHot->text(), QStringLiteral("Hot Weather"));
    QCOMPARE(c.TextShippingCostCold->text(), QStringLiteral("Cold Weather"));
    QCOMPARE(c.TextNameCompany->text(), QStringLiteral("Name of breeder or company"));
    QCOMPARE(c.Textemail->text(), QStringLiteral("e-mail"));
    QCOMPARE(c.TextWebsite->text(), QStringLiteral("http://"));
    QCOMPARE(c.LblDemoImage->Caption(), QStringLiteral(" Image for demonstration purpose:"));
    QCOMPARE(c.Frame3->title(), QStringLiteral("Basic information"));
    QCOMPARE(c.Frame1->title(), QStringLiteral("More information"));
    QCOMPARE(c.FramePrice->title(), QStringLiteral("Price per one tarantula"));
    QCOMPARE(c.Frame2->title(), QStringLiteral("Shipping and Cost"));
    QCOMPARE(c.Frame4->title(), QStringLiteral("Your contact information"));
    QCOMPARE(c.LabelDOA->Caption(), QStringLiteral("On DOA and after accepted proof:"));
    QCOMPARE(c.OptionShipNew->text(), QStringLiteral("Get 1 free"));
    // The start picture comes from the built application folder set in init.
    QCOMPARE(FileName(c.Image1->PicturePath()), QStringLiteral("Velkaro.JPEG"));
  }

  void comboItems() {
    workbench::MainWindow window;
    auto& c = window.controls();
    QCOMPARE(Items(c.ComboCurrency), QStringList({"EUR", "USD", "GBP"}));
    QCOMPARE(Items(c.ComboAge), QStringList({"Sling", "Subadult", "Adult"}));
    QCOMPARE(Items(c.ComboShipping),
             QStringList({"Worldwide", "Europe", "U.S.A", "Australia", "Only England", "Only Germany"}));
    QCOMPARE(Items(c.ComboBodySize), QStringList({"0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0",
                                                  "5.5", "6.0", "6.5", "7.0", "7.5", "8.0"}));
    QCOMPARE(Items(c.ComboBodySizeUnits), QStringList({"cm", "mm", "in"}));
    QCOMPARE(Items(c.ComboGender), QStringList({"Female", "Male", "Unsexed"}));
    const QStringList quantities = Items(c.ComboQuantity);
    // 501 items, where item i reads i+1, so the last item is "501".
    QCOMPARE(quantities.size(), 501);
    for (int i = 0; i < quantities.size(); ++i) QCOMPARE(quantities[i], QString::number(i + 1));
  }

  // Typed text stays text: it is neither checked nor added to the list.
  void editableCombosTakeTypedText() {
    auto window = ShowWindow();
    QVERIFY(window);
    auto& c = window->controls();
    c.ComboQuantity->setFocus();
    // Selecting all first makes the typed text replace the placeholder instead of appending to it.
    c.ComboQuantity->lineEdit()->selectAll();
    QTest::keyClicks(c.ComboQuantity->lineEdit(), QStringLiteral("3 pairs"));
    QTest::keyClick(c.ComboQuantity->lineEdit(), Qt::Key_Return);
    QCOMPARE(c.ComboQuantity->Text(), QStringLiteral("3 pairs"));
    // The unchanged count shows that Return did not insert the typed text as a new item.
    QCOMPARE(c.ComboQuantity->count(), 501);
    // The units combo starts empty, so no selection is needed before typing.
    QTest::keyClicks(c.ComboBodySizeUnits->lineEdit(), QStringLiteral("inches"));
    QTest::keyClick(c.ComboBodySizeUnits->lineEdit(), Qt::Key_Return);
    QCOMPARE(c.ComboBodySizeUnits->Text(), QStringLiteral("inches"));
    QCOMPARE(c.ComboBodySizeUnits->count(), 3);
  }

  // The list date follows the user's short date format and is written once, on two lines.
  void listDate() {
    const QDate today = QDate::currentDate();
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c()}) {
      QLocale::setDefault(locale);
      workbench::MainWindow window;
      // The caption is "List date: ", a CR LF pair, then the short date in the default locale's
      // format.
      const QString expected = QStringLiteral("List date: \r\n") + locale.toString(today, QLocale::ShortFormat);
      QCOMPARE(window.controls().LblDATE->Caption(), expected);
      QCOMPARE(QString::fromStdString(window.ListDateCaption()), expected);
      // A CR LF pair contains one '\n', so this confirms exactly two lines and no repeated date.
      QCOMPARE(window.controls().LblDATE->text().count(QLatin1Char('\n')), 1);
    }
    // This second check compares against a fixed pattern: two-digit day, month and year joined by
    // dots. Because it does not use the locale's own format, a wrong format cannot pass by
    // matching itself.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(workbench::MainWindow().controls().LblDATE->Caption(),
             QStringLiteral("List date: \r\n") + today.toString(QStringLiteral("dd.MM.yy")));
  }

  void catalogueIsSortedWhateverTheInsertionOrder() {
    workbench::MainWindow window;
    const QStringList shown = Items(window.controls().Lista_me_araxnes);
    QCOMPARE(shown.size(), 136);
    QCOMPARE(shown.first(), QStringLiteral("Acanthoscurria atrox"));
    QCOMPARE(shown.last(), QStringLiteral("Xenesthis monstrosa"));
    for (int i = 1; i < shown.size(); ++i)
      QVERIFY2(shown[i - 1].compare(shown[i], Qt::CaseInsensitive) < 0, qPrintable(shown[i]));
    // The set size confirms there are no exact duplicates among the 136 names.
    QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), 136);
    // Filled genus by genus: the catalogue itself is not in alphabetical order.
    QCOMPARE(QString::fromStdString(workbench::SpeciesCatalogue().front()), QStringLiteral("Avicularia aurantiaca"));
  }

  // Most names map to genus_epithet.jpeg. Some capitalise the epithet and some shorten it. The
  // 27-character "Ornithoctonus_aureotibialis" stem is kept whole while 26-character stems are
  // cut, so length alone does not decide and each exception must be in the table. Species without
  // their own picture show Velkaro.gif.
  void choosingASpeciesShowsItsNameAndPicture_data() {
    QTest::addColumn<QString>("species");
    QTest::addColumn<QString>("picture");
    QTest::newRow("rule") << "Brachypelma smithi" << "Brachypelma_smithi.jpeg";
    QTest::newRow("capital epithet 1") << "Avicularia avicularia" << "Avicularia_Avicularia.jpeg";
    QTest::newRow("capital epithet 2") << "Avicularia aurantiaca" << "Avicularia_Aurantiaca.jpeg";
    QTest::newRow("capital epithet 3") << "Avicularia azuraklaasi" << "Avicularia_Azuraklaasi.jpeg";
    QTest::newRow("cut stem 1") << "Chromatopelma cyaneopubescens" << "Chromatopelma_cyaneopubesc.jpeg";
    QTest::newRow("cut stem 2") << "Poecilotheria hanumavilasumica" << "Poecilotheria_hanumavilasu.jpeg";
    QTest::newRow("cut stem 3") << "Poecilotheria tigrinawesseli" << "Poecilotheria_tigrinawesse.jpeg";
    QTest::newRow("long stem, no cut") << "Ornithoctonus aureotibialis" << "Ornithoctonus_aureotibialis.jpeg";
    QTest::newRow("Acanthoscurria with picture") << "Acanthoscurria atrox" << "Acanthoscurria_atrox.jpeg";
    QTest::newRow("Acanthoscurria without") << "Acanthoscurria geniculata" << "Velkaro.gif";
    QTest::newRow("Grammostola") << "Grammostola rosea" << "Velkaro.gif";
    QTest::newRow("Lasiodora") << "Lasiodora parahybana" << "Velkaro.gif";
    QTest::newRow("Cyriocosmus") << "Cyriocosmus elegans" << "Velkaro.gif";
    QTest::newRow("Poecilotheria uniformis") << "Poecilotheria uniformis" << "Velkaro.gif";
    QTest::newRow("last") << "Xenesthis monstrosa" << "Xenesthis_monstrosa.jpeg";
  }
  // For each row, choosing the species must show its name large, bold and italic, enable Add, and
  // load the expected file. The picture control must keep a fixed 185×113 size at a fixed
  // position.
  void choosingASpeciesShowsItsNameAndPicture() {
    QFETCH(QString, species);
    QFETCH(QString, picture);
    auto window = ShowWindow();
    QVERIFY(window);
    auto& c = window->controls();
    QVERIFY(ClickItem(c.Lista_me_araxnes, species));
    QVERIFY(c.Lbl_Name->isVisible());
    QCOMPARE(c.Lbl_Name->Caption(), species);
    QCOMPARE(c.Lbl_Name->font().pointSizeF(), 18.0);
    QVERIFY(c.Lbl_Name->font().bold() && c.Lbl_Name->font().italic());
    QVERIFY(c.Cmd_ADD->isEnabled());
    QCOMPARE(FileName(c.Image1->PicturePath()), picture);
    QCOMPARE(c.Image1->size(), QSize(185, 113));  // the control takes the picture's size
    QCOMPARE(c.Image1->pos(), QPoint(504, 480));
  }

  // Walks the whole catalogue: 103 names have their own picture and all of them are .jpeg. The
  // remaining names fall back to the gif.
  void pictureTable() {
    int own = 0;
    for (const std::string& species : workbench::SpeciesCatalogue()) {
      const auto file = workbench::OwnPictureFile(species);
      if (!file) continue;
      ++own;
      QVERIFY(file->ends_with(".jpeg"));
    }
    QCOMPARE(own, 103);
    QCOMPARE(workbench::SpeciesPicturePath("Brachypelma smithi"), std::string("/images/Brachypelma_smithi.jpeg"));
    QCOMPARE(workbench::SpeciesPicturePath("Grammostola rosea"), std::string("/images/Velkaro.gif"));
    // The lookup is exact: other spellings are no catalogue name.
    QVERIFY(!workbench::OwnPictureFile("brachypelma smithi"));
    QVERIFY(!workbench::OwnPictureFile("Brachypelma smithi "));
  }

  // Choosing another species changes only the name and picture. Every offer field set for the
  // first species stays for the next Add.
  void aSecondChoiceKeepsTheOffer() {
    auto window = ShowWindow();
    QVERIFY(window);
    auto& c = window->controls();
    QVERIFY(ClickItem(c.Lista_me_araxnes, QStringLiteral("Brachypelma smithi")));
    Choose(c.ComboGender, QStringLiteral("Male"));
    Choose(c.ComboAge, QStringLiteral("Adult"));
    c.ComboQuantity->SetText(QStringLiteral("4"));
    c.OptionWC->setChecked(true);
    c.CheckRare->setChecked(true);
    c.ComboBodySize->SetText(QStringLiteral("6.5"));
    c.TextPrice->setText(QStringLiteral("55"));
    Choose(c.ComboCurrency, QStringLiteral("USD"));
    QVERIFY(ClickItem(c.Lista_me_araxnes, QStringLiteral("Theraphosa blondi")));
    QCOMPARE(c.Lbl_Name->Caption(), QStringLiteral("Theraphosa blondi"));
    QCOMPARE(c.ComboGender->Text(), QStringLiteral("Male"));
    QCOMPARE(c.ComboAge->Text(), QStringLiteral("Adult"));
    QCOMPARE(c.ComboQuantity->Text(), QStringLiteral("4"));
    QVERIFY(c.OptionWC->isChecked() && c.CheckRare->isChecked());
    QCOMPARE(c.ComboBodySize->Text(), QStringLiteral("6.5"));
    QCOMPARE(c.TextPrice->text(), QStringLiteral("55"));
    QCOMPARE(c.ComboCurrency->Text(), QStringLiteral("USD"));
  }

  // A breeder's own photograph replaces a drawing, whatever the letter case of its name.
  void picturesAreFoundWithoutRegardToCase() {
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "IMAGES");
    // Only the file names matter: the "brachypelma" file holds a different species' picture.
    // Upper- and lower-case names test the case-insensitive lookup of both the folder and the
    // files.
    std::filesystem::copy_file(std::string(VELKARO_APP_DIR) + "/Images/Velkaro.gif", folder.File("IMAGES/velkaro.GIF"));
    std::filesystem::copy_file(std::string(VELKARO_APP_DIR) + "/Images/Theraphosa_blondi.jpeg",
                               folder.File("IMAGES/brachypelma_SMITHI.JPEG"));
    platform::SetApplicationFolder(folder.path().string());
    auto window = ShowWindow();
    QVERIFY(window);
    auto& c = window->controls();
    // The folder has no Velkaro.JPEG, so no start picture is found even though the gif is present.
    QVERIFY(c.Image1->PicturePath().empty());  // no start picture in this folder
    QVERIFY(ClickItem(c.Lista_me_araxnes, QStringLiteral("Brachypelma smithi")));
    QCOMPARE(FileName(c.Image1->PicturePath()), QStringLiteral("brachypelma_SMITHI.JPEG"));
    QVERIFY(ClickItem(c.Lista_me_araxnes, QStringLiteral("Grammostola rosea")));
    // Grammostola rosea has no picture of its own, so the fallback gif is found under its
    // lower-case name.
    QCOMPARE(FileName(c.Image1->PicturePath()), QStringLiteral("velkaro.GIF"));
  }

  // Without its pictures the window still works: the picture stays empty, nothing is said.
  void missingPicturesLeaveThePictureEmpty() {
    testing_support::TempFolder folder;
    // Records any message the window would show, so the test can confirm that missing pictures
    // raise none.
    testing_support::MessageRecorder messages;
    platform::SetApplicationFolder(folder.path().string());
    auto window = ShowWindow();
    QVERIFY(window);
    auto& c = window->controls();
    QVERIFY(c.Image1->pixmap().isNull());
    for (const QString& species : {QStringLiteral("Brachypelma smithi"), QStringLiteral("Grammostola rosea")}) {
      QVERIFY(ClickItem(c.Lista_me_araxnes, species));
      QCOMPARE(c.Lbl_Name->Caption(), species);
      QVERIFY(c.Image1->pixmap().isNull());
      QVERIFY(c.Image1->PicturePath().empty());
    }
    // A missing picture does not block adding the offer.
    QVERIFY(c.Cmd_ADD->isEnabled());
    QVERIFY(messages.messages().empty());
  }

  // Only the exit command ends the program; it takes the about box with it.
  void onlyTheExitCommandCloses() {
    auto window = ShowWindow();
    QVERIFY(window);
    QSignalSpy ended(window.get(), &workbench::MainWindow::ProgramEnded);
    // close() returns false because the close request is refused. The window stays visible and
    // ProgramEnded is not emitted.
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    QCOMPARE(ended.count(), 0);

    QTest::mouseClick(window->controls().CmdAbout, Qt::LeftButton);
    // QPointer becomes null once the about box is deleted. QTRY_VERIFY below keeps processing
    // events until that happens or times out, so deletion done later in the event loop is also
    // accepted.
    QPointer<workbench::AboutBox> about = window->aboutBox();
    QVERIFY(about && about->isVisible());
    QTest::mouseClick(window->controls().Cmd_Exit, Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QCOMPARE(ended.count(), 1);
    QTRY_VERIFY(about.isNull());
  }
};

// QTEST_MAIN builds the application and runs each private slot in turn, with init before each one.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
