#include "tarantula_drawing.h"

#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <QtMath>

namespace pictures {
namespace {

struct GenusColours {
  const char* genus;
  QRgb body, abdomen, accent, backdrop;
};

constexpr GenusColours kGenera[] = {
    {"Avicularia", 0x1d2333, 0x2a2440, 0xf07aa8, 0x5d7f4a},
    {"Brachypelma", 0x1a1614, 0x221a16, 0xf0702a, 0x9b7b52},
    {"Haplopelma", 0x3b3140, 0x2f2a36, 0x8a9cd8, 0x7a6a4d},
    {"Poecilotheria", 0x6e6e74, 0x4d4d55, 0xf2d45c, 0x6b8a5a},
    {"Psalmopoeus", 0x4a3526, 0x3d2a1e, 0xf09a3a, 0x6f8850},
    {"Monocentropus", 0x4f5f73, 0x3b4656, 0xd8c49a, 0xa08760},
    {"Lasiodora", 0x3a2a22, 0x2e221c, 0xc9b9a6, 0x8d7656},
    {"Chromatopelma", 0x3b7f8a, 0xe07a2a, 0x3aa0e8, 0x9a8458},
    {"Acanthoscurria", 0x161616, 0x1e1a18, 0xe8e8e8, 0x8c7a5c},
    {"Grammostola", 0x7a5a52, 0x6a4c44, 0xe0b0a0, 0x9c8a6a},
    {"Cyriocosmus", 0x2a2226, 0x3a2a30, 0xe46a8a, 0x7f8a5c},
    {"Ephebopus", 0x2c2a26, 0x35302a, 0x3a7ae0, 0x6a7f4c},
    {"Chilobrachys", 0x4e3e30, 0x3e3226, 0xb89a78, 0x7c6a4e},
    {"Nhandu", 0x1c1a1a, 0x5a1e1a, 0xf4f0ea, 0x8e7b58},
    {"Pterinochilus", 0xc8762a, 0xa85e20, 0x2a1a10, 0xb09a6a},
    {"Theraphosa", 0x6a4a30, 0x5a3e28, 0xc89a6a, 0x5f7446},
    {"Xenesthis", 0x161418, 0x2a1a26, 0xd84aa8, 0x6c7c4e},
    {"Sericopelma", 0x2a2024, 0x35242a, 0xc05a3a, 0x6a7a4a},
    {"Ornithoctonus", 0x1a1812, 0x26221a, 0xd8b040, 0x7a8450},
    {"Ceratogyrus", 0x6a6050, 0x554c40, 0x2a241c, 0xa89468},
    {"Aphonopelma", 0x7a5a38, 0x4a3424, 0xd8b888, 0xb29a6e},
    {"Cyclosternum", 0x7a2e22, 0x2a1e1a, 0xe8a060, 0x6e8452},
};

// The same genus in slightly different shades, so that its species can be told apart.
QColor Shaded(QColor colour, uint seed, int spread) {
  const int shift = int(seed % uint(2 * spread + 1)) - spread;
  return colour.lighter(100 + shift);
}

void DrawLeg(QPainter& painter, QPointF root, double angle, double length, double thickness, const Colouring& colours) {
  // Femur and patella bend outwards, the rest points forward or back along the leg's angle.
  const double bend = angle > 0 ? -0.35 : 0.35;
  const QPointF knee = root + QPointF(qCos(qDegreesToRadians(angle)), -qSin(qDegreesToRadians(angle))) * length * 0.45;
  const double outer = angle + qRadiansToDegrees(bend) * (qAbs(angle) > 90 ? -1 : 1);
  const QPointF tip = knee + QPointF(qCos(qDegreesToRadians(outer)), -qSin(qDegreesToRadians(outer))) * length * 0.6;
  QPen pen(colours.body, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(pen);
  painter.drawLine(root, knee);
  pen.setWidthF(thickness * 0.8);
  painter.setPen(pen);
  painter.drawLine(knee, tip);
  // Knee band and pale toe.
  painter.setPen(Qt::NoPen);
  painter.setBrush(colours.accent);
  painter.drawEllipse(knee, thickness * 0.62, thickness * 0.62);
  painter.drawEllipse(tip, thickness * 0.45, thickness * 0.45);
}

}  // namespace

Colouring GenusColouring(const QString& genus, const QString& epithet) {
  const uint seed = qHash(epithet, 7u);
  for (const GenusColours& known : kGenera) {
    if (genus == QLatin1String(known.genus))
      return {Shaded(QColor(known.body), seed, 18), Shaded(QColor(known.abdomen), seed >> 4, 18),
              Shaded(QColor(known.accent), seed >> 8, 10), QColor(known.backdrop)};
  }
  return {QColor(0x3a3a3a), QColor(0x2a2a2a), QColor(0xd0d0d0), QColor(0x8a8a8a)};
}

void DrawTarantula(QPainter& painter, const QRectF& area, const Colouring& colours) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre = area.center();
  const double unit = qMin(area.width() / 2.6, area.height()) / 2.0;  // half the body length
  const QPointF carapace = centre + QPointF(0, -unit * 0.35);
  const QPointF abdomen = centre + QPointF(0, unit * 0.55);
  const double thickness = qMax(1.2, unit * 0.11);

  // Four legs a side, two pointing forward and two back, and the short pedipalps.
  const double angles[] = {62, 28, -12, -48};
  const double lengths[] = {1.45, 1.3, 1.3, 1.6};
  for (int i = 0; i < 4; ++i) {
    const QPointF root = carapace + QPointF(0, (i - 1.5) * unit * 0.12);
    DrawLeg(painter, root, angles[i], unit * lengths[i], thickness, colours);
    DrawLeg(painter, root, 180 - angles[i], unit * lengths[i], thickness, colours);
  }
  DrawLeg(painter, carapace, 80, unit * 0.7, thickness * 0.8, colours);
  DrawLeg(painter, carapace, 100, unit * 0.7, thickness * 0.8, colours);

  // Abdomen with a lighter patch of hairs, then the carapace with its eye mound.
  QRadialGradient hair(abdomen, unit * 0.62);
  hair.setColorAt(0.0, colours.abdomen.lighter(160));
  hair.setColorAt(0.55, colours.abdomen);
  hair.setColorAt(1.0, colours.abdomen.darker(140));
  painter.setPen(QPen(colours.abdomen.darker(170), 1));
  painter.setBrush(hair);
  painter.drawEllipse(abdomen, unit * 0.48, unit * 0.62);
  painter.setPen(QPen(colours.accent, qMax(1.0, thickness * 0.4)));
  painter.drawLine(abdomen + QPointF(0, -unit * 0.35), abdomen + QPointF(0, unit * 0.35));

  QRadialGradient shell(carapace + QPointF(0, -unit * 0.1), unit * 0.5);
  shell.setColorAt(0.0, colours.body.lighter(170));
  shell.setColorAt(1.0, colours.body);
  painter.setPen(QPen(colours.body.darker(160), 1));
  painter.setBrush(shell);
  painter.drawEllipse(carapace, unit * 0.4, unit * 0.36);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colours.accent);
  painter.drawEllipse(carapace + QPointF(0, -unit * 0.22), unit * 0.07, unit * 0.05);
  painter.restore();
}

QImage DrawSpeciesPicture(const QString& species, QSize size) {
  const QStringList parts = species.split(QLatin1Char(' '));
  const QString genus = parts.value(0), epithet = parts.value(1);
  const Colouring colours = GenusColouring(genus, epithet);

  QImage picture(size, QImage::Format_RGB32);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient ground(0, 0, 0, size.height());
  ground.setColorAt(0.0, colours.backdrop.lighter(150));
  ground.setColorAt(1.0, colours.backdrop.darker(115));
  painter.fillRect(picture.rect(), ground);
  // A few pebbles of substrate.
  painter.setPen(Qt::NoPen);
  const uint seed = qHash(species, 11u);
  for (int i = 0; i < 14; ++i) {
    const uint s = seed * (i + 3) + i * 2654435761u;
    painter.setBrush(QColor(255, 255, 255, 18 + int(s % 24)));
    painter.drawEllipse(QPointF(s % uint(size.width()), (s >> 8) % uint(size.height())), 2 + (s >> 16) % 5, 1.5 + (s >> 20) % 3);
  }

  const int band = qMax(14, size.height() / 7);
  DrawTarantula(painter, QRectF(0, 2, size.width(), size.height() - band - 4), colours);

  painter.fillRect(QRect(0, size.height() - band, size.width(), band), QColor(255, 255, 255, 215));
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setItalic(true);
  font.setPixelSize(band - 4);
  QFontMetrics metrics(font);
  while (font.pixelSize() > 7 && metrics.horizontalAdvance(species) > size.width() - 6) {
    font.setPixelSize(font.pixelSize() - 1);
    metrics = QFontMetrics(font);
  }
  painter.setFont(font);
  painter.setPen(QColor(30, 30, 30));
  painter.drawText(QRect(0, size.height() - band, size.width(), band), Qt::AlignCenter, species);
  return picture;
}

}  // namespace pictures
