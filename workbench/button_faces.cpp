/*
 * Paints the window's picture-button faces as pixmaps. Design maps each face to its words, symbol,
 * two gradient colors and word size. DrawButtonFace draws a rounded gradient body with a glassy
 * highlight, then centers the symbol and the words together across the width. DrawSymbol draws
 * each symbol inside a square whose height sets every stroke and offset.
 */
#include "workbench/button_faces.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace workbench {
namespace {

enum class Symbol { None, Information, CurvedArrow, Plus, Tick, Cross, Minus, PdfDocument };

struct FaceDesign {
  QString words;
  Symbol symbol;
  QColor top, bottom;  // the face's gradient
  double points;       // size of the words
};

FaceDesign Design(ButtonFace face) {
  const QColor blue_top(92, 150, 222), blue_bottom(28, 78, 160);
  switch (face) {
    case ButtonFace::About: return {QString(), Symbol::Information, blue_top, blue_bottom, 8};
    case ButtonFace::Update: return {QString(), Symbol::CurvedArrow, blue_top, blue_bottom, 8};
    case ButtonFace::Add: return {QStringLiteral("Add to list"), Symbol::Plus, QColor(96, 190, 96), QColor(26, 120, 44), 14};
    case ButtonFace::YesClear: return {QStringLiteral("Yes, clear list"), Symbol::Tick, QColor(96, 190, 96), QColor(26, 120, 44), 9};
    case ButtonFace::NoCancel: return {QStringLiteral("No, cancel that"), Symbol::Cross, QColor(236, 92, 84), QColor(170, 24, 24), 9};
    case ButtonFace::DeleteSelected: return {QStringLiteral("Delete selected"), Symbol::Minus, blue_top, blue_bottom, 9};
    case ButtonFace::Clear: return {QStringLiteral("Clear"), Symbol::None, blue_top, blue_bottom, 8};
    case ButtonFace::Produce: return {QStringLiteral("Produce"), Symbol::PdfDocument, QColor(255, 178, 70), QColor(205, 100, 10), 14};
    case ButtonFace::Exit: return {QStringLiteral("Exit program"), Symbol::Cross, QColor(120, 130, 145), QColor(58, 66, 80), 10};
  }
  // Reached only for a value outside the enumerators; the empty design has no words and
  // Symbol::None.
  return {};
}

// Every size is a fraction of r, half the square's height, so symbols scale with the button; the
// pen never gets thinner than 1.6 pixels.
void DrawSymbol(QPainter& painter, Symbol symbol, QRectF box) {
  const QPointF c = box.center();
  const double r = box.height() / 2;
  QPen pen(Qt::white, qMax(1.6, r * 0.28), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  switch (symbol) {
    case Symbol::None: break;
    case Symbol::Information: {
      painter.setPen(Qt::NoPen);
      painter.setBrush(Qt::white);
      painter.drawEllipse(c, r, r);
      QFont font(QStringLiteral("DejaVu Serif"));
      font.setBold(true);
      font.setPixelSize(qRound(r * 1.6));
      painter.setFont(font);
      painter.setPen(QColor(28, 78, 160));
      painter.drawText(box, Qt::AlignCenter, QStringLiteral("i"));
      break;
    }
    case Symbol::CurvedArrow: {
      const QRectF arc(c.x() - r * 0.8, c.y() - r * 0.8, r * 1.6, r * 1.6);
      // Qt arc angles are in sixteenths of a degree: the arc starts at the top and runs 270
      // degrees counterclockwise, leaving the upper-right quarter open.
      painter.drawArc(arc, 90 * 16, 270 * 16);
      QPainterPath head;
      // The filled head's tip points right at the arc's top end, so the arrow reads clockwise.
      head.moveTo(c.x(), c.y() - r * 1.15);
      head.lineTo(c.x() + r * 0.55, c.y() - r * 0.8);
      head.lineTo(c.x(), c.y() - r * 0.4);
      head.closeSubpath();
      painter.setBrush(Qt::white);
      painter.setPen(Qt::NoPen);
      painter.drawPath(head);
      break;
    }
    case Symbol::Plus:
      painter.drawLine(QPointF(c.x() - r * 0.7, c.y()), QPointF(c.x() + r * 0.7, c.y()));
      painter.drawLine(QPointF(c.x(), c.y() - r * 0.7), QPointF(c.x(), c.y() + r * 0.7));
      break;
    case Symbol::Minus:
      painter.drawLine(QPointF(c.x() - r * 0.7, c.y()), QPointF(c.x() + r * 0.7, c.y()));
      break;
    case Symbol::Tick:
      painter.drawPolyline(QPolygonF({QPointF(c.x() - r * 0.7, c.y()), QPointF(c.x() - r * 0.2, c.y() + r * 0.55),
                                      QPointF(c.x() + r * 0.75, c.y() - r * 0.6)}));
      break;
    case Symbol::Cross: {
      pen.setColor(QColor(255, 235, 235));
      painter.setPen(pen);
      const double d = r * 0.6;
      painter.drawLine(QPointF(c.x() - d, c.y() - d), QPointF(c.x() + d, c.y() + d));
      painter.drawLine(QPointF(c.x() + d, c.y() - d), QPointF(c.x() - d, c.y() + d));
      break;
    }
    case Symbol::PdfDocument: {
      // The page is 1.5r wide and 1.9r tall, with its top-right corner cut by 0.5r for a fold. The
      // red band below its middle starts 0.15r left of the page, so it juts out like a tab.
      const double w = r * 1.5, h = r * 1.9, fold = r * 0.5;
      const QPointF tl(c.x() - w / 2, c.y() - h / 2);
      QPainterPath page;
      page.moveTo(tl);
      page.lineTo(tl.x() + w - fold, tl.y());
      page.lineTo(tl.x() + w, tl.y() + fold);
      page.lineTo(tl.x() + w, tl.y() + h);
      page.lineTo(tl.x(), tl.y() + h);
      page.closeSubpath();
      painter.setPen(QPen(QColor(120, 60, 0), 1));
      painter.setBrush(Qt::white);
      painter.drawPath(page);
      painter.fillRect(QRectF(tl.x() - r * 0.15, c.y() - r * 0.05, w * 0.95, r * 0.55), QColor(200, 20, 20));
      QFont font(QStringLiteral("DejaVu Sans"));
      font.setBold(true);
      // The text never drops below 6 pixels on small buttons.
      font.setPixelSize(qMax(6, qRound(r * 0.45)));
      painter.setFont(font);
      painter.setPen(Qt::white);
      painter.drawText(QRectF(tl.x() - r * 0.15, c.y() - r * 0.05, w * 0.95, r * 0.55), Qt::AlignCenter,
                       QStringLiteral("PDF"));
      break;
    }
  }
}

}  // namespace

QString FaceWords(ButtonFace face) {
  switch (face) {
    case ButtonFace::About: return QStringLiteral("About");
    case ButtonFace::Update: return QStringLiteral("Update");
    // About and Update draw only a symbol, so their names are supplied here for callers that need
    // words.
    default: return Design(face).words;
  }
}

QPixmap DrawButtonFace(ButtonFace face, QSize size) {
  const FaceDesign design = Design(face);
  QPixmap pixmap(size);
  // The transparent fill lets the parent show through beyond the rounded corners.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  // Insetting by half a pixel puts the 1-pixel outline on pixel centers, keeping it sharp and
  // inside the pixmap.
  const QRectF body = QRectF(pixmap.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  // The corner radius is a quarter of the height, capped at 7: a 20-pixel-high button gets 5, and
  // a 40-pixel one gets 7.
  const double radius = qMin(7.0, size.height() / 4.0);
  QLinearGradient fill(0, 0, 0, size.height());
  fill.setColorAt(0.0, design.top);
  fill.setColorAt(1.0, design.bottom);
  painter.setPen(QPen(design.bottom.darker(130), 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(body, radius, radius);
  // A glassy highlight over the upper half.
  QLinearGradient shine(0, 0, 0, size.height() / 2.0);
  shine.setColorAt(0.0, QColor(255, 255, 255, 110));
  shine.setColorAt(1.0, QColor(255, 255, 255, 20));
  painter.setPen(Qt::NoPen);
  painter.setBrush(shine);
  // The highlight is inset 2 pixels at the sides and 1.5 at the top, with a radius one smaller, so
  // it stays inside the outline.
  painter.drawRoundedRect(QRectF(body.left() + 2, body.top() + 1.5, body.width() - 4, body.height() / 2 - 1), radius - 1,
                          radius - 1);

  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPointSizeF(design.points);
  const QFontMetricsF metrics(font);
  const bool symbol_only = design.words.isEmpty();
  // With words, the symbol is the smaller of 62% of the height and 1.25 text lines; alone, it
  // takes 72% of the height.
  const double symbol_size = design.symbol == Symbol::None ? 0
                             : symbol_only               ? size.height() * 0.72
                                                         : qMin(size.height() * 0.62, metrics.height() * 1.25);
  const double gap = design.symbol == Symbol::None || symbol_only ? 0 : symbol_size * 0.35;
  const double words_width = metrics.horizontalAdvance(design.words);
  // Symbol, gap and words are centered as one group. For a 120x30 button with a 16-pixel line and
  // words 60 pixels wide: the symbol is min(18.6, 20) = 18.6, the gap is 6.51, and left is (120 -
  // 18.6 - 6.51 - 60) / 2 ≈ 17.4.
  const double left = (size.width() - symbol_size - gap - words_width) / 2.0;
  if (design.symbol != Symbol::None)
    DrawSymbol(painter, design.symbol, QRectF(left, (size.height() - symbol_size) / 2.0, symbol_size, symbol_size));
  painter.setFont(font);
  const QRectF words(left + symbol_size + gap, 0, words_width + 1, size.height());
  // A translucent black copy, one pixel down and right, is drawn first, giving the white words a
  // drop shadow.
  painter.setPen(QColor(0, 0, 0, 90));
  painter.drawText(words.translated(1, 1), Qt::AlignVCenter | Qt::AlignLeft, design.words);
  painter.setPen(Qt::white);
  painter.drawText(words, Qt::AlignVCenter | Qt::AlignLeft, design.words);
  return pixmap;
}

}  // namespace workbench
