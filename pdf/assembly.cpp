/*
 * Writes the parts of the document around the page content: the choice of output file, the header
 * and information object, and, in PDFEndDoc, the page tree, resources, images, page objects,
 * outlines, catalog and cross-reference table. Each object writer fills the shared ObjectText
 * buffer, takes its number from NextObjectNumber and hands the text to RegisterObject and
 * WriteObject, so objects are numbered in the order they are written. Later objects refer to
 * numbers that earlier ones leave in members (PagesObject, ResourcesObject, PageObjects,
 * BookmarkCount, CatalogObject), which fixes the order of calls in PDFEndDoc. Once the file is
 * closed, it can be announced and opened in the desktop's viewer.
 */
#include <cstdio>
#include <stdexcept>

#include "pdf/routines.h"
#include "pdf/writer.h"
#include "platform/app_folder.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/launcher.h"
#include "platform/messages.h"
#include "platform/reader_window.h"

namespace {

// The name FindReader looks for; a file whose path contains it anywhere matches.
constexpr const char* kReaderProgram = "AcroRd32.exe";
// Milliseconds waited after asking the viewer window to close and before the file is created a
// second time.
constexpr int kReaderReleasePause = 17;

template <class List>
void GrowTo(List& list, std::size_t slot) {
  if (list.size() <= slot) list.resize(slot + 1);
}

std::string Number(long long value) { return qox::Decimal(value); }

}  // namespace

void qoxPDF::PDFFileName(const std::string& str_FileName) {
  // A new file now would take the rest of the document without its beginning.
  if (DocumentOpen())
    throw std::logic_error("PDFFileName cannot change the file of a document being written: name the file before "
                           "PDFBeginDoc.");
  // The name is kept even when empty, but an empty name leaves the stream and any failure from an
  // earlier call in place.
  FileName = str_FileName;
  if (str_FileName.empty()) return;
  OutputStream.reset();
  OutputFailure.clear();

  // The name is split at its last separator and rebuilt with BuildPath; a name with no separator
  // gives an empty folder.
  std::size_t cut = str_FileName.find_last_of(platform::kPathSeparator);
  std::string bare_name = cut == std::string::npos ? str_FileName : str_FileName.substr(cut + 1);
  std::string folder = str_FileName.substr(0, str_FileName.size() - bare_name.size());
  OutputPath = platform::BuildPath(folder, bare_name);
  try {
    OutputStream = platform::CreateTextFile(OutputPath);
  } catch (const platform::FileError& error) {
    if (!error.PermissionDenied()) {
      OutputFailure = error.what();  // reported by the first write, as the document begins
      return;
    }
    // A viewer may still hold the file from an earlier run: ask it to let go, then try once more.
    platform::CloseWindowTitled("Adobe Reader - [" + bare_name + "]");
    platform::PauseMilliseconds(kReaderReleasePause);
    // Only one retry is made, and a FileError from it is not caught here, so it leaves
    // PDFFileName.
    OutputStream = platform::CreateTextFile(OutputPath);
  }
}

void qoxPDF::WriteHeader() {
  WriteObject("%PDF-1.3");
  // The header is not registered as an object, so FileOffset is advanced here to count its bytes.
  FileOffset += 10;
}

void qoxPDF::WriteInfo() {
  std::tm now = platform::LocalNow();
  char stamp[32];
  // The remainders hold each field to its printed width, so the stamp is 14 digits, from year down
  // to second.
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", (now.tm_year + 1900) % 10000, (now.tm_mon + 1) % 100,
                now.tm_mday % 100, now.tm_hour % 100, now.tm_min % 100, now.tm_sec % 100);
  // The information values are escaped like every other literal string, so a title such
  // as "Acme (UK)" cannot break the file.
  ObjectText.clear();
  AppendLine(ObjectText, Number(NextObjectNumber()) + " 0 obj");
  AppendLine(ObjectText, "<<");
  AppendLine(ObjectText, "/Producer (" + qox::EscapeLiteral(Producer) + ")");
  AppendLine(ObjectText, "/Author (" + qox::EscapeLiteral(Author) + ")");
  AppendLine(ObjectText, std::string("/CreationDate (D:") + stamp + ")");
  AppendLine(ObjectText, "/Creator (" + qox::EscapeLiteral(Creator) + ")");
  AppendLine(ObjectText, "/Keywords (" + qox::EscapeLiteral(Keywords) + ")");
  AppendLine(ObjectText, "/Subject (" + qox::EscapeLiteral(Subject) + ")");
  AppendLine(ObjectText, "/Title (" + qox::EscapeLiteral(Title) + ")");
  AppendLine(ObjectText, "/ModDate ()");
  AppendLine(ObjectText, ">>");
  AppendLine(ObjectText, "endobj");
  RegisterObject(ObjectText);
  WriteObject(ObjectText);
}

void qoxPDF::PDFEndDoc() {
  if (!DocumentOpen()) throw std::logic_error("PDFEndDoc needs a document begun with PDFBeginDoc and not yet ended.");
  // The watermark is drawn before ClosePageStream, while the last page is still open.
  DrawWatermark();
  // From the first write on, a failure leaves a file that no second call could complete.
  DocumentClosing = true;
  ClosePageStream();
  WriteFontObjects();
  WritePages();
  // The resources take the number right after the page tree, and the images the numbers after
  // that; the numbering in WritePages and WriteResources counts on this order.
  WriteResources();
  for (std::int32_t n = 1; n <= ImageCount; ++n) WriteImageObject(n);
  for (std::int16_t k = 1; k <= PageNumber; ++k) WritePage(k);
  // Outlines must come before the catalog, because WriteOutlines leaves the outline root's number
  // in BookmarkCount.
  WriteOutlines();
  WriteCatalog();
  // The xref comes last: it needs CatalogObject and every offset registered before it.
  WriteXref();
  WriteObject("%%EOF");
  OutputStream->Close();
  OutputStream.reset();

  if (ShowConfirmation)
    platform::ShowMessage("PDF file generated.", platform::MessageIcon::None, std::string("Generated PDF file - ") + qox::kVersion);
  if (ViewAfterEnd) ViewDocument();
}

void qoxPDF::WritePages() {
  std::int16_t pages = NextObjectNumber();
  PagesObject = pages;
  ObjectText.clear();
  AppendLine(ObjectText, "%DEBUT_OBJ/%");
  AppendLine(ObjectText, Number(pages) + " 0 obj");
  AppendLine(ObjectText, "<< /Type /Pages");
  AppendLine(ObjectText, "/Kids [");
  for (std::int32_t i = 1; i <= PageNumber; ++i) {
    // The kids are counted past the resources and images. For example, with pages = 7 and 2
    // images, resources is 8, the images are 9 and 10, and page 1 is 2 + 7 + 1 + 1 = 11.
    AppendLine(ObjectText, Number(static_cast<long long>(ImageCount) + pages + i + 1) + " 0 R");
    auto slot = static_cast<std::size_t>(PageTreeIndex);
    GrowTo(ContentObjects, slot);
    GrowTo(MediaWidths, slot);
    GrowTo(MediaHeights, slot);
    GrowTo(PageHasLinks, static_cast<std::size_t>(PageNumber));
    GrowTo(PageLinkCounts, static_cast<std::size_t>(PageNumber));
    // A page opened without PDFEndPage before it has no size entry of its own: it keeps
    // the last size set.
    std::size_t size_slot = std::min(slot, PageWidths.size() - 1);
    MediaHeights[slot] = PageHeights[size_slot];
    MediaWidths[slot] = PageWidths[size_slot];
    // The content stream of page i is referred to as object 2i.
    ContentObjects[slot] = static_cast<std::int16_t>(2 * i);
    qox::Increment16(PageTreeIndex, "the page count");
  }
  AppendLine(ObjectText, "]");
  AppendLine(ObjectText, "/Count " + Number(PageNumber));
  AppendLine(ObjectText, ">>");
  AppendLine(ObjectText, "endobj");
  RegisterObject(ObjectText);
  WriteObject(ObjectText);
}

void qoxPDF::WriteResources() {
  std::int16_t resources = NextObjectNumber();
  ResourcesObject = resources;
  ObjectText.clear();
  AppendLine(ObjectText, Number(resources) + " 0 obj");
  AppendLine(ObjectText, "<< /ProcSet [ /PDF /Text /ImageC]");
  AppendLine(ObjectText, "/XObject << ");
  for (std::int32_t i = 1; i <= ImageCount; ++i)
    AppendLine(ObjectText, "/ImgJPEG" + Number(i) + " " + Number(static_cast<long long>(resources) + i) + " 0 R");
  AppendLine(ObjectText, ">>");
  AppendLine(ObjectText, "/Font << ");
  for (std::int32_t i = 1; i <= FontCount; ++i)
    AppendLine(ObjectText, "/F" + Number(i) + " " + Number(FontObjectNumbers[static_cast<std::size_t>(i)]) + " 0 R ");
  AppendLine(ObjectText, ">>");
  AppendLine(ObjectText, ">>");
  AppendLine(ObjectText, "endobj");
  RegisterObject(ObjectText);
  WriteObject(ObjectText);
}

void qoxPDF::WritePage(std::int16_t k) {
  std::int16_t page = NextObjectNumber();
  GrowTo(PageObjects, static_cast<std::size_t>(k));
  PageObjects[static_cast<std::size_t>(k)] = page;
  // PageObjectCount advances once per call, so each page object reads the size and content entries
  // that WritePages filled in the same order.
  auto slot = static_cast<std::size_t>(PageObjectCount) + 1;
  ObjectText.clear();
  AppendLine(ObjectText, Number(page) + " 0 obj");
  AppendLine(ObjectText, "<< /Type /Page");
  AppendLine(ObjectText, "/Parent " + Number(PagesObject) + " 0 R");
  AppendLine(ObjectText, "/MediaBox [ 0 0 " + qox::FormatFileNumber(MediaWidths[slot]) + " " +
                             qox::FormatFileNumber(MediaHeights[slot]) + "]");
  AppendLine(ObjectText, "/Resources " + Number(ResourcesObject) + " 0 R");
  // An annotation line is written only for pages marked as having links.
  if (static_cast<std::size_t>(k) < PageHasLinks.size() && PageHasLinks[static_cast<std::size_t>(k)])
    AppendLine(ObjectText, AnnotationLine(k));
  AppendLine(ObjectText, "/Contents " + Number(ContentObjects[slot]) + " 0 R");
  AppendLine(ObjectText, ">>");
  AppendLine(ObjectText, "endobj");
  AppendLine(ObjectText, "%FIN_OBJ/%");
  RegisterObject(ObjectText);
  WriteObject(ObjectText);
  ++PageObjectCount;
}

void qoxPDF::WriteCatalog() {
  std::int16_t catalog = NextObjectNumber();
  CatalogObject = catalog;
  // PageObjects[1] is filled by WritePage, so the catalog must be written after the pages.
  std::string first_page = Number(PageObjects[1]);
  ObjectText.clear();
  AppendLine(ObjectText, Number(catalog) + " 0 obj");
  AppendLine(ObjectText, "<<");
  AppendLine(ObjectText, "/Type /Catalog");
  AppendLine(ObjectText, "/Pages " + Number(PagesObject) + " 0 R");

  // An unset zoom, or 0, fits the page; 1 fits the width; 2 opens at factor 1; any other value is
  // a percentage, so 150 becomes the factor 1.5 written with two decimals.
  std::int32_t zoom = ZoomMode.value_or(0);
  if (zoom == 0)
    AppendLine(ObjectText, "/OpenAction [" + first_page + " 0 R /Fit]");
  else if (zoom == 1)
    AppendLine(ObjectText, "/OpenAction [" + first_page + " 0 R /FitH null]");
  else if (zoom == 2)
    AppendLine(ObjectText, "/OpenAction [" + first_page + " 0 R /XYZ null null 1]");
  else
    AppendLine(ObjectText, "/OpenAction [" + first_page + " 0 R /XYZ null null " + qox::FormatDecimal(zoom / 100.0, 2) + "]");

  // An unset layout, or 0, and any value other than 1, 2 or 3 give SinglePage; 3 writes no layout
  // entry.
  switch (LayoutMode.value_or(0)) {
    case 1: AppendLine(ObjectText, "/PageLayout /OneColumn"); break;
    case 2: AppendLine(ObjectText, "/PageLayout /TwoColumnLeft"); break;
    case 3: break;
    default: AppendLine(ObjectText, "/PageLayout /SinglePage"); break;
  }
  if (UseThumbs) AppendLine(ObjectText, "/PageMode /UseThumbs");
  // BookmarkCount now holds the outline root's object number, which WriteOutlines set.
  if (UseOutlines) {
    // Without bookmarks there is no outline root to point at; the reader still opens the
    // (empty) outline panel.
    if (!Bookmarks.empty()) AppendLine(ObjectText, "/Outlines " + Number(BookmarkCount) + " 0 R");
    AppendLine(ObjectText, "/PageMode /UseOutlines");
  }
  if (HasViewerPreferences) {
    // Each decimal digit of the value selects one entry, whatever its position, so 26 gives
    // HideMenubar and DisplayDocTitle; the entries are written in table order.
    std::string digits = Number(ViewerPreferences.value_or(0));
    AppendLine(ObjectText, "/ViewerPreferences<<");
    static constexpr std::pair<char, const char*> kEntries[] = {
        {'2', "/HideMenubar true"},     {'1', "/HideToolbar true"},  {'3', "/HideWindowUI true"},
        {'6', "/DisplayDocTitle true"}, {'5', "/CenterWindow true"}, {'4', "/FitWindow true"}};
    for (const auto& [digit, entry] : kEntries)
      if (digits.find(digit) != std::string::npos) AppendLine(ObjectText, entry);
    AppendLine(ObjectText, ">>");
  }
  AppendLine(ObjectText, ">>");
  AppendLine(ObjectText, "endobj");
  RegisterObject(ObjectText);
  WriteObject(ObjectText);
}

void qoxPDF::WriteXref() {
  // The next unused number is also the count of entries, object 0 included.
  std::int16_t entries = NextObjectNumber();
  ObjectText.clear();
  ObjectText.reserve(static_cast<std::size_t>(entries) * 20 + 128);
  AppendLine(ObjectText, "xref");
  AppendLine(ObjectText, "0 " + Number(entries));
  AppendLine(ObjectText, "0000000000 65535 f");
  // Each object from 1 up gets the offset RegisterObject stored, padded by PadOffset.
  for (std::int32_t n = 1; n < entries; ++n)
    AppendLine(ObjectText, qox::PadOffset(Number(ObjectOffsets[static_cast<std::size_t>(n)])) + " 00000 n");
  AppendLine(ObjectText, "trailer");
  AppendLine(ObjectText, "<< /Size " + Number(entries));
  AppendLine(ObjectText, "/Root " + Number(CatalogObject) + " 0 R");
  // The trailer expects the information dictionary to be object 1, so WriteInfo must be the first
  // to take a number.
  AppendLine(ObjectText, "/Info 1 0 R");
  AppendLine(ObjectText, ">>");
  AppendLine(ObjectText, "startxref");
  // This text is not registered, so FileOffset has not counted it and marks where the table
  // begins.
  AppendLine(ObjectText, Number(FileOffset));
  WriteObject(ObjectText);
}

// Searches depth-first: first the files of each direct subfolder, then each subfolder in turn,
// stopping at the first match.
void qoxPDF::FindReader(const std::string& folder) {
  std::vector<platform::FolderItem> subfolders;
  try {
    subfolders = platform::ListSubFolders(folder);
  } catch (const platform::FileError&) {
    return;  // a folder that cannot be listed holds nothing we can start
  }
  for (const auto& sub : subfolders) {
    // Folders whose Attributes equal 22 have their files skipped here, but they are still searched
    // by the recursive pass below.
    if (sub.Attributes != 22) {
      std::vector<platform::FolderItem> files;
      try {
        files = platform::ListFiles(sub.Path);
      } catch (const platform::FileError&) {
      }
      for (const auto& file : files) {
        if (file.Path.find(kReaderProgram) != std::string::npos) {
          ReaderPath = file.Path;
          ReaderFound = true;
          break;
        }
      }
    }
    if (ReaderFound) break;
  }
  for (const auto& sub : subfolders) {
    if (ReaderFound) return;
    FindReader(sub.Path);
  }
}

// The desktop opens the file in the user's chosen PDF viewer; with no opener installed
// nothing is started and nothing is said.
void qoxPDF::ViewDocument() {
  // This also overwrites ReaderPath and ReaderFound, whatever FindReader had set.
  ReaderPath = platform::FindProgramOnPath(platform::kDesktopOpener);
  ReaderFound = !ReaderPath.empty();
  if (ReaderFound) platform::StartProgram({ReaderPath, FileName}, platform::WindowStyle::MaximizedFocus);
}
