#include "platform/widgets/picture_files.h"

#include <QImageReader>
#include <QString>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// The entry of `folder` named `name` without regard to letter case; an exact match wins.
fs::path FindEntry(const fs::path& folder, const std::string& name) {
  std::error_code error;
  if (fs::exists(folder / name, error)) return folder / name;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (SameIgnoringCase(it->path().filename().string(), name)) return it->path();
  }
  return {};
}

}  // namespace

std::string FindFileIgnoringCase(const std::string& path) {
  if (path.empty()) return {};
  std::error_code error;
  fs::path wanted(path);
  if (fs::is_regular_file(wanted, error)) return path;

  // Walk up to the deepest folder that exists as spelt, then down again ignoring case.
  std::vector<std::string> missing;
  fs::path base = wanted;
  while (!base.empty() && !fs::is_directory(base, error)) {
    if (!base.has_filename()) return {};
    missing.push_back(base.filename().string());
    if (base.parent_path() == base) return {};
    base = base.parent_path();
  }
  if (base.empty()) base = fs::current_path(error);
  for (auto part = missing.rbegin(); part != missing.rend(); ++part) {
    base = FindEntry(base, *part);
    if (base.empty()) return {};
  }
  return fs::is_regular_file(base, error) ? base.string() : std::string();
}

QPixmap LoadPicture(const std::string& path) {
  const std::string found = FindFileIgnoringCase(path);
  if (found.empty()) return {};
  QImageReader reader(QString::fromStdString(found));
  reader.setDecideFormatFromContent(true);  // a photograph saved under another extension still loads
  return QPixmap::fromImageReader(&reader);
}

QIcon LoadIcon(const std::string& path) {
  const std::string found = FindFileIgnoringCase(path);
  if (found.empty()) return {};
  QIcon icon(QString::fromStdString(found));
  return icon.availableSizes().isEmpty() ? QIcon() : icon;
}

}  // namespace platform
