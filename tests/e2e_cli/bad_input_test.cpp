// Exit statuses and messages of the installed program for files it cannot
// print and command lines it cannot carry out.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>

#include "installed_program.h"

namespace lw::e2e {
namespace {

namespace fs = std::filesystem;

// Runs the program with the input folder as its working directory. Members are initialized in the
// order declared, so root must stay ahead of env and dir, which are built from its path. Inputs
// live in the subfolder files, apart from what the environment keeps under root.
class BadInput : public ::testing::Test {
 protected:
  BadInput() : env(root.path()), dir(root.path() / "files") { fs::create_directories(dir); }

  // Puts --text in front of the arguments; bare file names resolve in dir.
  RunResult Text(std::vector<std::string> args) {
    args.insert(args.begin(), "--text");
    return RunProgram(args, env, dir);
  }
  // Messages give the full path even where a test passes a bare name, so expectations are built
  // with this.
  std::string Full(const std::string& name) const { return (dir / name).string(); }

  TempFolder root;
  Environment env;
  fs::path dir;
};

struct UnprintableCase {
  const char* label;
  std::string name;
  std::string message;  // %s: the file's full path
};

TEST_F(BadInput, UnprintableFilesAreSkippedWithTheirMessage) {
  fs::create_directory(dir / "folder");
  // A plain open of a FIFO for reading waits until a writer comes, so a program that did so would
  // hang here.
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  WriteFile(dir / "empty.c", "");
  WriteFile(dir / "locked.c", "x\r\n");
  fs::permissions(dir / "locked.c", fs::perms::none);
  fs::create_symlink(dir / "gone.c", dir / "dangling.c");
  const std::vector<UnprintableCase> cases = {
      {"directory", "folder", "Cannot open %s: is a directory"},
      {"FIFO", "fifo", "Cannot open %s: not a regular file"},
      {"device", "/dev/zero", "Cannot open %s: not a regular file"},
      {"missing", "vanished.c", "Cannot open %s: no such file"},
      {"dangling link", "dangling.c", "Cannot open %s: no such file"},
      {"empty", "empty.c", "File %s is empty"},
      {"unreadable", "locked.c", "Cannot open %s: permission denied"},
  };
  for (const auto& c : cases) {
    if (c.name == "locked.c" && geteuid() == 0) continue;  // root reads it anyway
    SCOPED_TRACE(c.label);
    // /dev/zero is absolute already and must not be joined to the folder.
    const std::string full = c.name[0] == '/' ? c.name : Full(c.name);
    std::string message = c.message;
    // Each message needs its %s: without one, find gives npos and replace throws.
    message.replace(message.find("%s"), 2, full);
    RunResult r = Text({"--no-headers", c.name});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "listwright-print: " + message + "\n");
    EXPECT_EQ(r.out, "");
  }
}

TEST_F(BadInput, ASkippedFileLeavesTheOthersPrinted) {
  WriteFile(dir / "a.c", "alpha\r\n");
  WriteFile(dir / "b.c", "beta\r\n");
  // The missing file stands in the middle, so the output shows that printing goes on after it,
  // though the status is still 1.
  RunResult r = Text({"--no-headers", "a.c", "missing.c", "b.c"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "listwright-print: Cannot open " + Full("missing.c") + ": no such file\n");
  EXPECT_NE(r.out.find("alpha"), std::string::npos);
  EXPECT_NE(r.out.find("beta"), std::string::npos);
}

TEST_F(BadInput, BinaryAndOddlyNamedFilesPrint) {
  std::string binary;
  // 37 is odd, so i * 37 % 256 takes each byte value once in every 256 steps; the 4096 bytes hold
  // each value 16 times.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>(i * 37 % 256);
  WriteFile(dir / "data.bin", binary);
  const std::vector<std::string> names = {"data.bin", "with space.c", "new\nline.c",
                                          "latin\xE9\xFF.c"};
  for (const auto& name : names) {
    if (name != "data.bin") WriteFile(dir / name, "text of " + name + "\r\n");
    SCOPED_TRACE(name);
    RunResult r = Text({"--no-headers", name});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_FALSE(r.out.empty());
  }
}

TEST_F(BadInput, ALineBreakInANameStaysOnTheMessageLine) {
  WriteFile(dir / "two\nlines.c", "");
  RunResult r = Text({"two\nlines.c"});
  EXPECT_EQ(r.status, 1);
  // The line break is shown as a blank in the message, unlike in a page header, where it appears
  // as ^J.
  EXPECT_EQ(r.err, "listwright-print: File " + Full("two lines.c") + " is empty\n");
}

TEST_F(BadInput, ATwoGigabyteFileDumpsItsRange) {
  const fs::path big = dir / "big.dat";
  WriteFile(big, "");
  // 2 << 30 is 2147483648 bytes, one more than a signed 32-bit number can hold. The last address
  // is x7FFFFFFF, so a dump from x7fffffe0 covers the final 32 bytes. The added part reads as
  // zeros, hence the 00 00 below.
  fs::resize_file(big, std::uintmax_t{2} << 30);
  RunResult r = Text({"--no-headers", "--addresses", "x7fffffe0-end", "big.dat"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("7FFFFFE0: 00 00"), std::string::npos) << r.out.substr(0, 200);

  // Listed whole, it starts and can be interrupted.
  TerminalRun run({"--text", "--wrap", "big.dat"}, env, dir);
  ASSERT_TRUE(run.WaitFor("Printing page 2", 60)) << run.terminal();
  run.Signal(SIGINT);
  // An interrupted run ends with status 3, not with the 1 of a skipped file.
  EXPECT_EQ(run.Wait(), 3) << run.terminal();
}

struct UsageCase {
  std::vector<std::string> args;
  std::string message;
  int status;
};

TEST_F(BadInput, UsageErrorsGiveAHint) {
  // The file exists and can be printed, so each failure below comes from the command line alone.
  WriteFile(dir / "a.c", "alpha\r\n");
  const std::string hint = "Try 'listwright-print --help'.\n";
  const std::vector<UsageCase> cases = {
      {{"--bogus", "a.c"}, "unknown option '--bogus'", 2},
      {{}, "no file to print", 2},
      {{"--tab-size", "1", "a.c"}, "Tab size must be numeric, in the range 4 to 16", 2},
      {{"--lines", "20-10", "a.c"}, "The end line must be after the start line", 2},
      {{"--lines", "x-3", "a.c"}, "Invalid line number specified", 2},
      {{"--addresses", "x20-x10", "a.c"}, "The end address must be after the start address", 2},
      {{"--addresses", "zz-end", "a.c"}, "Invalid address specified", 2},
      {{"--size", "0", "a.c"}, "Font size is invalid", 2},
      {{"--pdf", "--text", "a.c"}, "choose one printer: -P, --pdf or --text", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    RunResult r = RunProgram(c.args, env, dir);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, "listwright-print: " + c.message + "\n" + hint);
    EXPECT_EQ(r.out, "");
  }

  RunResult r = RunProgram({"-P", "Nowhere", "a.c"}, env, dir);
  // An unknown printer counts as a usage error, with status 2 and the hint, unlike a missing font
  // in the next test.
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "listwright-print: no printer 'Nowhere' (see --list-printers)\n" + hint);
}

TEST_F(BadInput, AFaceThePrinterLacksStopsTheRun) {
  WriteFile(dir / "a.c", "alpha\r\n");
  RunResult r = Text({"--font", "No Such Face", "a.c"});
  // The font is only found missing once the printer is asked, so this is status 3 without the
  // usage hint.
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.err, "listwright-print: Selected font is not available\n");
  EXPECT_EQ(r.out, "");
}

TEST_F(BadInput, InformationOptions) {
  // Two steps up from the program: /opt/x/bin/program gives /opt/x, below which the manual page is
  // expected.
  const fs::path prefix = fs::path(InstalledProgram()).parent_path().parent_path();
  EXPECT_TRUE(fs::exists(prefix / "share/man/man1/listwright-print.1"));

  RunResult r = RunProgram({"--version"}, env, dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "listwright-print 2.01.009\n");

  r = RunProgram({"--list-fonts", "--text"}, env, dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "Text Cell\nText Cell Fixed\n");

  r = RunProgram({"--list-printers"}, env, dir);
  EXPECT_EQ(r.status, 0);
  const std::string pdf = (root.path() / "pdf").string();
  EXPECT_EQ(r.out, "PDF on " + pdf + " (default)\n");
}

// Printer names come from outside: their control bytes are listed in
// visible forms, one printer per line.
TEST_F(BadInput, PrinterNamesAreListedInVisibleForms) {
  const std::string pdf = (root.path() / "pdf").string();
  WriteFile(env.win_ini,
            "[windows]\ndevice=PDF,PDF," + pdf + "\n[PrinterPorts]\nPDF=PDF," + pdf +
                ",15,45\nOdd\x1b[2J\x9b=PDF,/tmp/x\a,15,45\nB\xc3\xbcro=PDF,/tmp/\xc3\xa9,15,45\n");
  RunResult r = RunProgram({"--list-printers"}, env, dir);
  EXPECT_EQ(r.status, 0);
  // A control byte is shown as ^ and the character 64 above it: x1B becomes ^[ and x07 becomes ^G.
  // The stray byte x9B is shown in hex as [9B], while valid UTF-8 letters stay as they are. The
  // printers come out in name order, not in the order of the file.
  EXPECT_EQ(r.out, "B\xc3\xbcro on /tmp/\xc3\xa9\nOdd^[[2J[9B] on /tmp/x^G\nPDF on " + pdf +
                       " (default)\n");
}

// A name's control bytes never reach a page raw: the header shows their
// visible forms and every page keeps its 66 lines.
TEST_F(BadInput, ControlBytesInANameStayOutOfTheOutput) {
  const std::string name = "a\nb\x1b[31m\a\x9b.c";
  WriteFile(dir / name, "text\r\n");
  // Without margins the header begins at the very first character of the output, which the
  // comparison below relies on.
  RunResult r = Text({"--margins", "none", name});
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string shown = Full("a^Jb^[[31m^G[9B].c");
  EXPECT_EQ(r.out.substr(0, shown.size()), shown) << r.out.substr(0, 200);
  // The file fills one page, so there are exactly 66 line ends; a raw line break from the name
  // would make it 67.
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 66);
  for (char c : r.out) {
    const auto byte = static_cast<unsigned char>(c);
    // Only line ends and printable ASCII, 32 to 126, may appear; the cast avoids negative values
    // for bytes above 127.
    EXPECT_TRUE(c == '\n' || (byte >= 32 && byte < 127)) << int{byte};
  }
}

// Files whose size the system gives as 0 are listed as they read.
TEST_F(BadInput, AProcFileIsListedToItsEnd) {
  // Judged by its reported size alone, this file would be refused as empty, like empty.c above.
  RunResult r = Text({"--no-headers", "/proc/version"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("   1 Linux version "), std::string::npos) << r.out.substr(0, 200);
}

// A file cut short by another program while it prints says so, is listed
// to where it now ends and counts as printed, not whole.
TEST_F(BadInput, AFileThatShrinksWhilePrintingIsPrintedNotWhole) {
  const fs::path big = dir / "big.dat";
  WriteFile(big, "");
  // 16 << 20 is 16777216 bytes, long enough that the run is still printing when page 2 is
  // announced and the file is cut to 4096 bytes.
  fs::resize_file(big, std::uintmax_t{16} << 20);
  TerminalRun run({"--text", "--hex", "big.dat"}, env, dir);
  ASSERT_TRUE(run.WaitFor("Printing page 2", 60)) << run.terminal();
  fs::resize_file(big, 4096);
  EXPECT_EQ(run.Wait(), 1) << run.terminal();
  EXPECT_NE(run.terminal().find("File " + big.string() + " shrank while it was printed"),
            std::string::npos)
      << run.terminal();
}

// Past the line end of a file's last line no line begins: a start line
// there skips the file as one beyond it does.
TEST_F(BadInput, AStartLineOnePastTheLastIsNotInTheFile) {
  WriteFile(dir / "two.c", "one\r\ntwo\r\n");
  for (const char* start : {"3", "4"}) {
    SCOPED_TRACE(start);
    RunResult r = Text({"--lines", std::string(start) + "-end", "two.c"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, std::string("listwright-print: Specified start line ") + start +
                         " is not in the file\n");
    EXPECT_EQ(r.out, "");
  }
}

// A file another program holds open for writing is refused, with the reason.
TEST_F(BadInput, AFileHeldOpenForWritingIsSkippedWithItsReason) {
  WriteFile(dir / "held.c", "held\r\n");
  {
    const int fd = ::open((dir / "held.c").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // Tries whether this file system grants read leases, and skips the test if not. It has to come
    // before the writer is opened, since a read lease is refused while the file is open for
    // writing. Closing the descriptor gives the lease up.
    const bool leases = ::fcntl(fd, F_SETLEASE, F_RDLCK) == 0;
    ::close(fd);
    if (!leases) GTEST_SKIP() << "no read leases on " << dir;
  }
  // Must stay open until the program has run; append mode leaves the contents as they are.
  std::ofstream writer(dir / "held.c", std::ios::app);
  RunResult r = Text({"held.c"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "listwright-print: Cannot open " + Full("held.c") + ": held open for writing\n");
}

// Output that cannot be written (a full disk) is a failure, not a success.
TEST_F(BadInput, StandardOutputThatCannotBeWrittenFails) {
  WriteFile(dir / "main.c", "int main;\n");
  for (const std::string args : {"--version", "--list-printers", "--text main.c"}) {
    // Goes through the shell to send the output to /dev/full, where every write fails for lack of
    // space. The paths stand in single quotes and so must not contain one.
    const std::string command = "cd '" + dir.string() + "' && LISTWRIGHT_CONFIG_DIR='" +
                                env.config_dir + "' LISTWRIGHT_WIN_INI='" + env.win_ini + "' '" +
                                InstalledProgram() + "' " + args + " >/dev/full 2>/dev/null";
    const int status = std::system(command.c_str());
    // The exit status means something only if the shell ended normally.
    ASSERT_TRUE(WIFEXITED(status)) << args;
    EXPECT_EQ(WEXITSTATUS(status), 3) << args;
  }
}

}  // namespace
}  // namespace lw::e2e
