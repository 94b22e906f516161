#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct ToolResult {
  int exit_code = -1;
  std::string output;  // standard output and standard error together
};

// Runs a program from an argument list and waits for it.
ToolResult RunTool(const std::vector<std::string>& arguments);

// qpdf --check: empty when the file passes, else what qpdf said.
std::string QpdfProblems(const std::string& pdf_path);

// pdftotext (with -layout when asked) to standard output.
std::string PdfToText(const std::string& pdf_path, bool layout = false);

// The value of one pdfinfo field ("Title", "Pages"...), trimmed.
std::string PdfInfoField(const std::string& pdf_path, const std::string& field);

// Renders every page with pdftoppm and mutool draw; empty when both render without a
// warning, else what they said.
std::string RenderProblems(const std::string& pdf_path);

}  // namespace testing_support
