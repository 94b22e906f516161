/*
 * Writes text objects into PageContent and works out the underline band drawn under them.
 * PDFTextOut resolves the position, wraps the text in BT/ET with either a Td move or, after
 * PDFSetRotation, a Tm matrix from WriteTextMatrix, and then advances CurrentX and CurrentY. The
 * angle from PDFSetRotation is stored negated and lasts for one PDFTextOut call. Underline is also
 * cleared after each call, so both must be set again before every text that needs them.
 */
#include <cmath>

#include "pdf/routines.h"
#include "pdf/writer.h"

namespace {

// The text matrix uses this rounded constant, not pi.
constexpr double kPi = 3.1416;
// Used when FontSize is 0 at the time of writing.
constexpr std::int16_t kDefaultFontSize = 10;

}  // namespace

void qoxPDF::PDFSetRotation(double pAngle) { Rotation = -pAngle; }

void qoxPDF::PDFTextOut(const std::string& str_Text, double& x, double& y) {
  std::string escaped = qox::EscapeLiteral(str_Text);
  // A coordinate of 0 means the current position, and the resolved values go back to the caller
  // through the references.
  if (x == 0) x = CurrentX;
  if (y == 0) y = CurrentY;
  std::int16_t font_number = FontNumber();
  if (FontSize == 0) FontSize = kDefaultFontSize;
  const double k = ScaleFactor;
  const double page_height = CurrentPageHeight();

  std::string underline;
  // The underline is built before the text object, from x and y already resolved and scaled to
  // points.
  if (Underline) underline = BuildUnderline(false, str_Text, x * k, y * k);

  std::string line;
  line.reserve(64 + escaped.size());
  // With a text colour, "q" saves the graphics state and the matching "Q" restores it, so the
  // colour does not outlast this text.
  if (!TextColorOp.empty()) PageContent.append("q ").append(TextColorOp).append(" \r\n");
  AppendLine(PageContent, "%DEBUT_TEXT/%");
  AppendLine(PageContent, "BT");
  AppendLine(PageContent, "12 TL");
  if (Rotation == 0) {
    // The unrotated path adds LeftMargin to x before scaling.
    line.assign(qox::FormatDecimal((LeftMargin + x) * k, 2)).append(" ");
    line.append(qox::FormatDecimal(page_height - y * k, 2)).append(" Td");
    AppendLine(PageContent, line);
  } else {
    WriteTextMatrix(Rotation, x, y);
    Rotation = 0;
  }
  line.assign("/F").append(qox::Decimal(font_number)).append(" ").append(qox::FormatDecimal(FontSize, 2)).append(" Tf");
  AppendLine(PageContent, line);
  line.assign("(").append(escaped).append(") Tj");
  AppendLine(PageContent, line);
  AppendLine(PageContent, "ET");
  if (Underline) AppendLine(PageContent, underline);
  if (!TextColorOp.empty()) AppendLine(PageContent, "Q");
  AppendLine(PageContent, "%FIN_TEXT/%");
  Underline = false;

  double width = PDFGetStringWidth(str_Text, "", FontSize);
  // The current position moves to the end of the text in x and FontSize further down in y.
  CurrentX = x + width;
  CurrentY = y + FontSize;
}

void qoxPDF::WriteTextMatrix(double angle, double x, double y) {
  // An angle of 0 writes nothing.
  if (angle == 0) return;
  const double radians = angle * kPi / 180;
  const double k = ScaleFactor;
  // After PDFSetRotation(45) the angle is -45, and the matrix starts with about 0.7071, 0.7071,
  // -0.7071, 0.7071.
  AppendLine(PageContent, qox::FormatDecimal(std::cos(radians), 5) + " " + qox::FormatDecimal(-std::sin(radians), 5) +
                              " " + qox::FormatDecimal(std::sin(radians), 5) + " " +
                              qox::FormatDecimal(std::cos(radians), 5) + " " + qox::FormatDecimal(x * k, 2) + " " +
                              qox::FormatDecimal(CurrentPageHeight() - y * k, 2) + " Tm");
}

std::string qoxPDF::BuildUnderline(bool cell_mode, const std::string& text, double X, double Y) {
  const double up = qox::RoundHalfEven(PDFGetStringWidth("up", "", FontSize));
  const std::int16_t blanks = qox::CountSubstring(text, " ");
  const double blank_width = PDFGetStringWidth(" ", "", FontSize);
  const double text_width = PDFGetStringWidth(text, "", FontSize);
  // Each blank counts its own width plus WordSpacing. For example, a text 100 wide with no blanks
  // and WordSpacing 0 gives length 100 and thickness -0.2, a filled band below the given y.
  double length = blanks * blank_width + text_width + blanks * WordSpacing;
  if (WordSpacing != 0) length -= (blanks + 1) * CellMargin;
  const double thickness = length * (-2.0 / 1000);
  // Cell mode places the band 3 below Y and shortens it by CellMargin.
  if (cell_mode)
    return qox::FormatDecimal(X, 2) + " " + qox::FormatDecimal(Y - 3, 2) + " " +
           qox::FormatDecimal(length - CellMargin, 2) + " " + qox::FormatDecimal(thickness, 2) + " re f";
  // Otherwise x gains the left margin in points, and y is flipped from the page top, raised by up
  // × FontSize / 1000 and lowered by 2.
  const double x = qox::RoundHalfEven(LeftMargin * ScaleFactor + X);
  const double y = CurrentPageHeight() - (Y - up / 1000 * FontSize) - 2;
  return qox::FormatDecimal(x, 2) + " " + qox::FormatDecimal(y, 2) + " " + qox::FormatDecimal(length, 2) + " " +
         qox::FormatDecimal(thickness, 2) + " re f";
}
