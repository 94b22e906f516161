#pragma once

#include <QObject>
#include <functional>
#include <unordered_map>

class QWidget;

namespace platform {

// Mouse-move events of controls. Moves land on the innermost widget under the pointer (a
// list's viewport, an editable combo's line edit...), so every widget inside a watched
// control is hooked too and mapped back to the nearest watched control. A watched control
// keeps its moves to itself: they never reach the frame or window behind it.
class MouseMoveHooks : public QObject {
 public:
  using Handler = std::function<void()>;

  explicit MouseMoveHooks(QObject* parent = nullptr) : QObject(parent) {}

  // An empty handler makes the control take its moves without doing anything.
  void Watch(QWidget* control, Handler on_move);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Hook(QWidget* widget);
  std::unordered_map<const QObject*, Handler> handlers_;
};

}  // namespace platform
