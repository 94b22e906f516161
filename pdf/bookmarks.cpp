#include "pdf/writer.h"
#include "pdf/routines.h"

// Placeholder until this part of the writer is written.
void qoxPDF::PDFSetBookmark(const std::string&, std::int16_t, double&) {}
void qoxPDF::WriteOutlines() {}
