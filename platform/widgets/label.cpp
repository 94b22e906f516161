/*
 * Keeps the caption exactly as given, while the label shows it as plain text with CR LF turned
 * into LF.
 */
#include "platform/widgets/label.h"

#include <QPalette>

namespace platform {

Label::Label(const QString& caption, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  SetCaption(caption);
}

void Label::SetCaption(const QString& caption) {
  caption_ = caption;
  QString shown = caption;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  setText(shown);
}

void Label::SetBackground(const QColor& colour) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, colour);
  setPalette(palette);
  // Without auto-fill, the palette's window colour is never painted.
  setAutoFillBackground(true);
}

}  // namespace platform
