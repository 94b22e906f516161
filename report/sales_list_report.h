#pragma once

#include <stdexcept>
#include <string>

#include "report/sales_list_source.h"

namespace report {

// A sales list that could not be written, with a message for the breeder (UTF-8) that
// says what is wrong and what to do.
class ReportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The produce command: writes T-List.pdf into the application folder from what the window
// holds and opens it in the desktop's PDF viewer. Returns the path written. Throws
// ReportError when the list could not be written; a half-written file is removed.
std::string ProduceSalesList(SalesListSource& window, const std::string& application_folder);

}  // namespace report
