#include "pdf/writer.h"
#include "pdf/routines.h"

// Placeholder until this part of the writer is written.
void qoxPDF::PDFLink(double&, double&, const std::string&, const std::string&) {}
void qoxPDF::AttachLink(const std::string&, const std::string&, double, double) {}
void qoxPDF::AddLinkRecord(double, double, std::int16_t, std::int16_t, const std::string&, const std::string&) {}
std::string qoxPDF::AnnotationLine(std::int16_t) const { return {}; }
