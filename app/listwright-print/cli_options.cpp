#include "cli_options.h"

#include <getopt.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

namespace lw::cli {
namespace {

enum LongOnly {
  kOptPdf = 256,
  kOptText,
  kOptListPrinters,
  kOptFont,
  kOptSize,
  kOptListFonts,
  kOptHex,
  kOptTextListing,
  kOptLines,
  kOptAddresses,
  kOptLineNumbers,
  kOptNoLineNumbers,
  kOptWrap,
  kOptNoWrap,
  kOptHeaders,
  kOptNoHeaders,
  kOptHighlight,
  kOptNoHighlight,
  kOptTabSize,
  kOptMargins,
  kOptReverse,
  kOptNoReverse,
  kOptUtf8,
  kOptNoUtf8,
  kOptNoFormFeed,
  kOptTitle,
};

const option kLongOptions[] = {
    {"printer", required_argument, nullptr, 'P'},
    {"pdf", optional_argument, nullptr, kOptPdf},
    {"text", no_argument, nullptr, kOptText},
    {"list-printers", no_argument, nullptr, kOptListPrinters},
    {"font", required_argument, nullptr, kOptFont},
    {"size", required_argument, nullptr, kOptSize},
    {"list-fonts", no_argument, nullptr, kOptListFonts},
    {"hex", no_argument, nullptr, kOptHex},
    {"text-listing", no_argument, nullptr, kOptTextListing},
    {"lines", required_argument, nullptr, kOptLines},
    {"addresses", required_argument, nullptr, kOptAddresses},
    {"line-numbers", no_argument, nullptr, kOptLineNumbers},
    {"no-line-numbers", no_argument, nullptr, kOptNoLineNumbers},
    {"wrap", no_argument, nullptr, kOptWrap},
    {"no-wrap", no_argument, nullptr, kOptNoWrap},
    {"headers", no_argument, nullptr, kOptHeaders},
    {"no-headers", no_argument, nullptr, kOptNoHeaders},
    {"highlight", no_argument, nullptr, kOptHighlight},
    {"no-highlight", no_argument, nullptr, kOptNoHighlight},
    {"tab-size", required_argument, nullptr, kOptTabSize},
    {"margins", required_argument, nullptr, kOptMargins},
    {"reverse", no_argument, nullptr, kOptReverse},
    {"no-reverse", no_argument, nullptr, kOptNoReverse},
    {"no-form-feed", no_argument, nullptr, kOptNoFormFeed},
    {"utf8", no_argument, nullptr, kOptUtf8},
    {"no-utf8", no_argument, nullptr, kOptNoUtf8},
    {"output", required_argument, nullptr, 'o'},
    {"title", required_argument, nullptr, kOptTitle},
    {"quiet", no_argument, nullptr, 'q'},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

// START-END; either side may be a word ("start", "end") or a number.
bool SplitRange(const std::string& text, RangeTexts& range) {
  std::size_t dash = text.find('-');
  if (dash == std::string::npos || text.find('-', dash + 1) != std::string::npos) return false;
  range.start = text.substr(0, dash);
  range.end = text.substr(dash + 1);
  return true;
}

bool ValidMargins(const std::string& sides) {
  if (sides == "none") return true;
  if (sides.empty()) return false;
  return sides.find_first_not_of("lrtb") == std::string::npos;
}

bool IsFolder(const char* path) {
  struct stat st;
  return ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

int ParseCommandLine(int argc, char** argv, CliOptions& options, std::string& error) {
  options = CliOptions{};
  opterr = 0;
  optind = 1;
  int printer_choices = 0;
  int ch;
  while ((ch = getopt_long(argc, argv, ":P:o:qhV", kLongOptions, nullptr)) != -1) {
    std::string arg = optarg ? optarg : "";
    switch (ch) {
      case 'P':
        options.printer = PrinterChoice::kNamed;
        options.printer_name = arg;
        ++printer_choices;
        break;
      case kOptPdf:
        options.printer = PrinterChoice::kPdf;
        if (optarg) {
          options.pdf_dir = arg;
        } else if (optind < argc && argv[optind][0] != '-' && IsFolder(argv[optind])) {
          // "--pdf DIR": the next argument is the folder when it is one.
          options.pdf_dir = argv[optind++];
        }
        ++printer_choices;
        break;
      case kOptText:
        options.printer = PrinterChoice::kText;
        ++printer_choices;
        break;
      case kOptListPrinters:
        options.list_printers = true;
        break;
      case kOptFont:
        options.font_face = arg;
        break;
      case kOptSize:
        options.size_points = arg;
        break;
      case kOptListFonts:
        options.list_fonts = true;
        break;
      case kOptHex:
        options.hex_dump = true;
        break;
      case kOptTextListing:
        options.hex_dump = false;
        break;
      case kOptLines:
      case kOptAddresses: {
        RangeTexts range;
        if (!SplitRange(arg, range)) {
          error = std::string("--") + (ch == kOptLines ? "lines" : "addresses") +
                  " takes START-END, not '" + arg + "'";
          return 0;
        }
        (ch == kOptLines ? options.lines : options.addresses) = range;
        break;
      }
      case kOptLineNumbers:
      case kOptNoLineNumbers:
        options.line_numbers = ch == kOptLineNumbers;
        break;
      case kOptWrap:
      case kOptNoWrap:
        options.line_wrap = ch == kOptWrap;
        break;
      case kOptHeaders:
      case kOptNoHeaders:
        options.page_headers = ch == kOptHeaders;
        break;
      case kOptHighlight:
      case kOptNoHighlight:
        options.highlight = ch == kOptHighlight;
        break;
      case kOptTabSize:
        options.tab_size = arg;
        break;
      case kOptMargins:
        if (!ValidMargins(arg)) {
          error = "--margins takes any of l r t b, or none, not '" + arg + "'";
          return 0;
        }
        options.margins = arg;
        break;
      case kOptReverse:
      case kOptNoReverse:
        options.reverse = ch == kOptReverse;
        break;
      case kOptNoFormFeed:
        options.no_form_feed = true;
        break;
      case kOptUtf8:
      case kOptNoUtf8:
        options.utf8 = ch == kOptUtf8;
        break;
      case 'o':
        if (arg.empty()) {
          error = "option '--output' needs a file name";
          return 0;
        }
        options.output = arg;
        break;
      case kOptTitle:
        options.title = arg;
        break;
      case 'q':
        options.quiet = true;
        break;
      case 'h':
        options.help = true;
        break;
      case 'V':
        options.version = true;
        break;
      case ':':
        error = std::string("option '") + argv[optind - 1] + "' needs a value";
        return 0;
      default:
        error = std::string("unknown option '") + argv[optind - 1] + "'";
        return 0;
    }
  }
  if (printer_choices > 1) {
    error = "choose one printer: -P, --pdf or --text";
    return 0;
  }
  // "--pdf=-" is the PDF on standard output.
  if (options.pdf_dir && *options.pdf_dir == "-") {
    options.pdf_dir.reset();
    if (!options.output) options.output = "-";
  }
  if (options.output) {
    if (options.printer != PrinterChoice::kSaved && options.printer != PrinterChoice::kPdf) {
      error = "-o writes a PDF: it excludes -P and --text";
      return 0;
    }
    if (options.pdf_dir) {
      error = "-o and --pdf=DIR exclude each other";
      return 0;
    }
    options.printer = PrinterChoice::kPdf;
  }
  // A range names its mode: --lines a text listing, --addresses a hex dump.
  if (options.lines && options.addresses) {
    error = "--lines and --addresses exclude each other";
    return 0;
  }
  if (options.lines) {
    if (options.hex_dump.value_or(false)) {
      error = "--lines is for text listings, not --hex";
      return 0;
    }
    options.hex_dump = false;
  }
  if (options.addresses) {
    if (!options.hex_dump.value_or(true)) {
      error = "--addresses is for hex dumps, not --text-listing";
      return 0;
    }
    options.hex_dump = true;
  }
  for (int i = optind; i < argc; ++i) options.files.emplace_back(argv[i]);
  if (std::count(options.files.begin(), options.files.end(), kStdinArgument) > 1) {
    error = "standard input ('-') can be read only once";
    return 0;
  }
  bool info_only = options.help || options.version || options.list_printers || options.list_fonts;
  if (options.files.empty() && !info_only) {
    error = "no file to print";
    return 0;
  }
  return 1;
}

std::string UsageText() {
  return R"(Usage: listwright-print [OPTION]... FILE...
Print each FILE as a listing: one document per file, in the given order
(last to first with reverse order). FILE '-' is standard input.

Printer:
  -P, --printer NAME     print on printer NAME (see --list-printers)
      --pdf[=DIR]        the built-in PDF printer (into DIR)
  -o, --output=FILE      one PDF of all files into FILE ('-': standard
                         output), each file from a new page with an
                         outline entry
      --text             a plain-text preview on standard output
      --list-printers    list the printers and exit
Font:
      --font FACE        fixed-pitch font face (see --list-fonts)
      --size POINTS      font size in points
      --list-fonts       list the printer's fixed-pitch fonts and exit
Listing (these override each file's type attributes):
      --hex              hex dump
      --text-listing     text listing
      --lines START-END  line range, e.g. 100-150, start-40, 10-end
      --addresses START-END
                         address range of a hex dump: x100, 0x100 or 256
      --[no-]line-numbers, --[no-]wrap, --[no-]headers
      --[no-]highlight   set keywords, comments and strings apart where
                         the file's type has a lexer
      --tab-size N       tab stops every N columns (2 to 16)
Page:
      --margins SIDES    keep half-inch margins on any of l r t b, or none
      --[no-]reverse     print files and pages last to first
      --no-form-feed     print form feeds as ^L instead of a new page
      --[no-]utf8        read text files as UTF-8, or show each byte from
                         127 on as [XX] (default: utf8= in mox.ini, on)
Output:
      --title=TEXT       the name the page headers show, and the title
  -q, --quiet            do not say where each document went
  -h, --help             show this help and exit
  -V, --version          show the version and exit

Exit status: 0 all printed, 1 some file skipped, 2 usage error,
3 printing failed or was interrupted.
)";
}

}  // namespace lw::cli
