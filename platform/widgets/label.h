#pragma once

#include <QLabel>
#include <QString>

namespace platform {

// A label whose caption may hold CR LF line breaks; the caption is kept exactly as given
// and shown with one line per break. Transparent over the window unless given a colour.
class Label : public QLabel {
  Q_OBJECT

 public:
  explicit Label(const QString& caption = {}, QWidget* parent = nullptr);

  void SetCaption(const QString& caption);
  const QString& Caption() const { return caption_; }

  void SetBackground(const QColor& colour);

 private:
  QString caption_;
};

}  // namespace platform
