// The watermark: the document's watermark text, large, bold, pink and turned 45 degrees,
// drawn as ordinary page text whenever a page is ended or begun.

#include <cmath>

#include "pdf/routines.h"
#include "pdf/writer.h"

void qoxPDF::DrawWatermark() {
  if (!HasWatermark) return;
  PDFSetFont(0, 50, 2);
  PDFSetTextColor(std::vector<double>{255, 192, 203});
  // The placement takes sine and cosine of 45 radians, not degrees; that is where the
  // watermark has always stood.
  const double width = PDFGetStringWidth(WatermarkText, "", 50);
  const double y_points = (std::sin(45.0) * width + PDFGetPageHeight()) / 2.15;
  const double x_points = (PDFGetPageWidth() - std::cos(45.0) * width) / 2.75;
  // The formula works in points; converting to the user's unit keeps the watermark in the
  // same place whatever the unit. The caller's current position is left where it was.
  double x = x_points / ScaleFactor;
  double y = y_points / ScaleFactor;
  const double saved_x = CurrentX, saved_y = CurrentY;
  RotatedTextOut(x, y, WatermarkText, 45);
  CurrentX = saved_x;
  CurrentY = saved_y;
}

void qoxPDF::RotatedTextOut(double& x, double& y, const std::string& text, std::int16_t angle) {
  PDFSetRotation(angle);
  PDFTextOut(text, x, y);
  PDFSetRotation(0);
}
