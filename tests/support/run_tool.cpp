/*
 * Runs command-line tools in a child process and returns their exit code, with standard output and
 * standard error merged through one pipe. RunTool does the fork and exec. The other functions call
 * it with fixed arguments for qpdf, pdftotext, pdfinfo, pdftoppm and mutool, and turn its result
 * into a problem text or a value.
 */
#include "tests/support/run_tool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <sstream>

namespace testing_support {

ToolResult RunTool(const std::vector<std::string>& arguments) {
  ToolResult result;
  int fds[2];
  // With no arguments, or when the pipe cannot be made, the default result is returned: exit code
  // -1 and no output.
  if (arguments.empty() || ::pipe(fds) != 0) return result;
  // Tools are taken from the system folders, so tests that change PATH still find them.
  std::string program = arguments[0];
  // A bare name is looked up in the three folders in order. If none holds an executable, program
  // stays the bare name, and execv, which does not search PATH, then fails.
  if (program.find('/') == std::string::npos)
    for (const char* folder : {"/usr/local/bin/", "/usr/bin/", "/bin/"})
      if (::access((folder + arguments[0]).c_str(), X_OK) == 0) {
        program = folder + arguments[0];
        break;
      }
  std::vector<char*> argv;
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = ::fork();
  // In the child both output streams go to the pipe. After a failed execv the child leaves with
  // 127 through _exit, so the stdio buffers and exit handlers it copied from the test process are
  // not run.
  if (pid == 0) {
    ::dup2(fds[1], 1);
    ::dup2(fds[1], 2);
    ::close(fds[0]);
    ::close(fds[1]);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(fds[1]);
  char buffer[4096];
  ssize_t got;
  // The parent has closed its write end, so read returns 0 once every holder of the write end has
  // closed it; an interrupted read is retried.
  while ((got = ::read(fds[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
    if (got > 0) result.output.append(buffer, static_cast<std::size_t>(got));
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended by a signal gives -1.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string QpdfProblems(const std::string& pdf_path) {
  ToolResult r = RunTool({"qpdf", "--check", pdf_path});
  return r.exit_code == 0 ? std::string{} : "qpdf exit " + std::to_string(r.exit_code) + ":\n" + r.output;
}

std::string PdfToText(const std::string& pdf_path, bool layout) {
  std::vector<std::string> args = {"pdftotext"};
  if (layout) args.push_back("-layout");
  args.push_back(pdf_path);
  args.push_back("-");
  return RunTool(args).output;
}

std::string PdfInfoField(const std::string& pdf_path, const std::string& field) {
  std::istringstream lines(RunTool({"pdfinfo", pdf_path}).output);
  std::string line;
  while (std::getline(lines, line)) {
    // rfind from position 0 tests for a prefix, and the colon makes the match exact: "Pages"
    // matches a "Pages:" line but not "Page size:".
    if (line.rfind(field + ":", 0) == 0) {
      std::string value = line.substr(field.size() + 1);
      auto first = value.find_first_not_of(' ');
      return first == std::string::npos ? std::string{} : value.substr(first);
    }
  }
  return {};
}

std::string RenderProblems(const std::string& pdf_path) {
  namespace fs = std::filesystem;
  // The folder name carries the process id, so test processes running side by side do not share
  // it.
  fs::path out = fs::temp_directory_path() / ("render-" + std::to_string(::getpid()));
  fs::create_directories(out);
  std::string problems;
  ToolResult ppm = RunTool({"pdftoppm", "-r", "20", "-png", pdf_path, (out / "p").string()});
  // Any output from pdftoppm counts as a problem, even with exit code 0.
  if (ppm.exit_code != 0 || !ppm.output.empty()) problems += "pdftoppm: " + ppm.output + "\n";
  ToolResult mu = RunTool({"mutool", "draw", "-q", "-r", "20", "-o", (out / "m%d.png").string(), pdf_path});
  // Debian's mutool is built without colour management and says so for every file.
  std::string said;
  std::istringstream lines(mu.output);
  for (std::string line; std::getline(lines, line);)
    if (line.find("ICC support is not available") == std::string::npos) said += line + "\n";
  if (mu.exit_code != 0 || !said.empty()) problems += "mutool: " + said;
  fs::remove_all(out);
  return problems;
}

}  // namespace testing_support
