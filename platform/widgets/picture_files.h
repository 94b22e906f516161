#pragma once

#include <QIcon>
#include <QPixmap>
#include <string>

namespace platform {

// The path of an existing file that matches `path` when letter case is ignored in every
// part below the first folder that exists as spelt ("…/images/x.JPEG" finds
// "…/Images/x.jpeg"). An exact match wins. Empty when nothing matches.
std::string FindFileIgnoringCase(const std::string& path);

// A picture file (JPEG, GIF, ICO, PNG…) found without regard to letter case. Null when the
// file is missing or cannot be read.
QPixmap LoadPicture(const std::string& path);
QIcon LoadIcon(const std::string& path);

}  // namespace platform
