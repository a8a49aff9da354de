// Standard input as a file the print run can open and read twice (reverse
// order lays a listing out before printing it): read once, to its end, into
// an unnamed temporary file that goes when the program ends.
#pragma once

#include <optional>
#include <string>

namespace lw::cli {

class StdinSpool {
 public:
  StdinSpool() = default;
  ~StdinSpool();
  StdinSpool(const StdinSpool&) = delete;
  StdinSpool& operator=(const StdinSpool&) = delete;

  // Copies standard input; gives a path that opens the copy, or nothing
  // with `error` saying why.
  std::optional<std::string> Spool(std::string& error);

 private:
  int fd_ = -1;
};

}  // namespace lw::cli
