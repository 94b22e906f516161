#include "pdf/writer.h"
#include "pdf/routines.h"

// Placeholder until this part of the writer is written.
void qoxPDF::PDFSetLineStyle(std::int32_t) {}
void qoxPDF::PDFSetLineWidth(double) {}
void qoxPDF::PDFSetDrawMode(std::int32_t) {}
