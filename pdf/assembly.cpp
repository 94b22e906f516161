#include "pdf/writer.h"
