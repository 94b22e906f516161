// Shows the real window on the current display, chooses a species, adds two offers, rests
// the pointer over the name box and saves a picture of the window: the look of the
// product, to be checked by eye. With a second file name it then opens the about box and
// saves that too. Usage: velkaro_window_screenshot WINDOW.png [ABOUT.png]
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <cstdio>

#include "platform/widgets/combo_boxes.h"
#include "platform/widgets/picture_button.h"
#include "platform/widgets/sorted_list_box.h"
#include "workbench/about_box.h"
#include "workbench/main_window.h"

namespace {

void ClickItem(platform::SortedListBox* list, const QString& text) {
  const auto found = list->findItems(text, Qt::MatchExactly);
  if (found.isEmpty()) return;
  list->scrollToItem(found.first(), QAbstractItemView::PositionAtCenter);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

void Choose(platform::ComboBox* combo, const QString& text) {
  const int index = combo->findText(text);
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

// The window as the screen shows it, frame included where a window manager draws one.
bool SaveScreenshot(QWidget* window, const char* path) {
  const QRect frame = window->frameGeometry();
  const QPixmap shot = window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
  if (shot.isNull() || !shot.save(QString::fromLocal8Bit(path), "PNG")) {
    std::fprintf(stderr, "could not save %s\n", path);
    return false;
  }
  std::printf("%s\n", path);
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Velkaro"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s WINDOW.png [ABOUT.png]\n", argv[0]);
    return 2;
  }
  workbench::MainWindow window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  auto& c = window.controls();

  ClickItem(c.Lista_me_araxnes, QStringLiteral("Brachypelma smithi"));
  Choose(c.ComboGender, QStringLiteral("Female"));
  Choose(c.ComboAge, QStringLiteral("Adult"));
  c.ComboQuantity->SetText(QStringLiteral("2"));
  Choose(c.ComboBodySize, QStringLiteral("5.0"));
  Choose(c.ComboBodySizeUnits, QStringLiteral("cm"));
  c.TextPrice->setText(QStringLiteral("40"));
  Choose(c.ComboCurrency, QStringLiteral("EUR"));
  QTest::mouseClick(c.Cmd_ADD, Qt::LeftButton);

  ClickItem(c.Lista_me_araxnes, QStringLiteral("Poecilotheria metallica"));
  Choose(c.ComboGender, QStringLiteral("Unsexed"));
  Choose(c.ComboAge, QStringLiteral("Sling"));
  c.ComboQuantity->SetText(QStringLiteral("10"));
  Choose(c.ComboBodySize, QStringLiteral("1.0"));
  c.CheckRare->setChecked(true);
  c.TextPrice->setText(QStringLiteral("30"));
  QTest::mouseClick(c.Cmd_ADD, Qt::LeftButton);

  QTest::mouseMove(c.TextNameCompany, QPoint(60, 10));  // the longest help text
  QTest::qWait(300);

  if (!SaveScreenshot(&window, argv[1])) return 1;
  if (argc == 3) {
    QTest::mouseClick(c.CmdAbout, Qt::LeftButton);
    if (!QTest::qWaitForWindowExposed(window.aboutBox())) return 1;
    QTest::qWait(200);
    if (!SaveScreenshot(window.aboutBox(), argv[2])) return 1;
  }
  return 0;
}
