/*
 * Sets up and holds the writer's document-wide settings: unit, page size, margins, viewer options
 * and document information. The constructor runs PDFInit, which refuses to run while a document is
 * open and therefore must come before PDFBeginDoc. It calls PDFLoadAfm on MetricsFolder and resets
 * offsets, page lists, links, colours and position to their defaults. ScaleFactor, in points per
 * user unit, is what drawing routines multiply coordinates by, and the page size lives in the
 * PageFormatIndex slot of PageWidths and PageHeights. A bad unit, layout, orientation, format or
 * margin shows an error message and falls back to a default instead of throwing.
 */
#include "pdf/writer.h"

#include <cmath>
#include <stdexcept>

#include "pdf/routines.h"
#include "platform/app_folder.h"
#include "platform/file_system.h"

namespace {

// ScaleFactor values are points per user unit: 1 mm is 72/25.4 ≈ 2.835 points and 1 cm is about
// 28.35.
constexpr double kPointsPerPoint = 1.0;
constexpr double kPointsPerMillimetre = 72.0 / 25.4;
constexpr double kPointsPerCentimetre = 72.0 / 2.54;
// A4 in points, the default page size.
constexpr double kA4Width = 595.28;
constexpr double kA4Height = 841.89;

}  // namespace

qoxPDF::qoxPDF() { PDFInit(); }

qoxPDF::~qoxPDF() = default;

void qoxPDF::PDFInit() {
  // It empties the object offsets and page lists that the open document's file needs.
  if (DocumentOpen())
    throw std::logic_error("PDFInit cannot run while a document is being written: call it before PDFBeginDoc.");
  ReaderFound = false;
  // An already configured folder is kept; only an empty one falls back to the application folder.
  if (MetricsFolder.empty()) MetricsFolder = platform::ApplicationFolder();
  PDFLoadAfm(MetricsFolder);

  ObjectOffsets.clear();
  ContentObjects.clear();
  MediaWidths.clear();
  MediaHeights.clear();
  PageHasLinks.clear();
  PageLinkCounts.clear();
  FontObjectNumbers.clear();
  LinkTable.clear();

  OffsetIndex = FontObjectIndex = PageTreeIndex = PageFormatIndex = 1;
  LinksOnPage = 0;
  Underline = Italic = Bold = false;

  ScaleFactor = kPointsPerCentimetre;
  // In centimetres the default margin is round(28.35 / 28.35 ≈ 0.9999) = 1, so margins start at 1
  // user unit. The -1 arguments make right and bottom copy left and top.
  DefaultMargin = static_cast<std::int16_t>(qox::RoundHalfEven(ScaleFactor / 28.35));
  PDFSetMargins(DefaultMargin, DefaultMargin, -1, -1);
  // CellMargin becomes round(1 / 10 × 28.35) = round(2.83) = 3.
  CellMargin = static_cast<std::int16_t>(qox::RoundHalfEven(DefaultMargin / 10.0 * ScaleFactor));

  CurrentX = LeftMargin;
  CurrentY = TopMargin;
  LineWidth = 0.567;

  ObjectText.clear();
  PageContent.clear();
  XObjectText.clear();

  // "G" sets the stroke colour and "g" the fill colour, both black here.
  LineColorOp = "0 G";
  DrawColorOp = "0 g";
  TextColorOp = "0 g";

  // The lists are sized so that PageFormatIndex can index them; slot 0 stays 0 and slot 1 holds
  // A4.
  PageWidths.resize(static_cast<std::size_t>(PageFormatIndex) + 1, 0.0);
  PageHeights.resize(static_cast<std::size_t>(PageFormatIndex) + 1, 0.0);
  PageWidths[static_cast<std::size_t>(PageFormatIndex)] = kA4Width;
  PageHeights[static_cast<std::size_t>(PageFormatIndex)] = kA4Height;

  Producer.clear();
  Author.clear();
  Creator.clear();
  Keywords.clear();
  Subject.clear();
}

void qoxPDF::PDFPathConfiguration(const std::string& sPathConfig) {
  MetricsFolder = sPathConfig;
  // Clearing the cache and LastMetrics keeps metrics read from the old folder from being used
  // again through them.
  MetricCache.clear();
  LastMetrics = nullptr;
}

void qoxPDF::PDFSetViewerPreferences(std::int32_t pViewerPref) {
  ViewerPreferences = pViewerPref;
  // The flag records that preferences were set, since any value, 0 included, may be chosen.
  HasViewerPreferences = true;
}

void qoxPDF::PDFWatermark(const std::string& sWatermark) {
  WatermarkText = sWatermark;
  HasWatermark = true;
}

void qoxPDF::PDFSetZoomMode(std::int32_t pZoomMode) { ZoomMode = pZoomMode; }
// Returns 0 when no zoom mode was ever set; PDFGetLayoutMode does the same.
std::int32_t qoxPDF::PDFGetZoomMode() const { return ZoomMode.value_or(0); }
void qoxPDF::PDFUseThumbs(bool boThumbs) { UseThumbs = boThumbs; }
void qoxPDF::PDFUseOutlines(bool boOutlines) { UseOutlines = boOutlines; }

void qoxPDF::PDFSetLayoutMode(std::int32_t pLayoutMode) {
  // Only 0 to 3 are accepted; 5, for instance, shows the message and stores 0.
  if (pLayoutMode < 0 || pLayoutMode > 3) {
    qox::ShowWriterError("Layout incorrect : " + qox::Decimal(pLayoutMode) + "." + qox::kLineBreak +
                             "Layout will be set to simple single page.",
                         "Layout Mode - ");
    pLayoutMode = 0;
  }
  LayoutMode = pLayoutMode;
}

std::int32_t qoxPDF::PDFGetLayoutMode() const { return LayoutMode.value_or(0); }

void qoxPDF::PDFSetUnit(std::int32_t str_Unite) {
  // 0 selects points, 1 millimetres and 2 centimetres; anything else shows the message and uses
  // centimetres. Margins and positions already stored are not rescaled.
  switch (str_Unite) {
    case 0: ScaleFactor = kPointsPerPoint; break;
    case 1: ScaleFactor = kPointsPerMillimetre; break;
    case 2: ScaleFactor = kPointsPerCentimetre; break;
    default:
      qox::ShowWriterError("Incorrect Unit of Measure : " + qox::Decimal(str_Unite) + "." + qox::kLineBreak +
                               "Using centimeter ",
                           "Error in measurement unit - ");
      ScaleFactor = kPointsPerCentimetre;
  }
}

std::string qoxPDF::PDFGetUnit() const {
  // The comparison against the constants is exact, and an empty string comes back when ScaleFactor
  // matches none of them.
  if (ScaleFactor == kPointsPerPoint) return "pt";
  if (ScaleFactor == kPointsPerMillimetre) return "mm";
  if (ScaleFactor == kPointsPerCentimetre) return "cm";
  return {};
}

void qoxPDF::PDFOrientation(std::int32_t str_Orientation) {
  auto index = static_cast<std::size_t>(PageFormatIndex);
  // Both sides are first rounded half to even, so A4 becomes 595 by 842. Code 0 swaps them to 842
  // by 595, and a second call with 0 swaps them back. 1 keeps them, and any other code shows the
  // message and also keeps them.
  double width = qox::RoundHalfEven(PageWidths[index]);
  double height = qox::RoundHalfEven(PageHeights[index]);
  if (str_Orientation == 0) {
    std::swap(width, height);
  } else if (str_Orientation != 1) {
    qox::ShowWriterError("Orientation set incorrectly: " + qox::Decimal(str_Orientation) + "." + qox::kLineBreak +
                             "Orientation set to portrait.",
                         "Error in orientation - ");
  }
  PageWidths[index] = width;
  PageHeights[index] = height;
}

void qoxPDF::PDFFormatPage(const qoxVariant& str_FormatPage) {
  // Codes 0 to 4 index this table of point sizes; entry 0 is A4.
  static constexpr double kFormats[5][2] = {
      {595.28, 841.89}, {841.89, 1190.55}, {420.94, 595.28}, {612, 792}, {612, 1008}};
  auto index = static_cast<std::size_t>(PageFormatIndex);
  double width = kA4Width, height = kA4Height;
  // Only an int32 code or a list of exactly two numbers is taken. An int16, a real, a text or a
  // list of another length is shown in the message and A4 is used, as for an out-of-range code.
  if (const auto* code = std::get_if<std::int32_t>(&str_FormatPage)) {
    if (*code >= 0 && *code <= 4) {
      width = kFormats[*code][0];
      height = kFormats[*code][1];
    } else {
      qox::ShowWriterError("Format page set incorrectly : " + qox::Decimal(*code) + "." + qox::kLineBreak +
                               "Format page set to A4.",
                           "Format Page - ");
    }
  } else if (const auto* size = std::get_if<std::vector<double>>(&str_FormatPage); size && size->size() == 2) {
    width = (*size)[0];
    height = (*size)[1];
  } else {
    std::string shown;
    if (const auto* v16 = std::get_if<std::int16_t>(&str_FormatPage)) shown = qox::Decimal(*v16);
    if (const auto* real = std::get_if<double>(&str_FormatPage)) shown = qox::FormatGeneral(*real);
    if (const auto* text = std::get_if<std::string>(&str_FormatPage)) shown = *text;
    if (const auto* list = std::get_if<std::vector<double>>(&str_FormatPage)) {
      shown = "(";
      for (std::size_t i = 0; i < list->size(); ++i) shown += (i ? ", " : "") + qox::FormatGeneral((*list)[i]);
      shown += ")";
    }
    qox::ShowWriterError("Format page set incorrectly : " + shown + "." + qox::kLineBreak + "Format page set to A4",
                         "Format Page - ");
  }
  PageWidths[index] = width;
  PageHeights[index] = height;
}

std::int16_t qoxPDF::PDFPageNumber() const { return PageNumber; }

// The count is one less than ContentObjects' size, so an empty list gives -1.
std::int16_t qoxPDF::PDFNbPage() const { return static_cast<std::int16_t>(static_cast<int>(ContentObjects.size()) - 1); }

void qoxPDF::PDFProducer(const std::string& str_Producer) { Producer = str_Producer; }
void qoxPDF::PDFSubject(const std::string& str_Subject) { Subject = str_Subject; }
void qoxPDF::PDFKeywords(const std::string& str_Keywords) { Keywords = str_Keywords; }
void qoxPDF::PDFCreator(const std::string& str_Creator) { Creator = str_Creator; }
void qoxPDF::PDFAuthor(const std::string& str_Author) { Author = str_Author; }
void qoxPDF::PDFTitle(const std::string& str_Title) { Title = str_Title; }
std::string qoxPDF::PDFGetFileName() const { return FileName; }
void qoxPDF::PDFConfirm(bool boConfirm) { ShowConfirmation = boConfirm; }
void qoxPDF::PDFView(bool boView) { ViewAfterEnd = boView; }

// All four page-size accessors read and write the PageFormatIndex slot only.
void qoxPDF::PDFPageHeight(double in_PageHeight) { PageHeights[static_cast<std::size_t>(PageFormatIndex)] = in_PageHeight; }
double qoxPDF::PDFGetPageHeight() const { return PageHeights[static_cast<std::size_t>(PageFormatIndex)]; }
void qoxPDF::PDFPageWidth(double in_PageWidth) { PageWidths[static_cast<std::size_t>(PageFormatIndex)] = in_PageWidth; }
double qoxPDF::PDFGetPageWidth() const { return PageWidths[static_cast<std::size_t>(PageFormatIndex)]; }

namespace {

// A margin outside the 16-bit range cannot be stored: it is refused and the old one kept.
bool StoreMargin(std::int16_t& margin, double value, const char* which) {
  // Rounding is half to even, so 2.5 stores 2; 40000 shows the message and keeps the old margin.
  double rounded = qox::RoundHalfEven(value);
  if (rounded >= -32768.0 && rounded <= 32767.0) {
    margin = static_cast<std::int16_t>(rounded);
    return true;
  }
  qox::ShowWriterError(std::string(which) + " margin set incorrectly : " + qox::FormatGeneral(value) + "." +
                           qox::kLineBreak + "The margin is left unchanged.",
                       "Margin - ");
  return false;
}

}  // namespace

void qoxPDF::PDFSetLeftMargin(double in_left) { StoreMargin(LeftMargin, in_left, "Left"); }
double qoxPDF::PDFGetLeftMargin() const { return LeftMargin; }
void qoxPDF::PDFSetRightMargin(double in_right) { StoreMargin(RightMargin, in_right, "Right"); }
double qoxPDF::PDFGetRightMargin() const { return RightMargin; }
void qoxPDF::PDFSetTopMargin(double in_top) { StoreMargin(TopMargin, in_top, "Top"); }
double qoxPDF::PDFGetTopMargin() const { return TopMargin; }
void qoxPDF::PDFSetBottomMargin(double in_bottom) { StoreMargin(BottomMargin, in_bottom, "Bottom"); }
double qoxPDF::PDFGetBottomMargin() const { return BottomMargin; }
void qoxPDF::PDFSetCellMargin(double in_cell) { StoreMargin(CellMargin, in_cell, "Cell"); }
double qoxPDF::PDFGetCellMargin() const { return CellMargin; }

// A -1 for right or bottom copies left or top. These int16 arguments are stored without the checks
// StoreMargin makes.
void qoxPDF::PDFSetMargins(std::int16_t in_left, std::int16_t in_top, std::int16_t in_right, std::int16_t in_bottom) {
  LeftMargin = in_left;
  TopMargin = in_top;
  RightMargin = in_right == -1 ? LeftMargin : in_right;
  BottomMargin = in_bottom == -1 ? TopMargin : in_bottom;
}

// The position is rounded half to even, and one outside -32768 to 32767 throws
// std::overflow_error.
std::int16_t qoxPDF::PDFGetX() const { return qox::ToInt16(CurrentX, "The current x position"); }
std::int16_t qoxPDF::PDFGetY() const { return qox::ToInt16(CurrentY, "The current y position"); }
