/*
 * Turns argv into CliOptions in two stages: getopt_long walks the options, storing or rejecting
 * each value, then checks across options settle the printer, the listing mode and the files. The
 * first problem ends the parse with 0 and a one-line message. One option table feeds both the
 * parser and the bash completion script, whose value lists come from a second table keyed by long
 * name. The help text is written out by hand, so a new option has to be described there
 * separately.
 */
#include "cli_options.h"

#include <getopt.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

namespace lw::cli {
namespace {

// Codes for the options without a short letter. They start at 256, above the letters, so both
// kinds can share one switch, and BashCompletionScript can tell by a value under 256 that an
// option has a short form.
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
  kOptLandscape,
  kOptPortrait,
  kOptPaper,
  kOptSides,
  kOptPages,
  kOptBashCompletion,
};

// The last field is what getopt_long returns: a letter where there is a short form, so -P and
// --printer reach the same case. The null entry ends the table, for getopt_long as well as for the
// loops in BashCompletionScript.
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
    {"copies", required_argument, nullptr, 'n'},
    {"landscape", no_argument, nullptr, kOptLandscape},
    {"portrait", no_argument, nullptr, kOptPortrait},
    {"paper", required_argument, nullptr, kOptPaper},
    {"sides", required_argument, nullptr, kOptSides},
    {"pages", required_argument, nullptr, kOptPages},
    {"pages-per-sheet", required_argument, nullptr, 'U'},
    {"bash-completion", no_argument, nullptr, kOptBashCompletion},
    {nullptr, 0, nullptr, 0},
};

// The short options, as getopt_long takes them.
constexpr const char* kShortOptions = ":P:o:qhVn:U:";

// What an option's value may be, for shell completion: a word list, or one
// of the kinds the shell completes itself.
struct OptionValues {
  // The long name without its dashes; it has to match a name in kLongOptions for the short form to
  // be found.
  const char* option;
  const char* values;  // words separated by spaces, or "@file", "@printer"
};

// Suggestions for the shell only; the parser does not consult them, so --paper still takes other
// names. The words are pasted between single quotes in the script, so they must not contain one.
constexpr OptionValues kOptionValues[] = {
    {"printer", "@printer"},
    {"pdf", "@file"},
    {"output", "@file"},
    {"paper", "A4 Letter Legal A3 A5"},
    {"sides", "one-sided two-sided-long-edge two-sided-short-edge"},
    {"pages-per-sheet", "1 2 4"},
    {"margins", "none l r t b lr tb lrtb"},
    {"tab-size", "2 4 8"},
};

// An option value that is none of those it may be: one line, GNU style.
std::string InvalidArgument(const char* option, const std::string& value, const char* valid) {
  return "invalid argument '" + value + "' for '--" + option + "' (" + valid + ")";
}

constexpr int kMaxCopies = 9999;

// A whole decimal number from `low` to `high`; none for anything else.
std::optional<int> NumberIn(const std::string& text, int low, int high) {
  // Digits only, so signs, spaces and "0x" fail. Nine digits give at most 999999999, which fits an
  // int, so std::stoi cannot throw; "0000000001" is refused for its length although its value is
  // 1.
  if (text.empty() || text.size() > 9 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const int value = std::stoi(text);
  if (value < low || value > high) return std::nullopt;
  return value;
}

// START-END; either side may be a word ("start", "end") or a number.
bool SplitRange(const std::string& text, RangeTexts& range) {
  // Exactly one dash is required: "100-150" gives "100" and "150", while "100" and "1-2-3" fail.
  // The sides are not examined here, and either may come out empty, as the end does in "10-".
  std::size_t dash = text.find('-');
  if (dash == std::string::npos || text.find('-', dash + 1) != std::string::npos) return false;
  range.start = text.substr(0, dash);
  range.end = text.substr(dash + 1);
  return true;
}

bool ValidMargins(const std::string& sides) {
  if (sides == "none") return true;
  // The empty text needs its own test, since the search below finds no wrong letter in it. Order
  // and repeats do not matter: "rl" and "ll" both pass.
  if (sides.empty()) return false;
  return sides.find_first_not_of("lrtb") == std::string::npos;
}

bool IsFolder(const char* path) {
  struct stat st;
  // stat follows symbolic links, so a link to a folder counts as a folder; a path that cannot be
  // examined does not.
  return ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

// A later option overwrites an earlier one, so "--hex --text-listing" ends as a text listing;
// printer choices are counted instead. When the result is 0, `options` may be partly filled and
// should not be used.
int ParseCommandLine(int argc, char** argv, CliOptions& options, std::string& error) {
  options = CliOptions{};
  // Silences getopt_long's own messages, as the reason goes back in `error`. Setting optind to 1
  // starts the scan at the first argument even when getopt has run before.
  opterr = 0;
  optind = 1;
  int printer_choices = 0;
  int ch;
  while ((ch = getopt_long(argc, argv, kShortOptions, kLongOptions, nullptr)) != -1) {
    // optarg is null for an option without a value, which becomes an empty string here. Where the
    // difference matters, as for --pdf, optarg itself is tested.
    std::string arg = optarg ? optarg : "";
    switch (ch) {
      case 'P':
        options.printer = PrinterChoice::kNamed;
        options.printer_name = arg;
        ++printer_choices;
        break;
      case kOptPdf:
        options.printer = PrinterChoice::kPdf;
        // An optional value arrives in optarg only in the form --pdf=DIR. For a separate word,
        // optind++ takes it out of the files: "--pdf out a.c" prints a.c into out if out is a
        // folder, and otherwise treats both words as files.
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
        // An on/off pair shares one body. Leaving both out keeps the optional empty, so "not
        // given" stays distinct from "off"; the pairs below work the same way.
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
        // Kept as text and not checked here, so a bad number does not fail the parse.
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
      case 'n': {
        // "0", "10000" and "-1" all give no value: the first two are out of range, the last has a
        // character that is not a digit.
        std::optional<int> copies = NumberIn(arg, 1, kMaxCopies);
        if (!copies) {
          error = InvalidArgument("copies", arg, "a number from 1 to 9999");
          return 0;
        }
        options.job.copies = *copies;
        break;
      }
      case kOptLandscape:
      case kOptPortrait:
        options.job.landscape = ch == kOptLandscape;
        break;
      case kOptPaper:
        if (arg.empty()) {
          error = InvalidArgument("paper", arg, "a paper name");
          return 0;
        }
        options.job.paper = arg;
        break;
      case kOptSides:
        if (arg != "one-sided" && arg != "two-sided-long-edge" && arg != "two-sided-short-edge") {
          error = InvalidArgument("sides", arg,
                                  "one-sided, two-sided-long-edge or two-sided-short-edge");
          return 0;
        }
        options.job.sides = arg;
        break;
      case kOptPages: {
        std::optional<std::vector<device::PageRange>> pages = device::ParsePageRanges(arg);
        if (!pages) {
          error = InvalidArgument("pages", arg, "page numbers and ranges, as 1-3,7 or 10-");
          return 0;
        }
        options.job.pages = std::move(*pages);
        break;
      }
      case 'U': {
        std::optional<int> pages = NumberIn(arg, 1, 4);
        // The range 1 to 4 lets 3 through, so it is refused by itself.
        if (!pages || *pages == 3) {
          error = InvalidArgument("pages-per-sheet", arg, "1, 2 or 4");
          return 0;
        }
        options.job.pages_per_sheet = *pages;
        break;
      }
      case kOptBashCompletion:
        options.bash_completion = true;
        break;
      // The colon that opens kShortOptions makes getopt_long return ':' for a missing value
      // instead of '?', which is how this case gets its own message. The option then stands in the
      // last word scanned, argv[optind - 1].
      case ':':
        error = std::string("option '") + argv[optind - 1] + "' needs a value";
        return 0;
      default:
        error = std::string("unknown option '") + argv[optind - 1] + "'";
        return 0;
    }
  }
  // Counts uses, not kinds: "--pdf --text" fails, and so does -P given twice. -o is not counted,
  // as it may go together with a plain --pdf.
  if (printer_choices > 1) {
    error = "choose one printer: -P, --pdf or --text";
    return 0;
  }
  // "--pdf=-" is the PDF on standard output.
  if (options.pdf_dir && *options.pdf_dir == "-") {
    // Has to come before the -o checks: with the folder cleared, "--pdf=-" does not trip the
    // exclusion of -o and --pdf=DIR. In "--pdf=- -o x.pdf" the named file wins over standard
    // output.
    options.pdf_dir.reset();
    if (!options.output) options.output = "-";
  }
  if (options.output) {
    // kSaved is the default, so here it means that no printer option was given, and -o alone
    // selects the PDF printer below.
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
    // The mirror case: an unset mode counts as hex, so only --text-listing conflicts.
    if (!options.hex_dump.value_or(true)) {
      error = "--addresses is for hex dumps, not --text-listing";
      return 0;
    }
    options.hex_dump = true;
  }
  // By default getopt_long has moved the other arguments behind the options, so the files may
  // stand anywhere on the command line and keep their order.
  for (int i = optind; i < argc; ++i) options.files.emplace_back(argv[i]);
  if (std::count(options.files.begin(), options.files.end(), kStdinArgument) > 1) {
    error = "standard input ('-') can be read only once";
    return 0;
  }
  // These requests need no file. They do not excuse errors found earlier: "--help --copies=0" is
  // still a usage error.
  bool info_only = options.help || options.version || options.list_printers || options.list_fonts ||
                   options.bash_completion;
  if (options.files.empty() && !info_only) {
    error = "no file to print";
    return 0;
  }
  return 1;
}

// A raw string, shown exactly as laid out here. Limits such as 9999 copies are repeated by hand,
// so a change to kMaxCopies has to be made here and in the error message too.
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
Print options:
  -n, --copies=N         print N copies of each document (1 to 9999)
      --landscape, --portrait
                         turn the page across, or upright
      --paper=NAME       A4, Letter, Legal, A3 or A5; for a CUPS queue any
                         media it lists (see its set-up)
      --sides=SIDES      one-sided, two-sided-long-edge or
                         two-sided-short-edge (the PDF printer ignores it)
      --pages=RANGES     print only these pages of each document, as
                         1-3,7 or 10-; counted in the order printed (with
                         reverse order, page 1 is the last page)
  -U, --pages-per-sheet=N
                         1, 2 or 4 pages on each sheet, scaled to fit
                         (2: side by side on a sheet turned across)
Output:
      --title=TEXT       the name the page headers show, and the title
  -q, --quiet            do not say where each document went
  -h, --help             show this help and exit
  -V, --version          show the version and exit

Exit status: 0 all printed, 1 some file skipped, 2 usage error,
3 printing failed or was interrupted.
)";
}

// Joins three parts: `words`, the options to offer; `cases`, one shell case arm for each entry of
// kOptionValues; and the fixed function around them. The lists are fixed when the script is made,
// but printer names are asked for at each completion.
std::string BashCompletionScript() {
  std::string words;  // every option, those that take a value with "="
  for (const char* c = kShortOptions; *c; ++c) {
    // The colons are getopt's marks, not options; what remains is "-P -o -q -h -V -n -U".
    if (*c != ':') words += std::string(words.empty() ? "" : " ") + "-" + *c;
  }
  for (const option* o = kLongOptions; o->name; ++o) {
    if (o->val == kOptBashCompletion) continue;
    // Only a required value adds "=". The value of --pdf is optional, so that option is offered
    // bare.
    words += std::string(" --") + o->name + (o->has_arg == required_argument ? "=" : "");
  }
  std::string cases;
  for (const OptionValues& v : kOptionValues) {
    std::string names = std::string("--") + v.option;
    // Adds the short letter to the case pattern: "printer" becomes "--printer|-P", so the word
    // after -P is completed as well. "paper" has a code above 255 and stays "--paper". The
    // string_view makes the comparison one of text, not of pointers.
    for (const option* o = kLongOptions; o->name; ++o) {
      if (o->name == std::string_view(v.option) && o->val < 256) {
        names += std::string("|-") + static_cast<char>(o->val);
      }
    }
    const std::string values = v.values;
    std::string reply;
    // Returning with COMPREPLY empty makes the shell fall back to file names, through "complete -o
    // default" at the end of the script.
    if (values == "@file") {
      reply = "return";  // the shell's own file names
    } else if (values == "@printer") {
      // The sed commands cut " (default)" and everything from " on " off each line, leaving the
      // name. Splitting at newlines only keeps names with spaces whole, and printf %q escapes them
      // for the command line.
      reply =
          "local IFS=$'\\n' name\n"
          "      for name in $(listwright-print --list-printers 2>/dev/null |\n"
          "                    sed -e 's/ (default)$//' -e 's/ on .*//'); do\n"
          "        [[ $name == \"$cur\"* ]] && COMPREPLY+=(\"$prefix$(printf '%q' \"$name\")\")\n"
          "      done\n"
          "      return";
    } else {
      // compgen -P puts the prefix back on each match: for "--sides=two" as one word, cur is "two"
      // and prefix is "--sides=", so the reply replaces the whole word. The prefix is empty when
      // the value is a word of its own.
      reply = "COMPREPLY=($(compgen -P \"$prefix\" -W '" + values + "' -- \"$cur\"))\n      return";
    }
    // Each arm ends in a return, so a value is not matched against the option names afterwards.
    cases += "    " + names + ")\n      " + reply + " ;;\n";
  }
  // In the script, the case on the preceding option runs first; a word that starts with "-" is
  // compared with the option names only when no arm matched. If the single match ends in "=",
  // nospace lets the value be typed directly after it.
  return "# bash completion for listwright-print, made by listwright-print --bash-completion\n"
         "_listwright_print() {\n"
         "  local cur=${COMP_WORDS[COMP_CWORD]} option= prefix=\n"
         "  COMPREPLY=()\n"
         "  # The option a value is for: \"--opt=val\" (as one word, whose\n"
         "  # completions keep \"--opt=\", or as three where = breaks words), or\n"
         "  # \"--opt val\".\n"
         "  if [[ $cur == --*=* ]]; then\n"
         "    option=${cur%%=*} prefix=${cur%%=*}= cur=${cur#*=}\n"
         "  elif [[ $cur == = && COMP_CWORD -ge 2 ]]; then\n"
         "    option=${COMP_WORDS[COMP_CWORD-1]} cur=\n"
         "  elif [[ ${COMP_WORDS[COMP_CWORD-1]} == = && COMP_CWORD -ge 3 ]]; then\n"
         "    option=${COMP_WORDS[COMP_CWORD-2]}\n"
         "  elif [[ COMP_CWORD -ge 1 ]]; then\n"
         "    option=${COMP_WORDS[COMP_CWORD-1]}\n"
         "  fi\n"
         "  case $option in\n" +
         cases +
         "  esac\n"
         "  if [[ $cur == -* ]]; then\n"
         "    COMPREPLY=($(compgen -W '" +
         words +
         "' -- \"$cur\"))\n"
         "    [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *= ]] && compopt -o nospace "
         "2>/dev/null\n"
         "  fi\n"
         "  return 0\n"
         "}\n"
         "complete -o default -F _listwright_print listwright-print\n";
}

}  // namespace lw::cli
