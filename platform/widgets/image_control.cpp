/*
 * Shows a picture file in a label sized to the picture and remembers the path as it was found on
 * disk.
 */
#include "platform/widgets/image_control.h"

#include <QPixmap>

#include "platform/widgets/picture_files.h"

namespace platform {

ImageControl::ImageControl(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

bool ImageControl::LoadPicture(const std::string& path) {
  const QPixmap picture = platform::LoadPicture(path);
  if (picture.isNull()) {
    clear();
    picture_path_.clear();
    return false;
  }
  setPixmap(picture);
  resize(picture.deviceIndependentSize().toSize());
  // Stores the spelling found on disk, not the one asked for.
  picture_path_ = FindFileIgnoringCase(path);
  return true;
}

}  // namespace platform
