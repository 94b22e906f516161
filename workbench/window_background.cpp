/*
 * Paints the window background once into a pixmap: white, with a glow and seven wavy translucent
 * streaks along each of the top and bottom edges. MakeWindowBackground calls DrawStreaks for a
 * 44-pixel top band and a 30-pixel bottom band. The top flag mirrors every y value, so one routine
 * serves both edges.
 */
#include "workbench/window_background.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace workbench {
namespace {

// Soft streaks of light running along an edge band; `top` mirrors the band.
void DrawStreaks(QPainter& painter, QSize size, int band, bool top) {
  QLinearGradient glow(0, top ? 0 : size.height(), 0, top ? band : size.height() - band);
  glow.setColorAt(0.0, QColor(120, 170, 235, 150));
  glow.setColorAt(1.0, QColor(255, 255, 255, 0));
  painter.fillRect(QRect(0, top ? 0 : size.height() - band, size.width(), band), glow);

  painter.setPen(Qt::NoPen);
  for (int streak = 0; streak < 7; ++streak) {
    QPainterPath path;
    const double phase = streak * 0.9;
    const double thickness = 1.5 + (streak % 3) * 1.2;
    // The streaks lie deeper into the band one by one: streak 0 sits at 15% of it and streak 6 at
    // 81%, about 7 and 36 pixels for the 44-pixel band.
    const double base = band * (0.15 + 0.11 * streak);
    auto edge_y = [&](double x, double offset) {
      const double y = base + offset + std::sin(x / size.width() * 3.1 + phase) * band * 0.18;
      return top ? y : size.height() - y;
    };
    path.moveTo(0, edge_y(0, 0));
    // The path runs out along one edge of the ribbon in 8-pixel steps, then back along the other
    // edge, one thickness away.
    for (int x = 0; x <= size.width(); x += 8) path.lineTo(x, edge_y(x, 0));
    for (int x = size.width(); x >= 0; x -= 8) path.lineTo(x, edge_y(x, thickness));
    path.closeSubpath();
    QLinearGradient light(0, 0, size.width(), 0);
    const int alpha = 60 + 25 * (streak % 3);
    light.setColorAt(0.0, QColor(40, 110, 210, 0));
    light.setColorAt(0.35 + 0.05 * (streak % 4), QColor(40, 110, 210, alpha));
    light.setColorAt(1.0, QColor(90, 160, 240, alpha / 3));
    painter.setBrush(light);
    painter.drawPath(path);
  }
}

}  // namespace

QPixmap MakeWindowBackground(QSize size) {
  QPixmap background(size);
  background.fill(Qt::white);
  QPainter painter(&background);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawStreaks(painter, size, 44, true);
  DrawStreaks(painter, size, 30, false);
  return background;
}

}  // namespace workbench
