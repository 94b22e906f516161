// Ellipses (four Bezier quarter arcs) and closed polygons, painted by the draw mode.

#include <cmath>

#include "pdf/routines.h"
#include "pdf/writer.h"

namespace {

// Control points lie 11/20 of the semi-axis from the ends of each quarter arc.
constexpr double kQuarterArcFactor = 11.0 / 20.0;

// The colour lines and closing operator of a closed shape, by draw mode: fill, fill and
// outline, or outline.
struct Painting {
  // These are the colour operators written before the path, in order.
  std::vector<std::string> colour_lines;
  // This closing operator is written after the line width.
  std::string operator_text;
};

// "D" closes and fills with the draw colour. "DB" sets the fill colour, then the line colour, and
// fills and strokes. Any other mode, the empty one included, closes and strokes with the line
// colour.
Painting PaintingFor(const std::string& draw_mode, const std::string& draw_colour, const std::string& line_colour) {
  if (draw_mode == "D") return {{draw_colour}, "h f"};
  if (draw_mode == "DB") return {{draw_colour, line_colour}, "B"};
  return {{line_colour}, "s"};
}

}  // namespace

// Takes coordinates already in points and flipped, unlike AppendMoveTo and AppendLineTo, which
// convert user units themselves.
std::string qoxPDF::FormatCurve(double x1, double y1, double x2, double y2, double x3, double y3) const {
  return qox::FormatDecimal(x1, 2) + " " + qox::FormatDecimal(y1, 2) + " " + qox::FormatDecimal(x2, 2) + " " +
         qox::FormatDecimal(y2, 2) + " " + qox::FormatDecimal(x3, 2) + " " + qox::FormatDecimal(y3, 2) + " c";
}

// Coordinates are user units times ScaleFactor, with y measured down from the page top: with
// ScaleFactor 28.35 and page height 841.89, y = 1 becomes 813.54.
void qoxPDF::AppendMoveTo(double x, double y) {
  AppendLine(PageContent, qox::FormatDecimal(ScaleFactor * x, 2) + " " +
                              qox::FormatDecimal(CurrentPageHeight() - ScaleFactor * y, 2) + " m");
}

void qoxPDF::AppendLineTo(double x, double y) {
  AppendLine(PageContent, qox::FormatDecimal(ScaleFactor * x, 2) + " " +
                              qox::FormatDecimal(CurrentPageHeight() - ScaleFactor * y, 2) + " l");
}

// rx and ry are the full width and height of the box whose top-left corner is x, y, and ry is
// written back when 0 turns it into a circle. For example, rx 4 and ry 2 give semi-axes 2 and 1,
// centre (x + 2, y + 1), and control offsets p 1.1 and q 0.55.
void qoxPDF::PDFDrawEllipse(double x, double y, double rx, double& ry, const std::string& URLLink) {
  const double w = rx;
  if (ry == 0) ry = w;  // a height of 0 asks for a circle
  const double h = ry;
  const double a = w / 2, b = h / 2;
  const double cx = x + a, cy = y + b;
  const double p = a * kQuarterArcFactor, q = b * kQuarterArcFactor;
  const double k = ScaleFactor;
  const double page_height = CurrentPageHeight();
  const auto X = [k](double v) { return k * v; };
  const auto Y = [k, page_height](double v) { return page_height - k * v; };

  const Painting painting = PaintingFor(DrawMode, DrawColorOp, LineColorOp);
  for (const std::string& colour_line : painting.colour_lines) AppendLine(PageContent, colour_line);
  AppendLine(PageContent, DashPattern);
  // The path starts at the left middle and runs through the top, right and bottom back to the left
  // middle, one quarter arc per curve.
  AppendMoveTo(x, cy);
  AppendLine(PageContent, FormatCurve(X(x), Y(cy - q), X(cx - p), Y(y), X(cx), Y(y)));
  AppendLine(PageContent, FormatCurve(X(cx + p), Y(y), X(x + w), Y(cy - q), X(x + w), Y(cy)));
  AppendLine(PageContent, FormatCurve(X(x + w), Y(cy + q), X(cx + p), Y(y + h), X(cx), Y(y + h)));
  AppendLine(PageContent, FormatCurve(X(cx - p), Y(y + h), X(x), Y(cy + q), X(x), Y(cy)));
  AppendLine(PageContent, qox::FormatDecimal(LineWidth * k, 2) + " w " + painting.operator_text);

  // After the shape, the link settings are set so PDFLink measures the label "LINK" and records
  // the area from the positions passed here. With an empty URLLink, AttachLink draws nothing.
  PDFSetTextColor(std::int32_t{16777215});
  LinkLabel = "LINK";
  LinkShape = "ELLIPSE";
  AttachLink(URLLink, "ELLIPSE", std::floor(x - w / 2), std::floor(y + b - q));
  LinkShape = "";
  // The current position ends at the left edge, halfway down the ellipse.
  CurrentX = x;
  CurrentY = y + h / 2;
}

void qoxPDF::PDFDrawPolygon(const std::vector<double>& pParam) {
  const std::size_t value_count = pParam.size();
  // Values come as x, y pairs. An odd count, such as 5, or fewer than two values shows the message
  // and writes nothing.
  if (value_count < 2 || value_count % 2 != 0) {
    qox::ShowWriterError("Number of polygon values incorrect : " + qox::Decimal(static_cast<long long>(value_count)) +
                             "." + qox::kLineBreak + "Polygon not drawn.",
                         "Polygon - ");
    return;
  }
  const std::size_t point_count = value_count / 2;

  const Painting painting = PaintingFor(DrawMode, DrawColorOp, LineColorOp);
  for (const std::string& colour_line : painting.colour_lines) AppendLine(PageContent, colour_line);
  // The colour lines are written before the start marker, so they fall outside the %DEBUT_POLY/%
  // to %FIN_POLY/% bracket.
  AppendLine(PageContent, "%DEBUT_POLY/%");
  AppendLine(PageContent, DashPattern);
  AppendMoveTo(pParam[0], pParam[1]);
  // Each remaining pair adds one straight segment.
  for (std::size_t i = 2; i < 2 * point_count; i += 2) AppendLineTo(pParam[i], pParam[i + 1]);
  AppendLineTo(pParam[0], pParam[1]);  // closed by an explicit line back to the first point
  AppendLine(PageContent, qox::FormatDecimal(LineWidth * ScaleFactor, 2) + " w " + painting.operator_text);
  AppendLine(PageContent, "%FIN_POLY/%");
}
