#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "platform/registry.h"

namespace workbench {

// frmAbout: the product's logo, title and version, a word from its maker, OK and System Info.
// Modeless; OK, Enter or Escape close and unload it.
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent = nullptr);

 private:
  void CreateControls();
};

// Reads one registry value as text: a text value unchanged (without a terminating zero
// character), a 32-bit number as its decimal text, any other type as an empty text.
// Nothing when the key cannot be opened or the value cannot be read.
std::optional<std::string> GetKeyValue(platform::RegistryRoot root, const std::string& key_path,
                                       const std::string& value_name);

// Starts the system-information program, or says that it is unavailable.
void StartSysInfo();

}  // namespace workbench
