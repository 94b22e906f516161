// The controls' semantics: sorted list boxes, combo boxes that keep "nothing chosen",
// captions with line breaks, pictures found without regard to letter case, the message box.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "gif_writer.h"
#include "platform/messages.h"
#include "platform/widgets/combo_boxes.h"
#include "platform/widgets/image_control.h"
#include "platform/widgets/label.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/picture_files.h"
#include "platform/widgets/sorted_list_box.h"
#include "tests/support/test_files.h"

namespace {

// Reads the texts by index in display order, so comparisons see the order the user sees.
QStringList Items(const platform::SortedListBox& list) {
  QStringList items;
  for (int i = 0; i < list.ItemCount(); ++i) items << list.ItemText(i);
  return items;
}

// Builds the path of a picture in the Images folder of the built application directory named by
// the build macro.
std::string BuiltPicture(const char* name) { return std::string(VELKARO_APP_DIR) + "/Images/" + name; }

}  // namespace

class ControlsTest : public QObject {
  Q_OBJECT

 private slots:
  // Six rounds feed the same words in different orders (rotations, and after round 3 rotations of
  // the reversed list), and each must give one order: case is ignored ("Apple" before "apple pie"
  // before "apricot"), a word sorts ahead of its extensions ("b" before "banana"), and "Äpfel"
  // comes after every plain word.
  void listBoxSortsIgnoringCaseWhateverTheOrder() {
    QStringList words = {"banana", "Apple", "cherry", "apple pie", "Banana split", "apricot", "Äpfel", "b"};
    const QStringList expected = {"Apple", "apple pie", "apricot", "b", "banana", "Banana split", "cherry", "Äpfel"};
    for (int round = 0; round < 6; ++round) {
      platform::SortedListBox list;
      for (const QString& word : words) list.AddItem(word);
      QCOMPARE(Items(list), expected);
      std::rotate(words.begin(), words.begin() + 1, words.end());
      if (round == 3) std::reverse(words.begin(), words.end());
    }
  }

  void listBoxSelection() {
    platform::SortedListBox list;
    QSignalSpy chosen(&list, &platform::SortedListBox::ItemChosen);
    QCOMPARE(list.SelectedIndex(), -1);
    for (const char* word : {"c", "a", "b"}) list.AddItem(word);
    // Adding items never selects one.
    QCOMPARE(list.SelectedIndex(), -1);
    list.SetSelectedIndex(2);
    QCOMPARE(list.SelectedIndex(), 2);
    list.AddItem("0");  // sorts first: the selection follows its item
    QCOMPARE(list.SelectedIndex(), 3);
    QCOMPARE(list.ItemText(3), QStringLiteral("c"));
    list.SetSelectedIndex(-1);
    QCOMPARE(list.SelectedIndex(), -1);
    // An index outside the list leaves no selection.
    list.SetSelectedIndex(7);
    QCOMPARE(list.SelectedIndex(), -1);
    // RemoveItem ignores indexes outside 0 to count - 1 and ItemText returns an empty string for
    // them, so callers need not check bounds.
    list.RemoveItem(9);
    list.RemoveItem(-1);
    QCOMPARE(list.ItemCount(), 4);
    QCOMPARE(list.ItemText(4), QString());
    QCOMPARE(list.ItemText(-1), QString());
    list.Clear();
    QCOMPARE(list.ItemCount(), 0);
    QCOMPARE(chosen.count(), 0);  // only the user chooses
  }

  // A click and an arrow key on the shown list both emit ItemChosen with the new index: clicking
  // the second row reports 1, Down then reports 2.
  void userChoiceIsReported() {
    platform::SortedListBox list;
    for (const char* word : {"c", "a", "b"}) list.AddItem(word);
    list.resize(200, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy chosen(&list, &platform::SortedListBox::ItemChosen);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.last().at(0).toInt(), 1);
    QCOMPARE(list.SelectedIndex(), 1);
    QTest::keyClick(list.viewport(), Qt::Key_Down);
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(chosen.last().at(0).toInt(), 2);
  }

  // DropDownList keeps insertion order and picks no current item; EditableCombo keeps text set
  // before items were added and stays empty when none was set, so filling never replaces "nothing
  // chosen".
  void comboBoxesKeepNothingChosen() {
    platform::DropDownList list;
    for (const char* item : {"Z", "A"}) list.AddItem(item);
    QCOMPARE(list.currentIndex(), -1);
    QCOMPARE(list.Text(), QString());
    QCOMPARE(list.itemText(0), QStringLiteral("Z"));  // not sorted

    platform::EditableCombo typed;
    typed.SetText("-type or select-");
    for (const char* item : {"1", "2"}) typed.AddItem(item);
    QCOMPARE(typed.Text(), QStringLiteral("-type or select-"));
    platform::EditableCombo empty;
    empty.AddItem("cm");
    QCOMPARE(empty.Text(), QString());
  }

  // Return in the line edit must not append the typed text as an item, yet Text reports it;
  // ItemChosen carries the item's text rather than its index.
  void typedTextIsNeverAdded() {
    platform::EditableCombo combo;
    for (const char* item : {"1", "2"}) combo.AddItem(item);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    QSignalSpy chosen(&combo, &platform::ComboBox::ItemChosen);
    QTest::keyClicks(combo.lineEdit(), "7 pairs");
    QTest::keyClick(combo.lineEdit(), Qt::Key_Return);
    QCOMPARE(combo.count(), 2);
    QCOMPARE(combo.Text(), QStringLiteral("7 pairs"));
    combo.setCurrentIndex(1);
    // Emitting activated directly stands for a user choice without opening the popup.
    emit combo.activated(1);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.last().at(0).toString(), QStringLiteral("2"));
  }

  // Caption returns the text as given, CR LF included, while the displayed QLabel text has each CR
  // LF turned into a single line break.
  void captionKeepsItsLineBreaks() {
    platform::Label label(QStringLiteral("List date: \r\n16.12.26"));
    QCOMPARE(label.Caption(), QStringLiteral("List date: \r\n16.12.26"));
    QCOMPARE(label.text(), QStringLiteral("List date: \n16.12.26"));
  }

  // Each path part is matched without regard to case, and an exact match wins when several casings
  // exist ("Velkaro.gif" beside "velkaro.gif"). Only the tail after base is compared for the
  // mixed-case lookup, which shows the folder is found as "Images" and the exact-case file is
  // chosen.
  void filesAreFoundIgnoringCase() {
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "Images");
    testing_support::WriteFile(folder.File("Images/Brachypelma_smithi.jpeg"), "x");
    testing_support::WriteFile(folder.File("Images/velkaro.gif"), "lower");
    testing_support::WriteFile(folder.File("Images/Velkaro.gif"), "exact");
    const std::string base = folder.path().string();
    QCOMPARE(platform::FindFileIgnoringCase(base + "/images/BRACHYPELMA_SMITHI.JPEG"),
             base + "/Images/Brachypelma_smithi.jpeg");
    QCOMPARE(platform::FindFileIgnoringCase(base + "/Images/Velkaro.gif"), base + "/Images/Velkaro.gif");
    QCOMPARE(platform::FindFileIgnoringCase(base + "/images/Velkaro.gif").substr(base.size()), "/Images/Velkaro.gif");
    QCOMPARE(platform::FindFileIgnoringCase(base + "/images/missing.gif"), std::string());
    QCOMPARE(platform::FindFileIgnoringCase(base + "/nowhere/Velkaro.gif"), std::string());
    QCOMPARE(platform::FindFileIgnoringCase(base + "/images"), std::string());  // a folder is no picture
    QCOMPARE(platform::FindFileIgnoringCase(""), std::string());
  }

  // LoadPicture resizes the control to the picture's pixel size and keeps its position; a file
  // that cannot be read or decoded returns false and clears both the shown pixmap and the
  // remembered path.
  void imageControlTakesThePictureSize() {
    testing_support::TempFolder folder;
    testing_support::WriteFile(folder.File("broken.jpeg"), "not a picture at all");
    platform::ImageControl image;
    image.move(10, 20);
    QVERIFY(image.LoadPicture(BuiltPicture("logo.jpeg")));
    QCOMPARE(image.size(), QSize(150, 50));
    QCOMPARE(image.pos(), QPoint(10, 20));
    QVERIFY(image.LoadPicture(BuiltPicture("Velkaro.gif")));
    QCOMPARE(image.size(), QSize(185, 113));
    for (const std::string& bad : {folder.File("broken.jpeg"), folder.File("missing.jpeg")}) {
      QVERIFY(!image.LoadPicture(bad));
      QVERIFY(image.pixmap().isNull());
      QVERIFY(image.PicturePath().empty());
    }
  }

  // A zero timer is queued before each ShowMessage; the modal box runs its own event loop, in
  // which the timer fires, records the box and clicks OK so the call returns.
  void messagesShowInAModalBox() {
    platform::InstallMessageBoxes();
    QApplication::setApplicationDisplayName("Velkaro");
    struct Seen {
      QString text, title;
      QMessageBox::Icon icon;
      bool modal;
    };
    std::vector<Seen> seen;
    const auto answer = [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // With no modal message box active, nothing is recorded and the count check below fails.
      if (!box) return;
      seen.push_back({box->text(), box->windowTitle(), box->icon(), box->isModal()});
      box->button(QMessageBox::Ok)->click();
    };
    QTimer::singleShot(0, answer);
    // The prompt bytes are taken as Latin-1 (0xE9 shows as é) and CR LF becomes one line break; an
    // Error icon shows as Critical.
    platform::ShowMessage("Caf\xe9\r\nsecond line", platform::MessageIcon::Error, "Line Style - qoxPDF 1.0");
    QTimer::singleShot(0, answer);
    // An empty title falls back to the application display name set above.
    platform::ShowMessage("System Information Is Unavailable At This Time", platform::MessageIcon::None, "");
    platform::SetMessageHandler({});
    QCOMPARE(seen.size(), size_t(2));
    QCOMPARE(seen[0].text, QString::fromUtf8("Café\nsecond line"));
    QCOMPARE(seen[0].title, QStringLiteral("Line Style - qoxPDF 1.0"));
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    QVERIFY(seen[0].modal);
    QCOMPARE(seen[1].title, QStringLiteral("Velkaro"));
    QCOMPARE(seen[1].icon, QMessageBox::NoIcon);
  }

  // Our GIF writer's files read back pixel for pixel, long and short runs alike.
  void gifRoundTrip() {
    QImage noise(300, 200, QImage::Format_Indexed8);  // enough codes to fill the table several times
    QList<QRgb> palette;
    // Every palette entry has a distinct red value, so a wrongly decoded index shows up as a
    // colour mismatch.
    for (int i = 0; i < 256; ++i) palette << qRgb(i, 255 - i, (i * 7) % 256);
    noise.setColorTable(palette);
    // A fixed seed gives the same noise on every run.
    QRandomGenerator random(4);
    for (int y = 0; y < noise.height(); ++y)
      for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, random.bounded(256));
    // A one-colour image 640 wide gives long runs of one index; the 1x1 image is the smallest
    // case.
    QImage flat(640, 3, QImage::Format_Indexed8);
    flat.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 0)});
    flat.fill(1);
    QImage dot(1, 1, QImage::Format_Indexed8);
    dot.setColorTable({qRgb(1, 2, 3)});
    dot.fill(0);
    QImage few(97, 61, QImage::Format_Indexed8);  // a small palette and patterned runs
    few.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0)});
    for (int y = 0; y < few.height(); ++y)
      for (int x = 0; x < few.width(); ++x) few.setPixel(x, y, (x / 3 + y * y) % 3);

    for (const QImage& original : {noise, flat, dot, few}) {
      const std::vector<std::uint8_t> bytes = pictures::EncodeGif(original);
      // Each encoding must start with the GIF89a signature, decode through Qt's reader to the same
      // size, and match every pixel's RGB with alpha masked off.
      QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes.data()), 6), QByteArray("GIF89a"));
      const QImage read = QImage::fromData(bytes.data(), int(bytes.size()), "GIF");
      QVERIFY(!read.isNull());
      QCOMPARE(read.size(), original.size());
      for (int y = 0; y < original.height(); ++y)
        for (int x = 0; x < original.width(); ++x)
          QCOMPARE(read.pixel(x, y) & 0xFFFFFF, original.pixel(x, y) & 0xFFFFFF);
    }
  }
};

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
