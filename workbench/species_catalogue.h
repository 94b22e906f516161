#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace workbench {

// The built-in catalogue of 136 tarantula species, genus by genus in the order the species
// list is filled; the list box sorts them for the user.
const std::vector<std::string>& SpeciesCatalogue();

// The file name of a species' own picture in the Images folder, if it has one. The lookup
// is an exact, case-sensitive match of the whole name.
std::optional<std::string> OwnPictureFile(std::string_view species);

// Shown for a species without a picture of its own, and the window's start picture.
inline constexpr const char* kDefaultPictureFile = "Velkaro.gif";
inline constexpr const char* kStartPictureFile = "Velkaro.JPEG";
inline constexpr const char* kIconFile = "Spider.ico";
inline constexpr const char* kPictureFolder = "images";

// The picture path of a species below the application folder, beginning with a separator:
// its own picture, or the default picture.
std::string SpeciesPicturePath(std::string_view species);

}  // namespace workbench
