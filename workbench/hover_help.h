#pragma once

#include <QString>
#include <optional>
#include <string_view>

namespace workbench {

// The help line's text for the control of that design name (the window itself is "Form1").
// No value for the controls that leave the help line as it is.
std::optional<QString> HoverHelpText(std::string_view control_name);

}  // namespace workbench
