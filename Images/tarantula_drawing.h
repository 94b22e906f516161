#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace pictures {

// The colours a genus is drawn in.
struct Colouring {
  QColor body;      // carapace and legs
  QColor abdomen;
  QColor accent;    // leg bands, toes, markings
  QColor backdrop;  // the terrarium behind
};

Colouring GenusColouring(const QString& genus, const QString& epithet);

// A tarantula seen from above, drawn into `area` of the painter's device.
void DrawTarantula(class QPainter& painter, const QRectF& area, const Colouring& colours);

// A species picture: the tarantula in its genus's colours over a terrarium backdrop, the
// species name along the bottom.
QImage DrawSpeciesPicture(const QString& species, QSize size);

}  // namespace pictures
