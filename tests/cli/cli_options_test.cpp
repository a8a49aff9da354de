/*
 * Feeds made-up argument lists to the command-line parser and checks the options it fills in, the
 * exact wording of its usage errors, and how the listing options then change a type's attribute
 * record. The Parse helper gathers the parser's result code, options and error text. The
 * ApplyListingOptions tests pass those options on, so a value goes through two stages: the parser
 * keeps line and address bounds as text, and the second stage turns them into numbers and reports
 * bad ones to a message sink. Both stages return 1 for success and 0 for failure.
 */
#include "cli_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listing_override.h"
#include "support/recording_sink.h"

namespace lw::cli {
namespace {

// What one parser call yields. `ok` has no initial value and holds the parser's own return code,
// so it means nothing until Parse has assigned it.
struct Parsed {
  int ok;
  CliOptions options;
  std::string error;
};

// Takes the arguments by value because the program name goes in front and argv needs writable
// characters.
Parsed Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "listwright-print");
  std::vector<char*> argv;
  // The pointers may be taken only after the insertion above, which can move the strings. They die
  // with `args` on return, so nothing the tests read from the options may point into them.
  for (auto& a : args) argv.push_back(a.data());
  // As in main, argv ends with a null pointer that the count leaves out: for two arguments the
  // count is 3 and argv has 4 elements.
  argv.push_back(nullptr);
  Parsed p;
  p.ok = ParseCommandLine(static_cast<int>(args.size()), argv.data(), p.options, p.error);
  return p;
}

TEST(ParseCommandLine, PrintersAndFiles) {
  Parsed p = Parse({"--pdf=/tmp/out", "a.c", "b c.h"});
  ASSERT_EQ(p.ok, 1) << p.error;
  EXPECT_EQ(p.options.printer, PrinterChoice::kPdf);
  EXPECT_EQ(p.options.pdf_dir, "/tmp/out");
  EXPECT_EQ(p.options.files, (std::vector<std::string>{"a.c", "b c.h"}));

  // -P takes the whole next argument, spaces included. After "--" an argument that starts with
  // dashes is a file name, not an unknown option.
  p = Parse({"-P", "Office Laser", "--", "--weird-name"});
  ASSERT_EQ(p.ok, 1) << p.error;
  EXPECT_EQ(p.options.printer, PrinterChoice::kNamed);
  EXPECT_EQ(p.options.printer_name, "Office Laser");
  EXPECT_EQ(p.options.files, std::vector<std::string>{"--weird-name"});

  p = Parse({"--text", "--no-headers", "--lines", "100-150", "x"});
  ASSERT_EQ(p.ok, 1) << p.error;
  EXPECT_EQ(p.options.printer, PrinterChoice::kText);
  EXPECT_EQ(p.options.page_headers, false);
  // No option here names the form of the listing. --lines belongs to text listings, so a hex dump
  // must not be chosen.
  EXPECT_EQ(p.options.hex_dump, false);
  // The bounds are still text at this stage, which is why they are compared with strings.
  EXPECT_EQ(p.options.lines->start, "100");
  EXPECT_EQ(p.options.lines->end, "150");
  EXPECT_TRUE(p.options.HasListingOptions());

  // "--pdf DIR" takes the next argument when it is a folder; "--pdf=-" is
  // standard output.
  p = Parse({"--pdf", "/", "a.c"});
  ASSERT_EQ(p.ok, 1) << p.error;
  // The root folder exists on every system the test runs on, so the argument after --pdf is taken
  // as the folder and only a.c is left to print.
  EXPECT_EQ(p.options.pdf_dir, "/");
  EXPECT_EQ(p.options.files, std::vector<std::string>{"a.c"});
  // Relies on there being no folder named a.c in the working directory: the argument is then a
  // file to print and --pdf stands without a folder.
  p = Parse({"--pdf", "a.c"});
  ASSERT_EQ(p.ok, 1) << p.error;
  EXPECT_FALSE(p.options.pdf_dir);
  EXPECT_EQ(p.options.files, std::vector<std::string>{"a.c"});
  p = Parse({"--pdf=-", "-q", "-"});
  ASSERT_EQ(p.ok, 1) << p.error;
  // The dash given to --pdf= lands in `output`, not in `pdf_dir`. The separate "-" argument is an
  // input file, standard input.
  EXPECT_EQ(p.options.output, "-");
  EXPECT_FALSE(p.options.pdf_dir);
  EXPECT_TRUE(p.options.quiet);

  // Succeeds without a file, where an empty command line is refused with "no file to print".
  p = Parse({"--list-printers"});
  EXPECT_EQ(p.ok, 1);
  EXPECT_FALSE(p.options.HasListingOptions());
}

// Each row must fail with exactly this text. A bad value is reported under the option's long name
// even when the short one was typed (-n 0 names '--copies'), while a missing value quotes the
// option as typed ('-P'). Changing a message in the parser means changing its row here.
TEST(ParseCommandLine, UsageErrors) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{}, "no file to print"},
      {{"--bogus", "a"}, "unknown option '--bogus'"},
      {{"a", "-P"}, "option '-P' needs a value"},
      {{"--pdf", "--text", "a"}, "choose one printer: -P, --pdf or --text"},
      {{"--lines", "100", "a"}, "--lines takes START-END, not '100'"},
      {{"--hex", "--lines", "1-2", "a"}, "--lines is for text listings, not --hex"},
      {{"--text-listing", "--addresses", "x0-x10", "a"},
       "--addresses is for hex dumps, not --text-listing"},
      {{"--margins", "lx", "a"}, "--margins takes any of l r t b, or none, not 'lx'"},
      {{"-o", "x.pdf", "--text", "a"}, "-o writes a PDF: it excludes -P and --text"},
      {{"-o", "x.pdf", "--pdf=/tmp", "a"}, "-o and --pdf=DIR exclude each other"},
      {{"-", "a", "-"}, "standard input ('-') can be read only once"},
      {{"a", "-o"}, "option '-o' needs a value"},
      {{"--highlight=yes", "a"}, "unknown option '--highlight=yes'"},
      {{"--no-highlight=1", "a"}, "unknown option '--no-highlight=1'"},
      {{"-n", "0", "a"}, "invalid argument '0' for '--copies' (a number from 1 to 9999)"},
      {{"--copies=10000", "a"},
       "invalid argument '10000' for '--copies' (a number from 1 to 9999)"},
      {{"-n", "2x", "a"}, "invalid argument '2x' for '--copies' (a number from 1 to 9999)"},
      {{"--sides=duplex", "a"},
       "invalid argument 'duplex' for '--sides' (one-sided, two-sided-long-edge or "
       "two-sided-short-edge)"},
      {{"--pages=3-1", "a"},
       "invalid argument '3-1' for '--pages' (page numbers and ranges, as 1-3,7 or 10-)"},
      {{"-U", "3", "a"}, "invalid argument '3' for '--pages-per-sheet' (1, 2 or 4)"},
      {{"--pages-per-sheet=8", "a"}, "invalid argument '8' for '--pages-per-sheet' (1, 2 or 4)"},
      {{"--paper=", "a"}, "invalid argument '' for '--paper' (a paper name)"},
  };
  // The checks in the loop are EXPECTs, so one wrong row does not hide the rows after it.
  for (const auto& c : cases) {
    Parsed p = Parse(c.args);
    EXPECT_EQ(p.ok, 0);
    EXPECT_EQ(p.error, c.error);
  }
}

TEST(ParseCommandLine, PrintOptionsGoToTheJob) {
  Parsed p = Parse({"-n", "3", "--landscape", "--paper=Letter", "--sides=two-sided-short-edge",
                    "--pages=2-3,9-", "-U", "4", "a.c"});
  ASSERT_EQ(p.ok, 1) << p.error;
  const device::JobOptions& job = p.options.job;
  EXPECT_EQ(job.copies, 3);
  EXPECT_EQ(job.landscape, true);
  EXPECT_EQ(job.paper, "Letter");
  EXPECT_EQ(job.sides, "two-sided-short-edge");
  // The parsed ranges are turned back into text for the comparison. "9-" has no upper end and must
  // come back that way.
  EXPECT_EQ(device::PageRangesText(job.pages), "2-3,9-");
  EXPECT_EQ(job.pages_per_sheet, 4);
  // Settings for the print job do not count as listing options, however many are given.
  EXPECT_FALSE(p.options.HasListingOptions());

  // The last of --landscape and --portrait holds; nothing given leaves the
  // printer's own settings.
  p = Parse({"--landscape", "--portrait", "a.c"});
  EXPECT_EQ(p.options.job.landscape, false);
  p = Parse({"a.c"});
  // These fields are tested for being unset through their conversion to bool; `pages` is a list
  // and has to be empty instead.
  EXPECT_FALSE(p.options.job.copies || p.options.job.landscape || p.options.job.paper ||
               p.options.job.sides || p.options.job.pages_per_sheet);
  EXPECT_TRUE(p.options.job.pages.empty());
}

TEST(ApplyListingOptions, OverridesTheTypeRecord) {
  testing::RecordingSink sink;
  ListingAttributes record{};
  SetDefaultAttributes(record);
  Parsed p = Parse({"--addresses", "x100-end", "--no-headers", "f"});
  ASSERT_EQ(p.ok, 1);
  ASSERT_EQ(ApplyListingOptions(sink, p.options, record), 1);
  // --hex was not given: asking for an address range is enough to switch the record to a hex dump.
  EXPECT_EQ(record.flags, ATTR_IN_USE | ATTR_HEX_DUMP | ATTR_ADDRESS_RANGE);
  // The leading x marks hexadecimal, so x100 is 256. The word "end" is stored as -1.
  EXPECT_EQ(record.start_address, 256);
  EXPECT_EQ(record.end_address, -1);
  // No option named line numbers; the switch to a hex dump clears them with the other text
  // options. Page headers are 0 because of --no-headers.
  EXPECT_EQ(record.line_numbers, 0);
  EXPECT_EQ(record.page_headers, 0);

  SetDefaultAttributes(record);
  p = Parse({"--wrap", "--tab-size", "4", "--lines", "start-40", "f"});
  ASSERT_EQ(ApplyListingOptions(sink, p.options, record), 1);
  EXPECT_EQ(record.flags, ATTR_IN_USE | ATTR_LINE_RANGE);
  EXPECT_EQ(record.line_wrap, 1);
  EXPECT_EQ(record.tab_size, 4);
  EXPECT_EQ(record.start_line, 1);
  EXPECT_EQ(record.end_line, 40);

  // Lines beyond 16 bits and addresses beyond 32 bits are kept whole.
  SetDefaultAttributes(record);
  p = Parse({"--lines", "65537-end", "f"});
  ASSERT_EQ(ApplyListingOptions(sink, p.options, record), 1);
  // Cut to 16 bits, 65537 would become 1, a valid line, and the loss would raise no message.
  EXPECT_EQ(record.start_line, 65537);
  EXPECT_EQ(record.end_line, -1);
  SetDefaultAttributes(record);
  p = Parse({"--addresses", "x1000000f0-x1000000ff", "f"});
  ASSERT_EQ(ApplyListingOptions(sink, p.options, record), 1);
  // Cut to 32 bits, these bounds would be 0xF0 and 0xFF, still a proper range, so only the exact
  // values show that nothing was lost.
  EXPECT_EQ(record.start_address, 0x1000000F0);
  EXPECT_EQ(record.end_address, 0x1000000FF);
  EXPECT_TRUE(sink.messages.empty());
}

// --highlight and --no-highlight set the attribute of every file whatever
// its type says, the last of them winning; a switch to hex dump clears it
// with the other text options; other options leave it as the type has it.
TEST(ApplyListingOptions, HighlightOverridesTheTypesValue) {
  testing::RecordingSink sink;
  struct Case {
    std::vector<std::string> args;
    // The attribute before and after the options are applied. The --wrap rows start from both 0
    // and 1, so a value forced either way would show.
    std::int16_t type_value, highlight;
  } cases[] = {
      {{"--highlight", "f"}, 0, 1},
      {{"--no-highlight", "f"}, 1, 0},
      {{"--highlight", "--no-highlight", "f"}, 1, 0},
      {{"--no-highlight", "--highlight", "f"}, 0, 1},
      {{"--hex", "f"}, 1, 0},
      {{"--wrap", "f"}, 0, 0},
      {{"--wrap", "f"}, 1, 1},
  };
  for (const auto& c : cases) {
    const std::string args = ::testing::PrintToString(c.args);
    ListingAttributes record{};
    SetDefaultAttributes(record);
    // Set after the defaults are filled in, so that it stands as the type's own value.
    record.highlight = c.type_value;
    Parsed p = Parse(c.args);
    ASSERT_EQ(p.ok, 1) << p.error;
    EXPECT_TRUE(p.options.HasListingOptions()) << args;
    ASSERT_EQ(ApplyListingOptions(sink, p.options, record), 1) << args;
    EXPECT_EQ(record.highlight, c.highlight) << args;
  }
}

// These values have the right shape, so the parser accepts them and ApplyListingOptions refuses
// them. Equal addresses fail because the end must lie beyond the start. The large values sit at
// the edges of the integer types: 2147483648 is one more than a signed 32-bit number holds, and
// 4294967297 would wrap to 1 if cut to 32 bits.
TEST(ApplyListingOptions, BadValuesGiveTheDialogsMessages) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--tab-size", "17", "f"}, "Tab size must be numeric,\nin the range 4 to 16"},
      {{"--lines", "0-10", "f"}, "Invalid line number specified"},
      {{"--lines", "20-10", "f"}, "The end line must be after\nthe start line"},
      {{"--addresses", "x100-x100", "f"}, "The end address must be\nafter the start address"},
      {{"--addresses", "zz-end", "f"}, "Invalid address specified"},
      {{"--tab-size", "65538", "f"}, "Tab size must be numeric,\nin the range 4 to 16"},
      {{"--lines", "2147483648-end", "f"}, "Invalid line number specified"},
      {{"--lines", "1-4294967297", "f"}, "Invalid line number specified"},
      {{"--addresses", "x8000000000000000-end", "f"}, "Invalid address specified"},
      {{"--addresses", "x100000000-xFFFFFFFF", "f"},
       "The end address must be\nafter the start address"},
  };
  for (const auto& c : cases) {
    // A new sink for each row, so that the comparison below also proves that the row gave exactly
    // one message.
    testing::RecordingSink sink;
    ListingAttributes record{};
    SetDefaultAttributes(record);
    Parsed p = Parse(c.args);
    ASSERT_EQ(p.ok, 1) << p.error;
    EXPECT_EQ(ApplyListingOptions(sink, p.options, record), 0);
    EXPECT_EQ(sink.texts(), std::vector<std::string>{c.message});
  }
}

}  // namespace
}  // namespace lw::cli
