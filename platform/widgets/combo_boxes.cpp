#include "platform/widgets/combo_boxes.h"

#include <QLineEdit>

namespace platform {

ComboBox::ComboBox(bool editable, QWidget* parent) : QComboBox(parent) {
  setEditable(editable);
  // Enter in an editable box would otherwise add the typed text to the list.
  setInsertPolicy(QComboBox::NoInsert);
  setMaxVisibleItems(16);
  connect(this, &QComboBox::activated, this, [this](int index) { emit ItemChosen(itemText(index)); });
}

void ComboBox::AddItem(const QString& text) {
  const bool nothing_chosen = currentIndex() < 0;
  const QString shown = currentText();
  addItem(text);  // QComboBox chooses the first item added to an empty box
  if (nothing_chosen) {
    setCurrentIndex(-1);
    if (isEditable()) setEditText(shown);
  }
}

void EditableCombo::SetText(const QString& text) {
  setCurrentIndex(findText(text, Qt::MatchExactly));
  setEditText(text);
}

}  // namespace platform
