/*
 * Writes the sales list PDF from what the window holds: a contact block, a red column heading and
 * one line per final entry, paged by a running y. A last page holds the terms, the contact details
 * and the linked logo. Window texts pass through ForWriter before they are drawn. ProduceSalesList
 * checks the font metric files first, then runs WriteList, removing a partial output file and
 * rethrowing as ReportError on any std::exception.
 */
#include "report/sales_list_report.h"

#include <filesystem>
#include <system_error>

#include "pdf/writer.h"
#include "platform/file_system.h"
#include "platform/settings.h"
#include "platform/text_encoding.h"

namespace report {
namespace {

constexpr std::int32_t kBlack = 0;
constexpr std::int32_t kRed = 255;
constexpr std::int32_t kBlue = 16711680;
constexpr double kEntryX = 40;
constexpr double kFirstEntryY = 90;
constexpr double kEntryStep = 15;
constexpr double kPageBottom = 800;
constexpr double kContinuationY = 70;

// The fonts the list is written in; without their metrics no line can be measured.
constexpr const char* kRequiredFonts[] = {"Helvetica", "Helvetica-Bold"};

// The writer takes Windows-1252, so any character it lacks becomes '?'.
std::string ForWriter(const std::string& utf8) { return platform::Utf8ToWindows1252(utf8); }

void CheckFontsFolder(const std::string& fonts_folder) {
  for (const char* font : kRequiredFonts) {
    // Helvetica.afm and Helvetica-Bold.afm in the fonts folder must both be regular files, and the
    // first one missing throws.
    std::string path = platform::BuildPath(fonts_folder, std::string(font) + ".afm");
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
      throw ReportError("The sales list cannot be written because the font file \"" + path +
                        "\" is missing.\n\nReinstall Velkaro so that its Fonts folder, with the standard font "
                        "metric (.afm) files, sits beside the program.");
  }
}

std::string DeadOnArrivalLine(const SalesListSource& window) {
  // The options are checked in this order, so when several are true the refund line wins, and when
  // none is true the empty line is not drawn.
  if (window.RefundSelected()) return "The DOA -dead on arrival- policy is: REFUND";
  if (window.ShipNewSelected()) return "In case of DOA -dead on arrival-, a new tarantula can be sent to you if available.";
  if (window.NotApplicableSelected())
    return "You take FULL responsibility uppon DOA. NO Refunds, NO 'GetOneFree' available.";
  return {};
}

void WriteList(qoxPDF& pdf, SalesListSource& window, const std::string& application_folder) {
  const std::string fonts = platform::BuildPath(application_folder, "Fonts");
  const std::string name = ForWriter(window.NameCompany());
  const std::string date = ForWriter(window.ListDateCaption());
  const std::string website = ForWriter(window.Website());
  const std::string email = ForWriter(window.Email());
  const std::string currency = ForWriter(window.Currency());

  pdf.PDFTitle(name + "'s Tarantulas list for sale");
  pdf.PDFAuthor(name);
  pdf.PDFSubject("Tarantulas available for sale");
  pdf.PDFCreator("Velkaro");
  pdf.PDFFileName(platform::BuildPath(application_folder, "T-List.pdf"));
  pdf.PDFLoadAfm(fonts);
  pdf.PDFView(true);
  pdf.PDFBeginDoc();
  pdf.PDFSetFont(0, 10, 0);
  pdf.PDFSetTextColor(kBlack);
  pdf.PDFLoadAfm(fonts);
  pdf.PDFSetLayoutMode(3);
  pdf.PDFFormatPage(std::int32_t{0});
  pdf.PDFOrientation(1);
  pdf.PDFSetUnit(0);
  pdf.PDFSetAlignement(0);
  pdf.PDFView(true);

  // Contact block.
  pdf.PDFSetFont(0, 10, 2);
  // The contact block is drawn in blue at the top of the first page, with the date on the right at
  // x 450.
  pdf.PDFSetTextColor(kBlue);
  pdf.PDFTextOut(name, 40, 33);
  pdf.PDFTextOut(date, 450, 33);
  pdf.PDFTextOut(website, 40, 44);
  pdf.PDFTextOut(email, 40, 55);

  // Column heading.
  pdf.PDFSetFont(0, 10, 0);
  // The heading starts at x 120, to the right of the entries' x 40.
  pdf.PDFSetTextColor(kRed);
  pdf.PDFTextOut("Tarantula name | Sex | Age | Quantity |  Special |  CB/WC | Body size | Price", 120, 75);

  // Entries, 48 on the first page and 49 on each following one.
  pdf.PDFSetTextColor(kBlack);
  // After n entries y is 90 + 15n, which first reaches 800 at n = 48. On later pages 70 + 15n
  // reaches 800 at n = 49.
  double y = kFirstEntryY;
  const int entries = window.FinalEntryCount();
  for (int i = 0; i < entries; ++i) {
    window.SelectFinalEntry(0);
    pdf.PDFTextOut(ForWriter(window.FinalEntry(i)), kEntryX, y);
    y += kEntryStep;
    if (y >= kPageBottom) {
      pdf.PDFEndPage();
      pdf.PDFNewPage();
      y = kContinuationY;
    }
  }
  // The terms always go on a page of their own after the entries.
  pdf.PDFEndPage();
  pdf.PDFNewPage();

  // Terms of sale and the contact block again.
  pdf.PDFSetTextColor(kBlue);
  pdf.PDFTextOut("Note:", 80, 55);
  pdf.PDFSetTextColor(kBlack);
  pdf.PDFTextOut("Please read and keep in mind the following before ordering:", 80, 70);
  pdf.PDFTextOut("Shipping is available to " + ForWriter(window.Shipping()), 80, 85);
  pdf.PDFTextOut("The shipping cost for warm weather is " + ForWriter(window.ShippingCostHot()) + " " + currency, 80, 100);
  pdf.PDFTextOut("The shipping cost for cold weather is " + ForWriter(window.ShippingCostCold()) + " " + currency, 80, 115);
  pdf.PDFSetTextColor(kRed);
  if (std::string line = DeadOnArrivalLine(window); !line.empty()) pdf.PDFTextOut(line, 80, 140);
  pdf.PDFSetTextColor(kBlack);
  pdf.PDFTextOut("Thank you for viewing this list.", 80, 160);
  pdf.PDFTextOut("For more feel free to contact me using the info below:", 90, 175);
  pdf.PDFTextOut(name, 80, 200);
  pdf.PDFTextOut(date, 440, 200);
  pdf.PDFSetTextColor(kBlue);
  pdf.PDFTextOut(website, 80, 215);
  pdf.PDFTextOut(email, 80, 230);

  // The logo, linked to the update page. A missing logo is refused by the writer with its
  // own message and the list is written without it.
  pdf.PDFImage(platform::BuildPath(platform::BuildPath(application_folder, "Images"), "logo.jpeg"), 400, 770, 0, 0,
               platform::kUpdatePageUrl);
  pdf.PDFEndDoc();
}

}  // namespace

std::string ProduceSalesList(SalesListSource& window, const std::string& application_folder) {
  const std::string output = platform::BuildPath(application_folder, "T-List.pdf");
  // Checked before the output file is touched, so an earlier list stays as it was.
  CheckFontsFolder(platform::BuildPath(application_folder, "Fonts"));
  try {
    qoxPDF pdf;
    WriteList(pdf, window, application_folder);
  } catch (const std::exception& error) {
    std::error_code ignored;
    // Only a regular file is removed, so a folder of that name is left alone. Errors from the
    // check and the removal are ignored so that the report error below is what the caller sees.
    if (std::filesystem::is_regular_file(output, ignored))
      std::filesystem::remove(output, ignored);  // a half-written list is no list
    // The writer's own message is kept between the two parts of the advice.
    throw ReportError("The sales list could not be written.\n\n" + std::string(error.what()) +
                      "\n\nCheck that Velkaro's folder exists and that you may write to it, then try again. "
                      "Your entries are kept.");
  }
  // This is the same path WriteList gave the writer as its file name.
  return output;
}

}  // namespace report
