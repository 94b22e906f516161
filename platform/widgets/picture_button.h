#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace platform {

// A command button without caption whose face is a picture. The words on the face are
// kept as the accessible name. Disabled, it shows its face faded to grey.
class PictureButton : public QAbstractButton {
  Q_OBJECT

 public:
  PictureButton(const QPixmap& face, const QString& face_words, QWidget* parent = nullptr);

  void SetFace(const QPixmap& face);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QPixmap face_;
  QPixmap disabled_face_;
};

}  // namespace platform
