#pragma once

// Drives the real main window the way a user does: clicks on list items, choices in combo
// boxes, the pointer moved over a control.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <memory>

#include "platform/app_folder.h"
#include "platform/widgets/combo_boxes.h"
#include "platform/widgets/sorted_list_box.h"
#include "workbench/main_window.h"

namespace window_driver {

// The build's application folder, which holds the Images and Fonts folders.
inline void UseBuiltApplicationFolder() { platform::SetApplicationFolder(VELKARO_APP_DIR); }

// A shown, exposed main window.
inline std::unique_ptr<workbench::MainWindow> ShowWindow() {
  auto window = std::make_unique<workbench::MainWindow>();
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
  return window;
}

// Clicks the item of that text; false when the list has no such item.
inline bool ClickItem(platform::SortedListBox* list, const QString& text) {
  const auto found = list->findItems(text, Qt::MatchExactly);
  if (found.isEmpty()) return false;
  list->scrollToItem(found.first());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
  return true;
}

// Chooses an item as the user does from the drop-down list.
inline void Choose(platform::ComboBox* combo, const QString& text) {
  const int index = combo->findText(text, Qt::MatchExactly);
  QVERIFY2(index >= 0, qPrintable(text));
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

// The design control a widget belongs to: itself or its nearest named ancestor.
inline QWidget* ControlOf(QWidget* widget, QWidget* window) {
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    if (w == window) return window;
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) return w;
  }
  return nullptr;
}

// A point of the window where the pointer is over `control` itself and not over another
// control lying on it; a null point when the control is covered everywhere.
inline QPoint PointOver(QWidget* window, QWidget* control) {
  const QRect area = control == window ? window->rect()
                                       : QRect(control->mapTo(window, QPoint(0, 0)), control->size());
  for (int y = area.top() + 2; y < area.bottom() - 1; y += 3) {
    for (int x = area.left() + 2; x < area.right() - 1; x += 3) {
      QWidget* hit = window->childAt(x, y);
      if (ControlOf(hit ? hit : window, window) == control) return {x, y};
    }
  }
  return {};
}

// Counts the mouse moves that reach the widgets of one control.
class MoveCounter : public QObject {
 public:
  MoveCounter(QWidget* control) : control_(control) { qApp->installEventFilter(this); }
  ~MoveCounter() override { qApp->removeEventFilter(this); }
  int count() const { return count_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseMove) {
      for (QObject* o = watched; o; o = o->parent())
        if (o == control_) {
          ++count_;
          break;
        }
    }
    return false;
  }

 private:
  QWidget* control_;
  int count_ = 0;
};

}  // namespace window_driver
