#pragma once

#include <QComboBox>
#include <QString>

namespace platform {

// A combo box whose items stay in the order they were added. Adding an item never changes
// what the box shows: a box with nothing chosen keeps showing nothing (or its typed text).
class ComboBox : public QComboBox {
  Q_OBJECT

 public:
  void AddItem(const QString& text);
  QString Text() const { return currentText(); }

 signals:
  // The user chose an item from the list.
  void ItemChosen(const QString& text);

 protected:
  explicit ComboBox(bool editable, QWidget* parent);
};

// Only one of its items can be its text; nothing is chosen at first.
class DropDownList : public ComboBox {
  Q_OBJECT

 public:
  explicit DropDownList(QWidget* parent = nullptr) : ComboBox(false, parent) {}
};

// Also accepts typed text, which never becomes an item of the list.
class EditableCombo : public ComboBox {
  Q_OBJECT

 public:
  explicit EditableCombo(QWidget* parent = nullptr) : ComboBox(true, parent) {}
  void SetText(const QString& text);
};

}  // namespace platform
