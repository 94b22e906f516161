#include "pdf/writer.h"
#include "pdf/routines.h"

// Placeholder until this part of the writer is written.
