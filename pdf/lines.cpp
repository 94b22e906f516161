// Straight lines, rectangles and the line state that every shape shares: dash pattern,
// line width and draw mode.

#include <algorithm>
#include <cmath>
#include <limits>

#include "pdf/routines.h"
#include "pdf/writer.h"

namespace {

// The fill form of a stroke colour operator: "... RG" becomes "... rg", "0 G" becomes "0 g".
std::string FillFormOf(const std::string& stroke_operator) {
  if (stroke_operator.empty()) return stroke_operator;
  if (stroke_operator.ends_with("RG")) return stroke_operator.substr(0, stroke_operator.size() - 2) + "rg";
  return stroke_operator.substr(0, stroke_operator.size() - 1) + "g";
}

// A rectangle's width as the whole number its link needs; a width past the 16-bit range is
// held at the range's end, so an outsized shape still draws.
std::int16_t LinkWidthOf(double width) {
  const double rounded = qox::RoundHalfEven(width);
  if (std::isnan(rounded)) return 0;
  return static_cast<std::int16_t>(std::clamp(rounded, double{std::numeric_limits<std::int16_t>::min()},
                                              double{std::numeric_limits<std::int16_t>::max()}));
}

}  // namespace

void qoxPDF::PDFSetLineStyle(std::int32_t pLineStyle) { DashPattern = BuildDashPattern(pLineStyle); }

void qoxPDF::PDFSetLineWidth(double pLineWidth) { LineWidth = pLineWidth; }

void qoxPDF::PDFSetDrawMode(std::int32_t pDrawMode) {
  switch (pDrawMode) {
    case 0:
      DrawMode = "";
      return;
    case 1:
      DrawMode = "D";
      return;
    case 2:
      DrawMode = "DB";
      return;
    default:
      qox::ShowWriterError("Draw Mode set incorrectly : " + qox::Decimal(pDrawMode) + "." + qox::kLineBreak +
                               "Draw mode set to normal",
                           "Object Rectangle - ");
      DrawMode = "";
  }
}

// The dash lengths are scaled by the unit in force now, so a later unit change keeps them.
std::string qoxPDF::BuildDashPattern(std::int32_t style) {
  std::vector<int> lengths;
  switch (style) {
    case 0:
      return "[] 0 d";
    case 1:
      lengths = {16, 8};
      break;
    case 2:
      lengths = {8, 7, 2, 7};
      break;
    case 3:
      lengths = {8, 4, 2, 4, 2, 4};
      break;
    default:
      qox::ShowWriterError("Line style set incorrectly : " + qox::Decimal(style) + "." + qox::kLineBreak +
                               "Line style set to solid.",
                           "Line Style - ");
      return "[] 0 d";
  }
  std::string pattern = "[";
  for (int length : lengths) {
    pattern += qox::Decimal(static_cast<long long>(std::floor(length * ScaleFactor))) + " ";
  }
  return pattern + "] 0 d";
}

// The three line commands differ only in their marker tag and end points.
void qoxPDF::AppendStraightLine(const char* tag, double x1, double y1, double x2, double y2) {
  const double k = ScaleFactor;
  const double page_height = CurrentPageHeight();
  AppendLine(PageContent, std::string("%DEBUT_") + tag + "/%");
  AppendLine(PageContent, DashPattern);
  AppendLine(PageContent, qox::FormatDecimal(k * x1, 2) + " " + qox::FormatDecimal(page_height - k * y1, 2) + " m");
  AppendLine(PageContent, qox::FormatDecimal(k * x2, 2) + " " + qox::FormatDecimal(page_height - k * y2, 2) + " l");
  AppendLine(PageContent, LineColorOp);
  AppendLine(PageContent, qox::FormatDecimal(LineWidth * k, 2) + " w S");
  AppendLine(PageContent, std::string("%FIN_") + tag + "/%");
}

void qoxPDF::PDFDrawLineHor(double x, double y, double w) {
  DrawColorOp = FillFormOf(LineColorOp);
  AppendStraightLine("LNH", x, y, x + w, y);
  CurrentX = x + w;
  CurrentY = y;
}

void qoxPDF::PDFDrawLineVer(double x, double y, double h) {
  DrawColorOp = FillFormOf(LineColorOp);
  AppendStraightLine("LNV", x, y, x, y + h);
  CurrentX = x;
  CurrentY = y + h;
}

void qoxPDF::PDFDrawLine(double x1, double y1, double x2, double y2) {
  AppendStraightLine("LN", x1, y1, x2, y2);
  CurrentX = std::max(x1, x2);
  CurrentY = std::max(y1, y2);
}

void qoxPDF::PDFDrawRectangle(double x, double y, double w, double h, const std::string& URLLink) {
  const double k = ScaleFactor;
  const double page_height = CurrentPageHeight();
  AppendLine(PageContent, "%DEBUT_RECT/%");
  std::string painting;
  if (DrawMode == "D") {
    AppendLine(PageContent, DrawColorOp);
    painting = "f";
  } else if (DrawMode == "DB") {
    AppendLine(PageContent, DrawColorOp);
    AppendLine(PageContent, LineColorOp);
    painting = "B";
  } else {
    AppendLine(PageContent, LineColorOp);
    painting = "s";
  }
  AppendLine(PageContent, DashPattern);
  AppendLine(PageContent, qox::FormatDecimal(k * x, 2) + " " + qox::FormatDecimal(page_height - k * y, 2) + " " +
                              qox::FormatDecimal(k * w, 2) + " " + qox::FormatDecimal(-k * h, 2) + " re " + painting);
  // The width comes after the painting: the rectangle's own outline keeps the width in force.
  AppendLine(PageContent, qox::FormatDecimal(LineWidth * k, 2) + " w S");
  PDFSetTextColor(std::int32_t{16777215});
  LinkLabel = "LINK";
  LinkShape = "RECTANGLE";
  LinkShapeWidth = LinkWidthOf(w);
  AttachLink(URLLink, "RECTANGLE", std::floor(x + 5), std::floor(y + h / 2));
  AppendLine(PageContent, "%FIN_RECT/%");
  LinkShape = "";
  CurrentX = x;
  CurrentY = y + h;
}
