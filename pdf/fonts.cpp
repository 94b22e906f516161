/*
 * Chooses the current standard font from a family code and style digits, and measures text with
 * widths from AFM metric files. It also writes one Type1 font object per loaded metric name.
 * PDFLoadAfm fills FontNames from a folder, and FontNumber and WriteFontObjects both read that
 * list, so a font's number is its 1-based place in it. MetricWidths keeps one width table per
 * metric file path and remembers the last font asked for, so repeated measuring in one font skips
 * the lookup.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "pdf/afm_metrics.h"
#include "pdf/routines.h"
#include "pdf/writer.h"
#include "platform/file_system.h"

namespace {

// Indexed by the font code 0 to 4 that PDFSetFont accepts.
constexpr const char* kFamilies[] = {"Helvetica", "Courier", "Times", "Symbol", "ZapfDingbats"};

// Times uses Roman and Italic, while the other families use Oblique. For example, Courier bold and
// italic gives "Courier-BoldOblique", and Times plain gives "Times-Roman".
std::string BaseFontName(const std::string& family, bool bold, bool italic) {
  if (family == "Times") {
    if (bold && italic) return "Times-BoldItalic";
    if (bold) return "Times-Bold";
    if (italic) return "Times-Italic";
    return "Times-Roman";
  }
  if (bold && italic) return family + "-BoldOblique";
  if (bold) return family + "-Bold";
  if (italic) return family + "-Oblique";
  return family;
}

// A base font name as a PDF name: the name is the metric file's, and a file may be called
// anything, so every byte that cannot stand in a name (blanks, delimiters, "#", bytes
// outside the printable ASCII range) is written as "#" and two hexadecimal digits. The
// standard names pass unchanged.
std::string NameToken(const std::string& name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string token;
  token.reserve(name.size());
  for (unsigned char c : name) {
    // Plain bytes are printable ASCII other than space and the listed delimiters. Anything else
    // becomes "#" and its two hexadecimal digits, so "My Font" becomes "My#20Font".
    const bool plain =
        c > 0x20 && c < 0x7F && std::string_view("()<>[]{}/%#").find(static_cast<char>(c)) == std::string_view::npos;
    if (plain) {
      token += static_cast<char>(c);
    } else {
      token += '#';
      token += kHex[c >> 4];
      token += kHex[c & 0x0F];
    }
  }
  return token;
}

}  // namespace

void qoxPDF::PDFSetFont(std::int32_t str_Fontname, std::int16_t in_FontSize, std::int32_t str_Style) {
  // An out-of-range code is reported and falls back to Times-Roman with bold and italic cleared;
  // Underline is left as it was.
  if (str_Fontname < 0 || str_Fontname > 4) {
    qox::ShowWriterError("Font name set incorrectly : " + qox::Decimal(str_Fontname) + "." + qox::kLineBreak +
                             "Font set to Times New Roman.",
                         "Font name - ");
    Italic = Bold = false;
    CurrentFontName = "Times-Roman";
    FontSize = in_FontSize;
    return;
  }
  // Style is read as decimal digits: 1 sets italic, 2 bold and 3 underline, so 12 gives bold
  // italic. A style without 3 does not clear Underline.
  std::string style = qox::Decimal(str_Style);
  Italic = style.find('1') != std::string::npos;
  Bold = style.find('2') != std::string::npos;
  if (style.find('3') != std::string::npos) Underline = true;
  CurrentFontName = BaseFontName(kFamilies[str_Fontname], Bold, Italic);
  FontSize = in_FontSize;
}

void qoxPDF::PDFLoadAfm(const std::string& sPathAFM) {
  std::vector<std::string> taken;
  for (const auto& file : platform::ListFiles(sPathAFM)) {
    std::string lower = file.Path;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // Matches ".afm" anywhere in the lowercased path, and drops the last four characters of the
    // file name to get the font name, so "Courier.AFM" lists as "Courier".
    if (lower.find(".afm") == std::string::npos) continue;
    taken.push_back(file.Name.substr(0, file.Name.size() >= 4 ? file.Name.size() - 4 : 0));
  }
  // A folder with no metric files leaves the previous names, folder and cache in place.
  if (taken.empty()) return;
  FontNames = std::move(taken);
  MetricsFolder = sPathAFM;
  // Cached tables are keyed by full path and belong to the old folder, so they and the last-used
  // pointer are dropped.
  MetricCache.clear();
  LastMetrics = nullptr;
}

const std::array<std::int32_t, 256>& qoxPDF::MetricWidths(const std::string& font_name) {
  // Fast path for the same font as the previous call.
  if (LastMetrics && font_name == LastMetricFont) return *LastMetrics;
  std::string path = platform::BuildPath(MetricsFolder, font_name + ".afm");
  auto cached = MetricCache.find(path);
  if (cached != MetricCache.end()) {
    LastMetricFont = font_name;
    LastMetrics = &cached->second;
    return cached->second;
  }
  platform::TextFileReader reader(path);
  qox::AfmWidthReader widths;
  // Reads until the file ends or Feed returns false.
  while (!reader.AtEndOfStream() && widths.Feed(reader.ReadLine())) {
  }
  // A file with no character metrics throws instead of caching an empty table.
  if (!widths.HasMetrics())
    throw std::runtime_error("The font metric file '" + path + "' has no character metrics before its end.");
  LastMetricFont = font_name;
  LastMetrics = &MetricCache.emplace(path, widths.Finish()).first->second;
  return *LastMetrics;
}

double qoxPDF::PDFGetStringWidth(const std::string& str_Txt, const std::string& str_FName, std::int16_t in_FSize) {
  const auto& widths = MetricWidths(str_FName.empty() ? CurrentFontName : str_FName);
  std::int64_t sum = 0;
  for (unsigned char c : str_Txt) sum += widths[c];
  // AFM widths are in thousandths of the font size, so a size of 12 and widths summing to 5000
  // give 60. An empty text gives 0, and an empty font name measures in the current font.
  return static_cast<double>(static_cast<std::int64_t>(in_FSize) * sum) / 1000.0;
}

double qoxPDF::PDFTextHeight() const { return FontSize * ScaleFactor; }

std::int16_t qoxPDF::FontNumber() const {
  // Returns 1 when no font is set, and 0 for a name that is not among the loaded metric names.
  if (CurrentFontName.empty()) return 1;
  auto found = std::find(FontNames.begin(), FontNames.end(), CurrentFontName);
  return found == FontNames.end() ? 0 : static_cast<std::int16_t>(found - FontNames.begin() + 1);
}

void qoxPDF::WriteFontObjects() {
  for (const auto& name : FontNames) WriteFontObject("Type1", name, "WinAnsiEncoding");
}

void qoxPDF::WriteFontObject(const std::string& subtype, const std::string& base_name, const std::string& encoding) {
  // FontCount gives the /F resource name and FontObjectIndex gives the slot in FontObjectNumbers.
  // Both advance on every call, so the first font written is /F1.
  qox::Increment16(FontCount, "the number of fonts");
  std::int16_t number = NextObjectNumber();
  auto slot = static_cast<std::size_t>(FontObjectIndex);
  if (FontObjectNumbers.size() <= slot) FontObjectNumbers.resize(slot + 1);
  FontObjectNumbers[slot] = number;
  qox::Increment16(FontObjectIndex, "the number of fonts");
  ObjectText.clear();
  AppendLine(ObjectText, qox::Decimal(number) + " 0 obj");
  AppendLine(ObjectText, "<< /Type /Font");
  AppendLine(ObjectText, "/Subtype /" + subtype);
  AppendLine(ObjectText, "/Name /F" + qox::Decimal(FontCount));
  AppendLine(ObjectText, "/BaseFont /" + NameToken(base_name));
  AppendLine(ObjectText, "/Encoding /" + encoding);
  AppendLine(ObjectText, ">>");
  AppendLine(ObjectText, "endobj");
  RegisterObject(ObjectText);
  WriteObject(ObjectText);
}
