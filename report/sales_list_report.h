#pragma once

#include <string>

#include "report/sales_list_source.h"

namespace report {

// The produce command: writes T-List.pdf into the application folder from what the window
// holds and opens it in the desktop's PDF viewer. Throws with a message for the user when
// the list could not be written.
void ProduceSalesList(SalesListSource& window, const std::string& application_folder);

}  // namespace report
