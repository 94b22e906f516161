#pragma once

// qoxPDF: the product's own PDF 1.3 page writer.
//
// One object writes one document. Texts are 8-bit Windows-1252 byte strings, as they go
// into the file; numbers keep the widths of the file format's counters. Settings that the
// writer refuses are reported through platform::ShowMessage and replaced by a fallback;
// file-system failures and exhausted counters reach the caller as exceptions with a clear
// message (platform::FileError, std::runtime_error, std::overflow_error). Calls out of
// order throw std::logic_error: PDFEndDoc or PDFNewPage outside a document (before
// PDFBeginDoc, or once PDFEndDoc has begun writing the end), a second PDFBeginDoc (one
// object writes one document), and PDFFileName or PDFInit while a document is being
// written, which would cut its file short or lose its objects.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {
class TextFileWriter;
}

// The "any value" of the page-format and colour setters: a format code or colour number,
// a pair of page dimensions or a colour array, a colour text, or some other kind.
using qoxVariant =
    std::variant<std::monostate, std::int16_t, std::int32_t, double, std::string, std::vector<double>>;

// A colour as red, green and blue, each meant to lie in 0 to 255.
struct RGBColor {
  std::int16_t Red = 0;
  std::int16_t Green = 0;
  std::int16_t Blue = 0;
};

// One link area of a page, in points, y being its upper edge from the bottom of the page.
struct LinkEntry {
  double X = 0;
  double Y = 0;
  double Width = 0;
  double Height = 0;
  std::string Target;
};

// One placed JPEG picture, embedded unchanged.
struct ImageRecord {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::string ColorSpace;
  std::int32_t BitsPerComponent = 8;
  std::string Data;  // the whole file, one char per byte
};

// One outline entry; the links are filled when the outline is written.
struct BookmarkRecord {
  std::string Title;
  std::int16_t Level = 0;
  double Y = 0;
  std::int16_t Page = 0;
  double Scale = 0;  // points per user unit when the bookmark was set, so Y keeps its meaning
  std::int16_t Parent = 0;
  std::int16_t Prev = 0, Next = 0, First = 0, Last = 0;
  bool HasPrev = false, HasNext = false, HasFirst = false, HasLast = false;
};

class qoxPDF {
 public:
  qoxPDF();  // runs PDFInit
  ~qoxPDF();
  qoxPDF(const qoxPDF&) = delete;
  qoxPDF& operator=(const qoxPDF&) = delete;

  // Document settings.
  void PDFPathConfiguration(const std::string& sPathConfig);
  void PDFSetViewerPreferences(std::int32_t pViewerPref);
  void PDFWatermark(const std::string& sWatermark);
  void PDFSetZoomMode(std::int32_t pZoomMode);
  std::int32_t PDFGetZoomMode() const;
  void PDFUseThumbs(bool boThumbs);
  void PDFUseOutlines(bool boOutlines);
  void PDFSetLayoutMode(std::int32_t pLayoutMode);
  std::int32_t PDFGetLayoutMode() const;
  void PDFSetUnit(std::int32_t str_Unite);
  std::string PDFGetUnit() const;
  void PDFOrientation(std::int32_t str_Orientation);
  void PDFFormatPage(const qoxVariant& str_FormatPage);
  std::int16_t PDFPageNumber() const;
  std::int16_t PDFNbPage() const;
  void PDFProducer(const std::string& str_Producer);
  void PDFSubject(const std::string& str_Subject);
  void PDFKeywords(const std::string& str_Keywords);
  void PDFCreator(const std::string& str_Creator);
  void PDFAuthor(const std::string& str_Author);
  void PDFTitle(const std::string& str_Title);
  void PDFFileName(const std::string& str_FileName);
  std::string PDFGetFileName() const;
  void PDFConfirm(bool boConfirm);
  void PDFView(bool boView);
  void PDFPageHeight(double in_PageHeight);
  double PDFGetPageHeight() const;
  void PDFPageWidth(double in_PageWidth);
  double PDFGetPageWidth() const;
  void PDFSetLeftMargin(double in_left);
  double PDFGetLeftMargin() const;
  void PDFSetRightMargin(double in_right);
  double PDFGetRightMargin() const;
  void PDFSetTopMargin(double in_top);
  double PDFGetTopMargin() const;
  void PDFSetBottomMargin(double in_bottom);
  double PDFGetBottomMargin() const;
  void PDFSetCellMargin(double in_cell);
  double PDFGetCellMargin() const;
  void PDFSetMargins(std::int16_t in_left, std::int16_t in_top, std::int16_t in_right, std::int16_t in_bottom);
  std::int16_t PDFGetX() const;
  std::int16_t PDFGetY() const;

  // Line state and drawing.
  void PDFSetLineStyle(std::int32_t pLineStyle);
  void PDFSetLineWidth(double pLineWidth);
  void PDFSetDrawMode(std::int32_t pDrawMode);
  void PDFSetFont(std::int32_t str_Fontname, std::int16_t in_FontSize, std::int32_t str_Style);
  void PDFDrawEllipse(double x, double y, double rx, double& ry, const std::string& URLLink);
  void PDFDrawPolygon(const std::vector<double>& pParam);
  void PDFDrawLineHor(double x, double y, double w);
  void PDFDrawLineVer(double x, double y, double h);
  void PDFDrawLine(double x1, double y1, double x2, double y2);
  void PDFDrawRectangle(double x, double y, double w, double h, const std::string& URLLink);

  // Colours and cell settings.
  void PDFSetTextColor(const qoxVariant& gColor);
  std::string PDFGetTextColor() const;  // the colour's operator text
  void PDFSetLineColor(const qoxVariant& gColor);
  std::string PDFGetLineColor() const;
  void PDFSetDrawColor(const qoxVariant& gColor);
  std::string PDFGetDrawColor() const;
  void PDFSetAlignement(std::int32_t gAlignement);
  std::string PDFGetAlignement() const;

  // Text, links, cells, images.
  void PDFLink(double& x, double& y, const std::string& str_Text, const std::string& str_Link);
  double PDFTextHeight() const;
  void PDFSetRotation(double pAngle);
  void PDFTextOut(const std::string& str_Text, double& x, double& y);
  void PDFSetBorder(std::int32_t gBorder);
  void PDFSetFill(bool bFill);
  void PDFCell(const std::string& str_Text, double x, double y, double w, double h, const std::string& URLLink);
  double PDFImageWidth(const std::string& pFileName);
  double PDFImageHeight(const std::string& pFileName);
  void PDFImage(const std::string& pFileName, double x, double y, double& w, double& h, const std::string& URLLink);

  // Document and pages.
  void PDFBeginDoc();
  void PDFEndDoc();
  void PDFEndPage();
  void PDFNewPage();
  double PDFGetStringWidth(const std::string& str_Txt, const std::string& str_FName, std::int16_t in_FSize);
  void PDFLoadAfm(const std::string& sPathAFM);
  void PDFInit();
  void PDFSetBookmark(const std::string& str_Text, std::int16_t iLevel, double& y);

  // Conveniences for callers that do not need the in/out coordinates back.
  template <class X, class Y>
  void PDFTextOut(const std::string& str_Text, X&& x, Y&& y) {
    double in_x = x, in_y = y;
    PDFTextOut(str_Text, in_x, in_y);
  }
  template <class X, class Y>
  void PDFLink(X&& x, Y&& y, const std::string& str_Text, const std::string& str_Link) {
    double in_x = x, in_y = y;
    PDFLink(in_x, in_y, str_Text, str_Link);
  }
  template <class W, class H>
  void PDFImage(const std::string& pFileName, double x, double y, W&& w, H&& h, const std::string& URLLink) {
    double in_w = w, in_h = h;
    PDFImage(pFileName, x, y, in_w, in_h, URLLink);
  }
  template <class R>
  void PDFDrawEllipse(double x, double y, double rx, R&& ry, const std::string& URLLink) {
    double in_ry = ry;
    PDFDrawEllipse(x, y, rx, in_ry, URLLink);
  }
  template <class Y>
  void PDFSetBookmark(const std::string& str_Text, std::int16_t iLevel, Y&& y) {
    double in_y = y;
    PDFSetBookmark(str_Text, iLevel, in_y);
  }

 private:
  friend struct qoxPDFTest;

  // Shared text routines (document).
  void AppendLine(std::string& target, std::string_view line);
  void RegisterObject(const std::string& text);
  void WriteObject(const std::string& text);  // one WriteLine of the output stream
  std::int16_t NextObjectNumber();
  double CurrentPageHeight() const;
  // A document has been begun and PDFEndDoc has not yet begun writing its end.
  bool DocumentOpen() const;

  // Pages and the content stream.
  void OpenPageStream();
  void ClosePageStream();
  void OpenStreamHeader();

  // File assembly and viewing.
  void WriteHeader();
  void WriteInfo();
  void WritePages();
  void WriteResources();
  void WritePage(std::int16_t k);
  void WriteCatalog();
  void WriteXref();
  void FindReader(const std::string& folder);
  void ViewDocument();

  // Fonts and metrics.
  void WriteFontObjects();
  void WriteFontObject(const std::string& subtype, const std::string& base_name, const std::string& encoding);
  std::int16_t FontNumber() const;
  const std::array<std::int32_t, 256>& MetricWidths(const std::string& font_name);

  // Text output.
  void WriteTextMatrix(double angle, double x, double y);
  std::string BuildUnderline(bool cell_mode, const std::string& text, double X, double Y);

  // Colours.
  std::string ColorFromValue(const qoxVariant& gColor, const std::string& kind, const std::string& title,
                             const std::string& prompt_head, const std::string& prompt_tail);

  // Cells.
  void WriteCellLine(const std::string& line, double X, double Y, double W, double H, const std::string& link);

  // Links.
  void AttachLink(const std::string& URLLink, const std::string& kind, double x, double y);
  void AddLinkRecord(double x, double y, std::int16_t width, std::int16_t height, const std::string& text,
                     const std::string& target);
  std::string AnnotationLine(std::int16_t page) const;

  // Lines and shapes.
  std::string BuildDashPattern(std::int32_t style);
  void AppendStraightLine(const char* tag, double x1, double y1, double x2, double y2);
  std::string FormatCurve(double x1, double y1, double x2, double y2, double x3, double y3) const;
  void AppendMoveTo(double x, double y);
  void AppendLineTo(double x, double y);

  // Images.
  std::optional<ImageRecord> ReadJpeg(const std::string& file_name);
  std::optional<ImageRecord> CheckedJpeg(const std::string& pFileName);
  void WriteImageObject(std::int32_t n);

  // Bookmarks and watermark.
  void WriteOutlines();
  void DrawWatermark();
  void RotatedTextOut(double& x, double& y, const std::string& text, std::int16_t angle);

  // ---- Document-level state. Lists described as "from 1" keep slot 0 unused. ----
  std::string MetricsFolder;
  std::string ReaderPath;
  std::vector<std::int16_t> PageObjects;  // from 1
  std::unique_ptr<platform::TextFileWriter> OutputStream;
  std::string OutputPath;
  std::string OutputFailure;  // why PDFFileName could not open the file, for the first write
  std::int16_t OffsetIndex = 1;
  std::int16_t PageTreeIndex = 1;
  double ScaleFactor = 72.0 / 2.54;
  std::int16_t PageFormatIndex = 1;
  double CurrentX = 0, CurrentY = 0;
  std::optional<std::int32_t> ZoomMode;
  std::optional<std::int32_t> LayoutMode;
  std::optional<std::int32_t> ViewerPreferences;
  bool HasViewerPreferences = false;
  bool HasWatermark = false;
  std::string WatermarkText;
  bool ShowConfirmation = false;
  bool ViewAfterEnd = false;
  bool UseThumbs = false;
  bool UseOutlines = false;
  std::int16_t LeftMargin = 1, TopMargin = 1, RightMargin = 1, BottomMargin = 1;
  std::int16_t CellMargin = 3;
  std::int16_t DefaultMargin = 1;
  std::string FileName;
  std::string Title;
  std::int16_t PageNumber = 0;
  std::string Author, Creator, Keywords, Subject, Producer;
  std::int16_t PagesObject = 0, ResourcesObject = 0, CatalogObject = 0;
  std::int16_t PageObjectCount = 0;
  std::vector<double> PageWidths, PageHeights;  // from 1, by page-size index
  std::int16_t ObjectNumber = 0;
  std::int32_t FileOffset = 0;
  std::vector<std::int32_t> ObjectOffsets;  // from 1, by object number
  std::vector<std::int16_t> ContentObjects;  // from 1, by page
  std::vector<double> MediaWidths, MediaHeights;  // from 1, by page
  std::string ObjectText;
  std::string PageContent;
  std::int32_t StreamHeaderLength = 0;
  bool ReaderFound = false;
  // PDFEndDoc has begun writing the document's end: whether it finished or failed part way,
  // nothing more can be added to the file.
  bool DocumentClosing = false;

  // ---- Fonts and metrics. ----
  std::vector<std::string> FontNames;  // from 0
  std::string CurrentFontName;
  std::int16_t FontSize = 0;
  bool Italic = false, Bold = false, Underline = false;
  std::int16_t FontCount = 0;
  std::vector<std::int16_t> FontObjectNumbers;  // from 1
  std::int16_t FontObjectIndex = 1;
  // Parsed widths by metric file path, so a measurement does not reread the file.
  std::map<std::string, std::array<std::int32_t, 256>> MetricCache;
  // The font measured last, since text measures the same font again and again.
  std::string LastMetricFont;
  const std::array<std::int32_t, 256>* LastMetrics = nullptr;

  // ---- Text output. ----
  double Rotation = 0;
  double WordSpacing = 0;

  // ---- Colours, alignment, border and fill. ----
  std::string TextColorOp = "0 g";
  std::string LineColorOp = "0 G";
  std::string DrawColorOp = "0 g";
  std::string Alignment;
  std::string Border;
  bool Fill = false;

  // ---- Links. ----
  std::vector<std::vector<LinkEntry>> LinkTable;  // by page from 1, then link from 0
  std::int16_t LinksOnPage = 0;
  std::vector<bool> PageHasLinks;  // from 1
  std::vector<std::int16_t> PageLinkCounts;  // from 1
  bool LinkIsImage = false;
  std::string LinkShape;
  std::string LinkLabel;
  std::int16_t LinkShapeWidth = 0;
  double LinkImageWidth = 0, LinkImageHeight = 0;

  // ---- Lines and shapes. ----
  std::string DashPattern;
  double LineWidth = 0.567;
  std::string DrawMode;

  // ---- Images. ----
  std::int32_t ImageCount = 0;
  std::vector<ImageRecord> ImageRecords;  // image n at n - 1
  std::string XObjectText;

  // ---- Bookmarks. ----
  std::vector<BookmarkRecord> Bookmarks;
  std::int16_t BookmarkCount = 0;
};
