/*
 * Draws a stylised tarantula seen from above with QPainter, in colours picked per genus.
 * GenusColouring finds the genus in a fixed table and shifts each shade by a hash of the epithet.
 * Unknown genera get greys. DrawTarantula scales a drawing laid out in abstract units to fit a
 * rectangle. It paints the mirrored legs first, then the abdomen, then the carapace on top.
 * DrawSpeciesPicture ties these together: it splits the name, takes the colouring, and paints a
 * backdrop with pebbles, the spider above a bottom band, and the name shrunk to fit that band.
 */
#include "tarantula_drawing.h"

#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <QtMath>
#include <cmath>

namespace pictures {
namespace {

// One row per genus. Body, abdomen and accent are later shaded per species; the backdrop is used
// exactly as given.
struct GenusColours {
  const char* genus;
  QRgb body, abdomen, accent, backdrop;
};

// Searched in order for an exact, case-sensitive match of the genus name, so only the first row of
// a name can ever be used.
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
  // The shift falls in [-spread, spread]. With spread 18 the modulo gives 0..36, so seed 40 gives
  // 40 % 37 = 3, then 3 - 18 = -15, and lighter(85) returns a darker colour, because QColor treats
  // factors below 100 as darkening.
  const int shift = int(seed % uint(2 * spread + 1)) - spread;
  return colour.lighter(100 + shift);
}

// One leg of the right side, in units of the drawing: where it leaves the carapace, its
// knee and its tip (y grows downwards; the left side mirrors it).
struct Leg {
  // Coordinates are in drawing units relative to the origin that DrawTarantula computes. Width is
  // also in units; DrawLeg multiplies it by the unit size.
  QPointF root, knee, tip;
  double width;
};

constexpr double kPi = 3.14159265358979;

// Each row is drawn twice, once per side, so five rows give ten limbs.
const Leg kLegs[] = {
    {{0.22, -0.55}, {0.70, -0.95}, {1.00, -1.30}, 0.13},   // first pair, forward
    {{0.30, -0.44}, {0.95, -0.62}, {1.45, -0.88}, 0.13},
    {{0.30, -0.30}, {0.95, -0.05}, {1.45, 0.28}, 0.13},
    {{0.24, -0.18}, {0.78, 0.36}, {1.05, 1.15}, 0.14},     // fourth pair, backward
    {{0.10, -0.68}, {0.28, -0.92}, {0.30, -1.10}, 0.09},   // pedipalp
};

// Side is +1 or -1. The lambda flips only x by it, so one table serves both sides. The upper
// segment is drawn at full width and the lower one at 0.8 of it.
void DrawLeg(QPainter& painter, const Leg& leg, double side, QPointF origin, double unit, const Colouring& colours) {
  const auto at = [&](QPointF p) { return origin + QPointF(p.x() * side, p.y()) * unit; };
  const QPointF root = at(leg.root), knee = at(leg.knee), tip = at(leg.tip);
  const double width = leg.width * unit;
  QPen pen(colours.body, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(pen);
  painter.drawLine(root, knee);
  pen.setWidthF(width * 0.8);
  painter.setPen(pen);
  painter.drawLine(knee, tip);
  // Hairs catch the light along the upper edge.
  painter.setPen(QPen(colours.body.lighter(170), qMax(0.6, width * 0.18), Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(root + QPointF(0, -width * 0.25), knee + QPointF(0, -width * 0.25));
  // Bands at the knee and half way down, and a pale foot.
  painter.setPen(Qt::NoPen);
  painter.setBrush(colours.accent);
  painter.drawEllipse(knee, width * 0.6, width * 0.6);
  painter.drawEllipse((knee + tip) / 2, width * 0.45, width * 0.45);
  painter.drawEllipse(tip, width * 0.42, width * 0.42);
}

}  // namespace

Colouring GenusColouring(const QString& genus, const QString& epithet) {
  // Each colour below takes different bits of the same hash (seed, seed >> 4, seed >> 8), so the
  // three shades of one species move largely independently.
  const uint seed = qHash(epithet, 7u);
  for (const GenusColours& known : kGenera) {
    if (genus == QLatin1String(known.genus))
      return {Shaded(QColor(known.body), seed, 18), Shaded(QColor(known.abdomen), seed >> 4, 18),
              Shaded(QColor(known.accent), seed >> 8, 10), QColor(known.backdrop)};
  }
  // Fallback for any genus not in the table, including an empty genus.
  return {QColor(0x3a3a3a), QColor(0x2a2a2a), QColor(0xd0d0d0), QColor(0x8a8a8a)};
}

void DrawTarantula(QPainter& painter, const QRectF& area, const Colouring& colours) {
  // Paired with restore at the end, so the caller's pen, brush and render hints come back
  // unchanged.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // With its legs' width the drawing spans 3.2 units across and 2.7 down, its middle 0.08
  // units above the origin.
  const double unit = qMin(area.width() / 3.2, area.height() / 2.7);
  const QPointF origin = area.center() + QPointF(0, 0.08 * unit);

  // Legs go first so the abdomen and carapace cover their roots.
  for (const Leg& leg : kLegs) {
    DrawLeg(painter, leg, 1, origin, unit, colours);
    DrawLeg(painter, leg, -1, origin, unit, colours);
  }

  // Abdomen with a lighter patch of hairs and a stripe, then the carapace and its eye mound.
  const QPointF abdomen = origin + QPointF(0, 0.45) * unit;
  QRadialGradient hair(abdomen + QPointF(0, -0.1) * unit, unit * 0.6);
  hair.setColorAt(0.0, colours.abdomen.lighter(165));
  hair.setColorAt(0.6, colours.abdomen);
  hair.setColorAt(1.0, colours.abdomen.darker(150));
  painter.setPen(QPen(colours.abdomen.darker(180), qMax(0.8, unit * 0.02)));
  painter.setBrush(hair);
  painter.drawEllipse(abdomen, unit * 0.42, unit * 0.55);
  painter.setPen(QPen(colours.accent, qMax(1.0, unit * 0.05), Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(abdomen + QPointF(0, -0.32) * unit, abdomen + QPointF(0, 0.3) * unit);
  // Three pairs of short strokes at y -0.1, 0.07 and 0.24, each rising toward the stripe, forming
  // chevrons.
  for (int chevron = 0; chevron < 3; ++chevron) {
    const double y = -0.1 + chevron * 0.17;
    painter.drawLine(abdomen + QPointF(-0.16, y + 0.08) * unit, abdomen + QPointF(-0.05, y) * unit);
    painter.drawLine(abdomen + QPointF(0.16, y + 0.08) * unit, abdomen + QPointF(0.05, y) * unit);
  }

  // The chelicerae are painted before the shell. The shell's top edge at -0.33 then covers the
  // lower half of each one.
  const QPointF carapace = origin + QPointF(0, -0.38) * unit;
  painter.setPen(Qt::NoPen);
  painter.setBrush(colours.body.darker(130));
  for (double side : {-1.0, 1.0})
    painter.drawEllipse(carapace + QPointF(0.1 * side, -0.33) * unit, unit * 0.1, unit * 0.12);  // chelicerae
  QRadialGradient shell(carapace + QPointF(0, -0.08) * unit, unit * 0.42);
  shell.setColorAt(0.0, colours.body.lighter(180));
  shell.setColorAt(1.0, colours.body);
  painter.setPen(QPen(colours.body.darker(170), qMax(0.8, unit * 0.02)));
  painter.setBrush(shell);
  painter.drawEllipse(carapace, unit * 0.36, unit * 0.33);
  painter.setPen(QPen(colours.body.darker(160), qMax(0.6, unit * 0.02)));
  for (int ray = 0; ray < 8; ++ray) {  // the radiating grooves of the carapace
    // Offset by π/8, so the eight grooves sit between the axes and none points straight ahead,
    // back or sideways.
    const double angle = ray * kPi / 4 + kPi / 8;
    painter.drawLine(carapace, carapace + QPointF(std::cos(angle) * 0.3, std::sin(angle) * 0.27) * unit);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(colours.accent);
  // The eye mound is drawn last so it stays above the grooves.
  painter.drawEllipse(carapace + QPointF(0, -0.18) * unit, unit * 0.07, unit * 0.055);
  painter.restore();
}

QImage DrawSpeciesPicture(const QString& species, QSize size) {
  // For example, "Brachypelma smithi" gives genus "Brachypelma" and epithet "smithi". value()
  // returns an empty string for a missing part, so a one-word name gets an empty epithet.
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
  // The pebble layout depends only on the species name. s wraps modulo 2^32, and its low, middle
  // and high bits pick the alpha (18–41), the position and the radii (2–6 by 1.5–3.5).
  const uint seed = qHash(species, 11u);
  for (int i = 0; i < 14; ++i) {
    const uint s = seed * (i + 3) + i * 2654435761u;
    painter.setBrush(QColor(255, 255, 255, 18 + int(s % 24)));
    painter.drawEllipse(QPointF(s % uint(size.width()), (s >> 8) % uint(size.height())), 2 + (s >> 16) % 5, 1.5 + (s >> 20) % 3);
  }

  // For a height of 113 this is max(14, 16) = 16. The spider gets the 93 px above the band (113 -
  // 16 - 4).
  const int band = qMax(14, size.height() / 7);
  DrawTarantula(painter, QRectF(0, 2, size.width(), size.height() - band - 4), colours);

  painter.fillRect(QRect(0, size.height() - band, size.width(), band), QColor(255, 255, 255, 215));
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setItalic(true);
  font.setPixelSize(band - 4);
  // The metrics keep the font they were built from, so they are rebuilt after each size change.
  QFontMetrics metrics(font);
  // Starts at band - 4 px and shrinks one pixel at a time until the name fits with 3 px each side.
  // It stops at 7 px even if the name is still too wide.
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
