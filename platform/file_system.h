#pragma once

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A file-system failure: which file, and what failed.
class FileError : public std::runtime_error {
 public:
  FileError(const std::string& what, std::string path, int error_number);
  const std::string& path() const { return path_; }
  int error_number() const { return error_number_; }
  bool PermissionDenied() const;

 private:
  std::string path_;
  int error_number_;
};

// Joins a folder and a bare name with exactly one separator; an empty folder gives the name.
std::string BuildPath(const std::string& folder, const std::string& name);

// An 8-bit text file written line by line; every line ends with CR LF and nothing else is added.
class TextFileWriter {
 public:
  ~TextFileWriter();
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  void WriteLine(std::string_view text);
  void Close();  // flushes; throws FileError if the file could not be completed
  const std::string& path() const { return path_; }

 private:
  friend std::unique_ptr<TextFileWriter> CreateTextFile(const std::string& path);
  TextFileWriter(std::FILE* file, std::string path);
  void Fail(const char* what);

  std::FILE* file_;
  std::string path_;
  std::unique_ptr<char[]> buffer_;
};

// Creates (or empties) the file. Throws FileError; PermissionDenied() tells the case a
// viewer holding the file would cause on other systems.
std::unique_ptr<TextFileWriter> CreateTextFile(const std::string& path);

// Reads a text file line by line; a line is returned without its LF or CR LF end.
class TextFileReader {
 public:
  explicit TextFileReader(const std::string& path);  // throws FileError when it cannot be opened
  ~TextFileReader();
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;

  bool AtEndOfStream();
  std::string ReadLine();

 private:
  std::FILE* file_;
  std::string path_;
};

// Reads a whole file as bytes. Throws FileError.
std::vector<unsigned char> ReadAllBytes(const std::string& path);

// One entry of a folder listing. Attributes follow the bit set the writer tests:
// 2 hidden (a name starting with "."), 4 system (never on Linux), 16 directory.
struct FolderItem {
  std::string Path;
  std::string Name;
  int Attributes = 0;
};

// Files and subfolders directly in a folder, ordered by name so every run lists alike.
// Throws FileError when the folder cannot be listed.
std::vector<FolderItem> ListFiles(const std::string& folder);
std::vector<FolderItem> ListSubFolders(const std::string& folder);

}  // namespace platform
