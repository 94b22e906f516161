#include "pdf/writer.h"
#include "pdf/routines.h"

// Placeholder until this part of the writer is written.
double qoxPDF::PDFImageWidth(const std::string&) { return 0; }
double qoxPDF::PDFImageHeight(const std::string&) { return 0; }
void qoxPDF::PDFImage(const std::string&, double, double, double&, double&, const std::string&) {}
void qoxPDF::WriteImageObject(std::int32_t) {}
