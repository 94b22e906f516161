// Shows the real window on the current display, chooses a species, adds two offers, rests
// the pointer over the final list and saves a picture of the window: the look of the
// product, to be checked by eye. Usage: velkaro_window_screenshot OUTPUT.png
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

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Velkaro"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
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

  QTest::mouseMove(c.ListFinal->viewport(), QPoint(200, 150));
  QTest::qWait(300);

  const QRect frame = window.frameGeometry();
  const QPixmap shot = window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
  if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "could not save %s\n", argv[1]);
    return 1;
  }
  std::printf("%s\n", argv[1]);
  return 0;
}
