#pragma once

#include <QLabel>
#include <string>

namespace platform {

// Shows a picture file at the picture's own size, its top left corner staying where the
// control was placed; the control takes the picture's size. A file that is missing or
// unreadable leaves the control empty.
class ImageControl : public QLabel {
  Q_OBJECT

 public:
  explicit ImageControl(QWidget* parent = nullptr);

  bool LoadPicture(const std::string& path);  // letter case of the path is ignored
  const std::string& PicturePath() const { return picture_path_; }  // the file shown; empty if none

 private:
  std::string picture_path_;
};

}  // namespace platform
