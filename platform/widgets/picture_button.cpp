/*
 * Draws a button from a picture and keeps a greyed copy for the disabled state, rebuilt whenever
 * the face changes. The press offset, hover highlight and focus frame are added at paint time.
 */
#include "platform/widgets/picture_button.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace platform {
namespace {

QPixmap Faded(const QPixmap& face) {
  QImage image = face.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Grey 0 maps to 150 and 255 maps to 245, so the faded face spans only light greys.
      const int grey = 150 + qGray(line[x]) * 95 / 255;  // pale, but the words stay readable
      line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
    }
  }
  QPixmap faded = QPixmap::fromImage(image);
  // Keeps the face's pixel ratio so the faded copy draws at the same size.
  faded.setDevicePixelRatio(face.devicePixelRatio());
  return faded;
}

}  // namespace

PictureButton::PictureButton(const QPixmap& face, const QString& face_words, QWidget* parent)
    : QAbstractButton(parent) {
  setAccessibleName(face_words);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_Hover);
  setCursor(Qt::PointingHandCursor);
  SetFace(face);
}

void PictureButton::SetFace(const QPixmap& face) {
  face_ = face;
  disabled_face_ = Faded(face);
  update();
}

QSize PictureButton::sizeHint() const { return face_.deviceIndependentSize().toSize(); }

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const bool pressed = isDown();
  // While pressed, the whole face shifts one pixel right and down.
  const QRect target = rect().adjusted(pressed ? 1 : 0, pressed ? 1 : 0, pressed ? 1 : 0, pressed ? 1 : 0);
  painter.drawPixmap(target, isEnabled() ? face_ : disabled_face_);
  if (isEnabled() && underMouse() && !pressed) {
    painter.setPen(Qt::NoPen);
    // Translucent white at alpha 40 of 255 lightens the face under the pointer.
    painter.setBrush(QColor(255, 255, 255, 40));
    painter.drawRoundedRect(rect(), 6, 6);
  }
  if (hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(3, 3, -3, -3);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
}

void PictureButton::changeEvent(QEvent* event) {
  // Enabling or disabling changes which face paintEvent draws, so the button must repaint.
  if (event->type() == QEvent::EnabledChange) update();
  QAbstractButton::changeEvent(event);
}

}  // namespace platform
