#include "report/sales_list_report.h"

#include <stdexcept>

namespace report {

void ProduceSalesList(SalesListSource& /*window*/, const std::string& /*application_folder*/) {
  throw std::runtime_error("The sales list is not available yet.");
}

}  // namespace report
