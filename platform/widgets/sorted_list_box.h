#pragma once

#include <QListWidget>
#include <QString>

namespace platform {

// A list box that keeps its items in ascending order of their whole text, ignoring letter
// case, whatever the order in which they were added. One item at most is selected; the
// selected index is -1 when none is.
class SortedListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit SortedListBox(QWidget* parent = nullptr);

  void AddItem(const QString& text);
  void RemoveItem(int index);  // an index outside the list is ignored
  void Clear();
  int ItemCount() const;
  QString ItemText(int index) const;  // empty outside the list
  int SelectedIndex() const;
  void SetSelectedIndex(int index);  // -1 (or any index outside the list) selects none

 signals:
  // The user chose an item with the mouse or the keyboard.
  void ItemChosen(int index);

 private:
  bool changing_selection_ = false;
};

}  // namespace platform
