#include "platform/widgets/sorted_list_box.h"

#include <QListWidgetItem>

namespace platform {
namespace {

// QListWidget sorts through the items' operator<; this one ignores letter case.
class CaseInsensitiveItem : public QListWidgetItem {
 public:
  explicit CaseInsensitiveItem(const QString& text) : QListWidgetItem(text) {}
  bool operator<(const QListWidgetItem& other) const override {
    return text().compare(other.text(), Qt::CaseInsensitive) < 0;
  }
};

}  // namespace

SortedListBox::SortedListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSortingEnabled(true);
  sortItems(Qt::AscendingOrder);
  // The selection, not the current row, says what was chosen: a click moves the current row
  // before it selects.
  connect(this, &QListWidget::itemSelectionChanged, this, [this] {
    const int chosen = SelectedIndex();
    if (!changing_selection_ && chosen >= 0) emit ItemChosen(chosen);
  });
}

void SortedListBox::AddItem(const QString& text) {
  // Sorting moves rows around; the selection follows its item, and no user choice happened.
  changing_selection_ = true;
  addItem(new CaseInsensitiveItem(text));
  changing_selection_ = false;
}

void SortedListBox::RemoveItem(int index) {
  if (index < 0 || index >= count()) return;
  changing_selection_ = true;
  delete takeItem(index);
  changing_selection_ = false;
}

void SortedListBox::Clear() {
  changing_selection_ = true;
  clear();
  changing_selection_ = false;
}

int SortedListBox::ItemCount() const { return count(); }

QString SortedListBox::ItemText(int index) const {
  const QListWidgetItem* found = item(index);
  return found ? found->text() : QString();
}

int SortedListBox::SelectedIndex() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? -1 : row(selected.first());
}

void SortedListBox::SetSelectedIndex(int index) {
  changing_selection_ = true;
  if (index < 0 || index >= count()) {
    clearSelection();
    setCurrentRow(-1);
  } else {
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    scrollToItem(item(index));
  }
  changing_selection_ = false;
}

}  // namespace platform
