/*
 * Calls a handler when the mouse moves over a watched control or any widget inside it, using one
 * event filter shared by all hooked widgets.
 */
#include "platform/widgets/mouse_move_hooks.h"

#include <QEvent>
#include <QWidget>

namespace platform {

void MouseMoveHooks::Watch(QWidget* control, Handler on_move) {
  handlers_[control] = std::move(on_move);
  if (!control->isWindow()) control->setAttribute(Qt::WA_NoMousePropagation);
  Hook(control);
  // Only the children that exist now are hooked, so widgets added later report no moves.
  for (QWidget* child : control->findChildren<QWidget*>()) Hook(child);
}

void MouseMoveHooks::Hook(QWidget* widget) {
  // Without tracking, a move with no button pressed is never delivered to the widget.
  widget->setMouseTracking(true);
  widget->removeEventFilter(this);
  widget->installEventFilter(this);
}

bool MouseMoveHooks::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    // The nearest watched ancestor takes the move, even when its handler is empty.
    for (const QObject* object = watched; object; object = object->parent()) {
      const auto found = handlers_.find(object);
      if (found == handlers_.end()) continue;
      if (found->second) found->second();
      break;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace platform
