// URI links: link areas recorded per page while drawing, written as annotations at the end.

#include <algorithm>
#include <cmath>

#include "pdf/routines.h"
#include "pdf/writer.h"

namespace {

// Link sizes are whole numbers: widths in points from the metrics, image sizes in user units.
std::int16_t WholeSize(double value, const char* what) { return qox::ToInt16(std::floor(value), what); }

}  // namespace

// Draws a link's visible text and records its clickable area. x and y are references, so the
// position that PDFTextOut resolves from 0 is the one the area uses and the one the caller gets
// back.
void qoxPDF::PDFLink(double& x, double& y, const std::string& str_Text, const std::string& str_Link) {
  AppendLine(PageContent, "%DEBUT_LINK/%");
  Underline = true;

  // Text and shapes are FontSize high, while images use their own size. All sizes are in user
  // units and are scaled by ScaleFactor in AddLinkRecord.
  std::int16_t width = 0;
  std::int16_t height = FontSize;
  std::string text;
  // Only the last branch fills text, so images and shapes pass an empty string to PDFTextOut and
  // get just an area.
  if (LinkIsImage) {
    PDFSetTextColor(qoxVariant(std::int32_t{16711680}));  // blue
    width = WholeSize(LinkImageWidth, "image link width");
    height = WholeSize(LinkImageHeight, "image link height");
  } else if (LinkShape == "ELLIPSE" || LinkShape == "CELL") {
    width = WholeSize(PDFGetStringWidth(LinkLabel, CurrentFontName, FontSize), "link width");
  } else if (LinkShape == "RECTANGLE") {
    width = LinkShapeWidth;
  } else {
    width = WholeSize(PDFGetStringWidth(str_Text, CurrentFontName, FontSize), "link width");
    text = str_Text;
  }

  // A 0 for x or y becomes the current position there; the area follows the text.
  PDFTextOut(text, x, y);

  // These per-link settings are reset after each link, so the next call starts as a plain text
  // link.
  LinkIsImage = false;
  Underline = false;
  LinkShape.clear();

  // An empty link falls back to the text itself as the URI.
  const std::string& target = str_Link.empty() ? str_Text : str_Link;
  AddLinkRecord(x, y, width, height, str_Text, target);
  AppendLine(PageContent, "%FIN_LINK/%");
}

void qoxPDF::AttachLink(const std::string& URLLink, const std::string& kind, double x, double y) {
  // LinkIsImage comes only from kind, so "ELLIPSE" takes the shape branch of PDFLink. The URL is
  // passed as the text with an empty link, so it is also the target. An empty URL draws nothing
  // but still clears LinkLabel and LinkIsImage.
  LinkIsImage = kind == "IMAGE";
  if (!URLLink.empty()) PDFLink(x, y, URLLink, "");
  LinkLabel.clear();
  LinkIsImage = false;
}

void qoxPDF::AddLinkRecord(double x, double y, std::int16_t width, std::int16_t height, const std::string&,
                           const std::string& target) {
  // The counter is raised first, so slot is at least 1 and the entry lands at index LinksOnPage -
  // 1. At 32767 Increment16 throws before anything is stored.
  qox::Increment16(LinksOnPage, "links on one page");
  const double k = ScaleFactor;
  // Entries are stored in points with y flipped from the page top: with ScaleFactor 28.35, page
  // height 841.89 and y = 2, Y is 841.89 - 56.7 = 785.19.
  LinkEntry entry{x * k, CurrentPageHeight() - y * k, width * k, height * k, target};

  // A negative PageNumber is filed under page 0.
  const auto page = static_cast<std::size_t>(std::max<std::int16_t>(PageNumber, 0));
  if (LinkTable.size() <= page) LinkTable.resize(page + 1);
  std::vector<LinkEntry>& page_links = LinkTable[page];
  const auto slot = static_cast<std::size_t>(LinksOnPage);
  // The list only grows when needed, so a lower LinksOnPage overwrites earlier entries instead of
  // appending.
  if (page_links.size() < slot) page_links.resize(slot);
  page_links[slot - 1] = std::move(entry);

  if (PageHasLinks.size() <= page) PageHasLinks.resize(page + 1, false);
  if (PageLinkCounts.size() <= page) PageLinkCounts.resize(page + 1, 0);
  PageHasLinks[page] = true;
  // AnnotationLine reads this count, not the list's size.
  PageLinkCounts[page] = LinksOnPage;
}

std::string qoxPDF::AnnotationLine(std::int16_t page) const {
  std::string line = "/Annots [";
  // A page without records gives "/Annots []".
  if (page >= 0 && static_cast<std::size_t>(page) < PageLinkCounts.size() &&
      static_cast<std::size_t>(page) < LinkTable.size()) {
    const std::vector<LinkEntry>& links = LinkTable[static_cast<std::size_t>(page)];
    // Negative counts become 0, and the count never goes past the stored entries.
    const auto count = std::min<std::size_t>(std::max<std::int16_t>(PageLinkCounts[static_cast<std::size_t>(page)], 0),
                                              links.size());
    for (std::size_t i = 0; i < count; ++i) {
      const LinkEntry& link = links[i];
      // The rectangle runs from (X, Y) to X + Width and Y - Height, downward in PDF space, and the
      // zero border hides its frame.
      line += "<</Type /Annot /Subtype /Link /Rect [" + qox::FormatFileNumber(link.X) + " " +
              qox::FormatFileNumber(link.Y) + " " + qox::FormatFileNumber(link.X + link.Width) + " " +
              qox::FormatFileNumber(link.Y - link.Height) +
              "] /Border [0 0 0] ";
      // An empty target gives an annotation with no action.
      if (link.Target.empty()) {
        line += ">>";
      } else {
        line += "/A <</S /URI /URI (" + qox::EscapeLiteral(link.Target) + ")>>>>";
      }
      line += qox::kLineBreak;
    }
  }
  return line + "]";
}
