// The command line of listwright-print: what to print, where, and how.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/device/job_options.h"

namespace lw::cli {

enum class PrinterChoice {
  kSaved,  // the current printer of mox.ini, else the system default
  kNamed,  // -P NAME: a device name of the system profile
  kPdf,    // --pdf[=DIR]: the built-in PDF printer
  kText,   // --text: the TEXT driver to standard output
};

struct RangeTexts {
  std::string start;
  std::string end;
};

struct CliOptions {
  PrinterChoice printer = PrinterChoice::kSaved;
  std::string printer_name;            // with kNamed
  std::optional<std::string> pdf_dir;  // with kPdf, when given
  std::optional<std::string> output;   // -o FILE: one PDF into FILE ("-": standard output)
  std::optional<std::string> title;    // --title: the header name and document title
  bool quiet = false;                  // -q: no line saying where each document went
  bool list_printers = false;
  bool list_fonts = false;
  bool help = false;
  bool version = false;
  bool bash_completion = false;  // print the bash completion script and exit

  std::optional<std::string> font_face;
  std::optional<std::string> size_points;  // checked when the font is chosen

  // Listing options; any of them makes the listing an override of each
  // file's type attributes.
  std::optional<bool> hex_dump;  // --hex / --text-listing
  std::optional<RangeTexts> lines;
  std::optional<RangeTexts> addresses;
  std::optional<bool> line_numbers;
  std::optional<bool> line_wrap;
  std::optional<bool> page_headers;
  std::optional<bool> highlight;
  std::optional<std::string> tab_size;

  std::optional<std::string> margins;  // any of "lrtb", or "none"
  std::optional<bool> reverse;
  std::optional<bool> utf8;  // --utf8 / --no-utf8: text files read as UTF-8
  bool no_form_feed = false;

  // -n, --landscape/--portrait, --paper, --sides, --pages, -U; the paper
  // is checked against the printer once it is chosen.
  device::JobOptions job;

  std::vector<std::string> files;

  bool HasListingOptions() const {
    return hex_dump || lines || addresses || line_numbers || line_wrap || page_headers ||
           highlight || tab_size;
  }
};

// The FILE argument that stands for standard input, and its header name.
inline constexpr const char* kStdinArgument = "-";
inline constexpr const char* kStdinName = "(stdin)";

// Parses argv. Gives 1 and fills `options`, or 0 with `error` holding a
// one-line reason for a usage error.
int ParseCommandLine(int argc, char** argv, CliOptions& options, std::string& error);

// The --help text.
std::string UsageText();

// A bash completion script for listwright-print, made from the option
// table: every option, and the values of those that take a known set.
std::string BashCompletionScript();

}  // namespace lw::cli
