/*
 * Wraps C stdio and std::filesystem into line-based text files, whole-file byte reads and sorted
 * folder listings. Every failure is turned into a FileError carrying the path and the errno value,
 * and its message is built by Describe. A TextFileWriter is only made by CreateTextFile, owns its
 * FILE and its 64 KiB buffer, and ends every line with CR LF.
 */
#include "platform/file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/app_folder.h"

namespace platform {
namespace {

// Each writer gets a buffer of this size and full buffering, so lines reach the disk in blocks of
// 65536 bytes.
constexpr std::size_t kWriteBufferSize = 1 << 16;

std::string Describe(const std::string& what, const std::string& path, int error_number) {
  std::string message = what + " '" + path + "'";
  if (error_number != 0) message += ": " + std::string(std::strerror(error_number));
  return message;
}

// The flag picks subfolders (true) or regular files (false); entries whose kind cannot be read are
// skipped rather than reported.
std::vector<FolderItem> List(const std::string& folder, bool directories) {
  namespace fs = std::filesystem;
  std::error_code error;
  // An empty folder is listed as ".", while BuildPath then gives each item its bare name as its
  // path.
  fs::directory_iterator it(folder.empty() ? "." : folder, error);
  if (error) throw FileError("Cannot list the folder", folder, error.value());
  std::vector<FolderItem> items;
  for (; it != fs::directory_iterator(); it.increment(error)) {
    if (error) throw FileError("Cannot list the folder", folder, error.value());
    std::error_code kind_error;
    // Linked folders are not followed: a link back up the tree would never end a search.
    if (directories && it->is_symlink(kind_error)) continue;
    bool is_directory = it->is_directory(kind_error);
    if (kind_error || is_directory != directories) continue;
    if (!directories && !it->is_regular_file(kind_error)) continue;
    FolderItem item;
    item.Name = it->path().filename().string();
    item.Path = BuildPath(folder, item.Name);
    // A hidden folder named ".cache" gets 16 | 2 = 18; a plain file "a.txt" gets 0.
    item.Attributes = (is_directory ? 16 : 0) | (!item.Name.empty() && item.Name[0] == '.' ? 2 : 0);
    items.push_back(std::move(item));
  }
  // A failing increment can also end the loop, so the error is checked once more after it.
  if (error) throw FileError("Cannot list the folder", folder, error.value());
  std::sort(items.begin(), items.end(),
            [](const FolderItem& a, const FolderItem& b) { return a.Name < b.Name; });
  return items;
}

}  // namespace

FileError::FileError(const std::string& what, std::string path, int error_number)
    : std::runtime_error(Describe(what, path, error_number)),
      path_(std::move(path)),
      error_number_(error_number) {}

// EPERM counts as well as EACCES, since either can come back for a refused open.
bool FileError::PermissionDenied() const { return error_number_ == EACCES || error_number_ == EPERM; }

// "docs/" and "a.pdf" give "docs/a.pdf", as "docs" and "a.pdf" do; no separator is removed from
// the name.
std::string BuildPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == kPathSeparator) return folder + name;
  return folder + kPathSeparator + name;
}

// setvbuf must come before any other use of the stream; the destructor body closes the file before
// buffer_ is freed.
TextFileWriter::TextFileWriter(std::FILE* file, std::string path)
    : file_(file), path_(std::move(path)), buffer_(new char[kWriteBufferSize]) {
  std::setvbuf(file_, buffer_.get(), _IOFBF, kWriteBufferSize);
}

TextFileWriter::~TextFileWriter() {
  if (file_) std::fclose(file_);
}

// errno is read before fclose can change it; the file is closed so that later writes report it as
// closed.
void TextFileWriter::Fail(const char* what) {
  int error_number = errno;
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  throw FileError(what, path_, error_number);
}

// An empty text writes only CR LF.
void TextFileWriter::WriteLine(std::string_view text) {
  if (!file_) throw FileError("The file is already closed:", path_, 0);
  if ((!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size()) ||
      std::fwrite("\r\n", 1, 2, file_) != 2)
    Fail("Cannot write to the file");
}

// file_ is cleared before fclose, so a failing close is reported once and the destructor does not
// close the file again.
void TextFileWriter::Close() {
  if (!file_) return;
  if (std::fflush(file_) != 0) Fail("Cannot finish writing the file");
  std::FILE* file = std::exchange(file_, nullptr);
  if (std::fclose(file) != 0) throw FileError("Cannot finish writing the file", path_, errno);
}

// "wb" empties an existing file, and binary mode keeps CR LF unchanged.
std::unique_ptr<TextFileWriter> CreateTextFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw FileError("Cannot create the file", path, errno);
  return std::unique_ptr<TextFileWriter>(new TextFileWriter(file, path));
}

TextFileReader::TextFileReader(const std::string& path) : file_(std::fopen(path.c_str(), "rb")), path_(path) {
  if (!file_) throw FileError("Cannot open the file", path, errno);
}

TextFileReader::~TextFileReader() {
  if (file_) std::fclose(file_);
}

// Peeks one byte and pushes it back, so the next ReadLine still sees it.
bool TextFileReader::AtEndOfStream() {
  int c = std::fgetc(file_);
  if (c == EOF) {
    if (std::ferror(file_)) throw FileError("Cannot read the file", path_, errno);
    return true;
  }
  std::ungetc(c, file_);
  return false;
}

// At the end of the file the result is empty, and a last line without LF is returned whole.
std::string TextFileReader::ReadLine() {
  std::string line;
  int c;
  while ((c = std::fgetc(file_)) != EOF && c != '\n') line += static_cast<char>(c);
  if (c == EOF && std::ferror(file_)) throw FileError("Cannot read the file", path_, errno);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::vector<unsigned char> ReadAllBytes(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) throw FileError("Cannot open the file", path, errno);
  std::vector<unsigned char> bytes;
  unsigned char chunk[1 << 16];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
  bool failed = std::ferror(file);
  int error_number = errno;
  std::fclose(file);
  if (failed) throw FileError("Cannot read the file", path, error_number);
  return bytes;
}

std::vector<FolderItem> ListFiles(const std::string& folder) { return List(folder, false); }
std::vector<FolderItem> ListSubFolders(const std::string& folder) { return List(folder, true); }

}  // namespace platform
