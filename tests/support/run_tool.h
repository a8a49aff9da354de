// Running a command-line tool from a test (pdftotext, pdfinfo, ...) and
// collecting what it prints.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace lw::testing {

// Standard output of `command`, run by the shell; quote arguments with Quote.
inline std::string RunTool(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  pclose(pipe);
  return output;
}

// `text` as one shell word.
inline std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// True when qpdf finds no fault in the structure and streams of `pdf`
// (warnings count as faults).
inline bool PassesQpdfCheck(const std::string& pdf) {
  return std::system(("qpdf --check " + Quote(pdf) + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace lw::testing
