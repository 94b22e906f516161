/*
 * Lets tests drive the writer and reach its members without going through the file bytes. One
 * function begins a standard document, and qoxPDFTest exposes private fields and routines of
 * qoxPDF as static functions that take the writer as their first argument.
 */
#pragma once

// Test access to the writer's private state and routines. Tests compare file bytes first;
// this is for the state the Parts describe that no byte shows (positions, flags, counters).

#include "pdf/writer.h"

// Begins a document in points with the standard metrics and Helvetica 10 chosen.
inline void BeginPointsDocument(qoxPDF& pdf, const std::string& fonts_folder, const std::string& file) {
  // The metrics are loaded and the unit and file name set before PDFBeginDoc, and the font is
  // chosen only after it.
  pdf.PDFLoadAfm(fonts_folder);
  pdf.PDFSetUnit(0);
  pdf.PDFFileName(file);
  pdf.PDFBeginDoc();
  pdf.PDFSetFont(0, 10, 0);
}

// Reaches qoxPDF's private members directly, so it compiles only where qoxPDF grants it access.
struct qoxPDFTest {
// Each use makes a static function, named like the field, that returns a reference to it, so a
// test can read the field or set it before calling the writer; auto& keeps the field's own type,
// whatever it is.
#define QOX_TEST_FIELD(name) \
  static auto& name(qoxPDF& pdf) { return pdf.name; }
  // Every name listed must be a member of qoxPDF, so renaming one stops this header from
  // compiling.
  QOX_TEST_FIELD(MetricsFolder)
  QOX_TEST_FIELD(ReaderPath)
  QOX_TEST_FIELD(PageObjects)
  QOX_TEST_FIELD(OutputPath)
  QOX_TEST_FIELD(OutputFailure)
  QOX_TEST_FIELD(OffsetIndex)
  QOX_TEST_FIELD(PageTreeIndex)
  QOX_TEST_FIELD(ScaleFactor)
  QOX_TEST_FIELD(PageFormatIndex)
  QOX_TEST_FIELD(CurrentX)
  QOX_TEST_FIELD(CurrentY)
  QOX_TEST_FIELD(ZoomMode)
  QOX_TEST_FIELD(LayoutMode)
  QOX_TEST_FIELD(ViewerPreferences)
  QOX_TEST_FIELD(HasViewerPreferences)
  QOX_TEST_FIELD(HasWatermark)
  QOX_TEST_FIELD(WatermarkText)
  QOX_TEST_FIELD(ShowConfirmation)
  QOX_TEST_FIELD(ViewAfterEnd)
  QOX_TEST_FIELD(UseThumbs)
  QOX_TEST_FIELD(UseOutlines)
  QOX_TEST_FIELD(LeftMargin)
  QOX_TEST_FIELD(TopMargin)
  QOX_TEST_FIELD(RightMargin)
  QOX_TEST_FIELD(BottomMargin)
  QOX_TEST_FIELD(CellMargin)
  QOX_TEST_FIELD(DefaultMargin)
  QOX_TEST_FIELD(FileName)
  QOX_TEST_FIELD(Title)
  QOX_TEST_FIELD(PageNumber)
  QOX_TEST_FIELD(Author)
  QOX_TEST_FIELD(Creator)
  QOX_TEST_FIELD(Keywords)
  QOX_TEST_FIELD(Subject)
  QOX_TEST_FIELD(Producer)
  QOX_TEST_FIELD(PagesObject)
  QOX_TEST_FIELD(ResourcesObject)
  QOX_TEST_FIELD(CatalogObject)
  QOX_TEST_FIELD(PageObjectCount)
  QOX_TEST_FIELD(PageWidths)
  QOX_TEST_FIELD(PageHeights)
  QOX_TEST_FIELD(ObjectNumber)
  QOX_TEST_FIELD(FileOffset)
  QOX_TEST_FIELD(ObjectOffsets)
  QOX_TEST_FIELD(ContentObjects)
  QOX_TEST_FIELD(MediaWidths)
  QOX_TEST_FIELD(MediaHeights)
  QOX_TEST_FIELD(ObjectText)
  QOX_TEST_FIELD(PageContent)
  QOX_TEST_FIELD(StreamHeaderLength)
  QOX_TEST_FIELD(ReaderFound)
  QOX_TEST_FIELD(FontNames)
  QOX_TEST_FIELD(CurrentFontName)
  QOX_TEST_FIELD(FontSize)
  QOX_TEST_FIELD(Italic)
  QOX_TEST_FIELD(Bold)
  QOX_TEST_FIELD(Underline)
  QOX_TEST_FIELD(FontCount)
  QOX_TEST_FIELD(FontObjectNumbers)
  QOX_TEST_FIELD(FontObjectIndex)
  QOX_TEST_FIELD(MetricCache)
  QOX_TEST_FIELD(Rotation)
  QOX_TEST_FIELD(WordSpacing)
  QOX_TEST_FIELD(TextColorOp)
  QOX_TEST_FIELD(LineColorOp)
  QOX_TEST_FIELD(DrawColorOp)
  QOX_TEST_FIELD(Alignment)
  QOX_TEST_FIELD(Border)
  QOX_TEST_FIELD(Fill)
  QOX_TEST_FIELD(LinkTable)
  QOX_TEST_FIELD(LinksOnPage)
  QOX_TEST_FIELD(PageHasLinks)
  QOX_TEST_FIELD(PageLinkCounts)
  QOX_TEST_FIELD(LinkIsImage)
  QOX_TEST_FIELD(LinkShape)
  QOX_TEST_FIELD(LinkLabel)
  QOX_TEST_FIELD(LinkShapeWidth)
  QOX_TEST_FIELD(LinkImageWidth)
  QOX_TEST_FIELD(LinkImageHeight)
  QOX_TEST_FIELD(DashPattern)
  QOX_TEST_FIELD(LineWidth)
  QOX_TEST_FIELD(DrawMode)
  QOX_TEST_FIELD(ImageCount)
  QOX_TEST_FIELD(ImageRecords)
  QOX_TEST_FIELD(XObjectText)
  QOX_TEST_FIELD(Bookmarks)
  QOX_TEST_FIELD(BookmarkCount)
#undef QOX_TEST_FIELD

  static void AppendLine(qoxPDF& pdf, std::string& target, std::string_view line) { pdf.AppendLine(target, line); }
  // Each forwarder calls the private routine of the same name with its arguments unchanged and
  // returns its result, so a test can run one step of the writer on its own.
  static void FindReader(qoxPDF& pdf, const std::string& folder) { pdf.FindReader(folder); }
  static std::int16_t FontNumber(qoxPDF& pdf) { return pdf.FontNumber(); }
  static std::string BuildUnderline(qoxPDF& pdf, bool cell_mode, const std::string& text, double X, double Y) {
    return pdf.BuildUnderline(cell_mode, text, X, Y);
  }
  static void WriteCellLine(qoxPDF& pdf, const std::string& line, double X, double Y, double W, double H,
                            const std::string& link) {
    pdf.WriteCellLine(line, X, Y, W, H, link);
  }
  static void AttachLink(qoxPDF& pdf, const std::string& url, const std::string& kind, double x, double y) {
    pdf.AttachLink(url, kind, x, y);
  }
  static std::string AnnotationLine(qoxPDF& pdf, std::int16_t page) { return pdf.AnnotationLine(page); }
  static std::string BuildDashPattern(qoxPDF& pdf, std::int32_t style) { return pdf.BuildDashPattern(style); }
};
