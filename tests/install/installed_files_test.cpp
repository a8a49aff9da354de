// What `cmake --install` puts under a prefix: both programs, built
// hardened, the help file where the program looks for it, the man pages,
// the bash completion, the documents, a desktop entry that
// desktop-file-validate accepts, valid AppStream metadata and the icon in
// each drawn size and scalable; the
// installed desktop program starts offscreen and stays up. And the Debian
// package made from it, which lintian finds no error in.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "platform/profile/file_paths.h"
#include "platform/resources/resources.h"
#include "support/run_tool.h"
#include "support/temp_folder.h"

namespace lw {
namespace {

namespace fs = std::filesystem;
using testing::Quote;
using testing::ReadFile;
using testing::RunTool;
using testing::TempFolder;
using testing::WriteFile;

// The prefix the build is installed into, once per test program.
const fs::path& Prefix() {
  // The folder is declared before the flag because the flag's initialiser installs into it. As
  // function statics they are made on the first call, so a run that calls no test using the prefix
  // installs nothing.
  static TempFolder prefix;
  static const bool installed = [] {
    // Only standard output is dropped, so what cmake writes to standard error still shows when the
    // install fails.
    const std::string command = "cmake --install " + Quote(LW_BINARY_DIR) + " --prefix " +
                                Quote(prefix.path().string()) + " >/dev/null";
    return std::system(command.c_str()) == 0;
  }();
  // The result is kept and held again on each call, so after a failed install every test that asks
  // for the prefix fails here and says why. It is EXPECT because ASSERT cannot be used in a
  // function that returns a value.
  EXPECT_TRUE(installed) << "cmake --install failed";
  return prefix.path();
}

// The width and height of a PNG file, from its IHDR chunk.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& bytes) {
  // Four bytes, highest first: 00 00 01 00 gives 256. The cast to unsigned char keeps a byte from
  // 0x80 up from being sign-extended over the bytes already read.
  auto word = [&](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
      value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  // Eight signature bytes and a four-byte length put the chunk's name at 12, the width at 16 and
  // the height at 20, so 24 bytes are needed. The length is tested first because compare throws
  // when its start lies past the end. The zeros returned match no icon size.
  if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0) return {0, 0};
  return {word(16), word(20)};
}

// The keys of the [Desktop Entry] group.
std::map<std::string, std::string> DesktopEntry(const std::string& text) {
  std::map<std::string, std::string> keys;
  std::istringstream lines(text);
  std::string line;
  bool in_entry = false;
  while (std::getline(lines, line)) {
    // Any other group header turns the flag off again, so a Name or Exec of a later group does not
    // overwrite the entry's own.
    if (line.starts_with('[')) {
      in_entry = line == "[Desktop Entry]";
    } else if (in_entry && line.find('=') != std::string::npos) {
      // The split is at the first equals sign, so "Exec=a --b=c" gives the key Exec and the value
      // "a --b=c". Blanks are kept, and a key that comes twice keeps its last value.
      keys[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    }
  }
  return keys;
}

TEST(InstalledFiles, BothProgramsAndTheirManPagesAreInstalled) {
  for (const char* name : {"listwright", "listwright-print"}) {
    const fs::path program = Prefix() / "bin" / name;
    EXPECT_TRUE(fs::is_regular_file(program)) << program;
    EXPECT_NE(fs::status(program).permissions() & fs::perms::others_exec, fs::perms::none);
    const fs::path page = Prefix() / "share/man/man1" / (std::string(name) + ".1");
    EXPECT_TRUE(fs::is_regular_file(page)) << page;
  }
}

TEST(InstalledFiles, TheBashCompletionIsWhereBashCompletionLoadsIt) {
  const fs::path completion = Prefix() / "share/bash-completion/completions/listwright-print";
  ASSERT_TRUE(fs::is_regular_file(completion));
  // The script the installed program makes from its options.
  EXPECT_EQ(ReadFile(completion.string()),
            RunTool(Quote((Prefix() / "bin/listwright-print").string()) + " --bash-completion"));
  // The comparison above would also hold for two empty texts; this line asks for the registration
  // itself.
  EXPECT_NE(ReadFile(completion.string())
                .find("complete -o default -F _listwright_print "
                      "listwright-print\n"),
            std::string::npos);
}

TEST(InstalledFiles, TheInstalledProgramFindsTheHelpFile) {
  const fs::path help = Prefix() / "share/listwright/mox.hlp";
  ASSERT_TRUE(fs::is_regular_file(help));
  // A resource that is not found counts as empty text, which an installed file with content does
  // not equal.
  EXPECT_EQ(ReadFile(help.string()), FindResource("mox.hlp").value_or(""));
  TempFolder config;
  ::setenv("LISTWRIGHT_CONFIG_DIR", config.path().c_str(), 1);
  // The path of the installed program is passed in because the test itself runs from elsewhere.
  // The variable is set for this call only, so later tests do not inherit a folder that is gone.
  const SettingsFiles files = BuildFilePaths((Prefix() / "bin/listwright").string());
  ::unsetenv("LISTWRIGHT_CONFIG_DIR");
  // Compared as paths, a doubled separator makes no difference, but a ".." left in the path would.
  EXPECT_EQ(fs::path(files.help_path), help);
}

TEST(InstalledFiles, TheDesktopEntryIsValidAndStartsTheInstalledProgram) {
  const fs::path entry = Prefix() / "share/applications/listwright.desktop";
  ASSERT_TRUE(fs::is_regular_file(entry));
  // Complaints from both streams come before the status, so the exact match below fails on a mere
  // warning with status 0 too.
  const std::string complaints =
      RunTool("desktop-file-validate " + Quote(entry.string()) + " 2>&1; echo status $?");
  EXPECT_EQ(complaints, "status 0\n");
  // Not const, because operator[] adds an empty string for a missing key; the checks below then
  // fail on it instead of throwing.
  auto keys = DesktopEntry(ReadFile(entry.string()));
  EXPECT_EQ(keys["Type"], "Application");
  EXPECT_EQ(keys["Name"], "Listwright");
  EXPECT_FALSE(keys["Comment"].empty());
  EXPECT_FALSE(keys["Categories"].empty());
  EXPECT_EQ(keys["Terminal"], "false");
  // The program is the command's first word; the rest are its field codes.
  const std::string program = keys["Exec"].substr(0, keys["Exec"].find(' '));
  // For "listwright %F" the program is "listwright"; with no blank, find gives npos and the whole
  // command is taken. An empty Exec leaves the bin folder itself, which is no regular file.
  EXPECT_TRUE(fs::is_regular_file(Prefix() / "bin" / program)) << keys["Exec"];
  EXPECT_TRUE(
      fs::is_regular_file(Prefix() / "share/icons/hicolor/48x48/apps" / (keys["Icon"] + ".png")))
      << keys["Icon"];
}

TEST(InstalledFiles, TheIconIsInstalledInEachDrawnSizeWhereDesktopsLook) {
  auto icons = ResourcesUnder("icons/MAIN_ICON");
  // With no icons the loop below would pass without checking anything.
  ASSERT_FALSE(icons.empty());
  for (const auto& [file, bytes] : icons) {
    // The size comes from the file's name: "48.png" gives 48 and the folder 48x48. The picture's
    // own header is held against it below.
    const std::string size(file.substr(0, file.find('.')));
    const fs::path icon =
        Prefix() / "share/icons/hicolor" / (size + "x" + size) / "apps/listwright.png";
    SCOPED_TRACE(icon.string());
    ASSERT_TRUE(fs::is_regular_file(icon));
    const std::string installed = ReadFile(icon.string());
    EXPECT_EQ(installed, bytes);
    const auto [width, height] = PngSize(installed);
    EXPECT_EQ(std::to_string(width), size);
    EXPECT_EQ(std::to_string(height), size);
  }
}

TEST(InstalledFiles, TheDocumentsAreWhereDebianKeepsThem) {
  const fs::path docs = Prefix() / "share/doc/listwright";
  const std::string source = LW_SOURCE_DIR;
  EXPECT_EQ(ReadFile((docs / "README.md").string()), ReadFile(source + "/README.md"));
  EXPECT_EQ(ReadFile((docs / "copyright").string()), ReadFile(source + "/packaging/copyright"));
  const std::string changelog = ReadFile((docs / "changelog").string());
  // The literals join at compile time, so the topmost entry must be for the version being built.
  EXPECT_TRUE(changelog.starts_with("listwright (" LW_VERSION ") ")) << changelog.substr(0, 80);
}

// Software centres list the program from its AppStream metadata, which
// names the installed desktop entry and this version.
TEST(InstalledFiles, TheAppStreamMetadataIsValidAndNamesTheDesktopEntry) {
  const fs::path metainfo = Prefix() / "share/metainfo/invalid.listwright.Listwright.metainfo.xml";
  ASSERT_TRUE(fs::is_regular_file(metainfo));
  const std::string text = ReadFile(metainfo.string());
  EXPECT_NE(text.find("<id>invalid.listwright.Listwright</id>"), std::string::npos);
  EXPECT_NE(text.find("<launchable type=\"desktop-id\">listwright.desktop</launchable>"),
            std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(Prefix() / "share/applications/listwright.desktop"));
  // The closing quote is part of the search, so version 1.2 is not found in 1.20.
  EXPECT_NE(text.find("<release version=\"" LW_VERSION "\""), std::string::npos);
  // The skip comes after the text checks, so those still count on a machine without the tool.
  if (std::system("command -v appstreamcli >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "appstreamcli is not installed";
  }
  // Without the network, the verdict does not hang on whether links in the metadata can be
  // reached.
  const std::string verdict = RunTool("appstreamcli validate --no-net " + Quote(metainfo.string()) +
                                      " >/dev/null 2>&1; echo $?");
  EXPECT_EQ(verdict, "0\n");
}

TEST(InstalledFiles, TheScalableIconIsInstalledWhereDesktopsLook) {
  const fs::path icon = Prefix() / "share/icons/hicolor/scalable/apps/listwright.svg";
  ASSERT_TRUE(fs::is_regular_file(icon));
  const std::string text = ReadFile(icon.string());
  EXPECT_EQ(text, ReadFile(std::string(LW_SOURCE_DIR) + "/desktop/listwright.svg"));
  EXPECT_NE(text.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
  EXPECT_NE(text.find("viewBox=\"0 0 256 256\""), std::string::npos);
}

// Both programs resolve their symbols at start and keep the relocations
// read-only after it, and use the checked forms of the C library's calls.
TEST(InstalledFiles, TheProgramsAreBuiltHardened) {
  if (!LW_HARDENED) GTEST_SKIP() << "a build without hardening (LW_HARDENING=OFF)";
  if (std::system("command -v readelf >/dev/null 2>&1") != 0) GTEST_SKIP() << "no readelf";
    // The checked calls come with optimisation, and not in a sanitizer build.
#if defined(_FORTIFY_SOURCE) && _FORTIFY_SOURCE > 0
  const bool fortified = true;
#else
  const bool fortified = false;
#endif
  for (const char* name : {"listwright", "listwright-print"}) {
    SCOPED_TRACE(name);
    const std::string program = Quote((Prefix() / "bin" / name).string());
    const std::string dynamic = RunTool("readelf -d -W " + program);
    // The linker may record immediate binding as BIND_NOW or as the NOW flag, so either is
    // accepted.
    EXPECT_TRUE(dynamic.find("BIND_NOW") != std::string::npos ||
                dynamic.find("Flags: NOW") != std::string::npos)
        << dynamic;
    EXPECT_NE(RunTool("readelf -l -W " + program).find("GNU_RELRO"), std::string::npos);
    // The setting is the one this test was compiled with, so the programs are expected to share
    // it.
    if (fortified) {
      // The checked calls are imported under names such as __printf_chk@GLIBC. With the @ in the
      // search, __stack_chk_fail does not count as one.
      EXPECT_NE(RunTool("readelf --dyn-syms -W " + program).find("_chk@"), std::string::npos);
    }
  }
}

// The Debian package that cpack makes: the man pages and the changelog
// compressed, the documents in place, and no error from lintian.
TEST(InstalledFiles, TheDebianPackageIsWhatDebianExpects) {
  if (std::system("command -v cpack >/dev/null 2>&1 && command -v dpkg-deb >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "cpack or dpkg-deb is not installed";
  }
  TempFolder out;
  const std::string made =
      RunTool("cpack -G DEB --config " + Quote(std::string(LW_BINARY_DIR) + "/CPackConfig.cmake") +
              " -B " + Quote(out.path().string()) + " >/dev/null 2>&1; echo $?");
  ASSERT_EQ(made, "0\n");
  fs::path deb;
  for (const auto& entry : fs::directory_iterator(out.path())) {
    // The package is found by its extension, so its version and architecture need not be known
    // here. Folders that cpack leaves beside it are not entered.
    if (entry.path().extension() == ".deb") deb = entry.path();
  }
  ASSERT_FALSE(deb.empty());
  const std::string contents = RunTool("dpkg-deb -c " + Quote(deb.string()));
  for (const char* file :
       {"./usr/share/man/man1/listwright.1.gz", "./usr/share/man/man1/listwright-print.1.gz",
        "./usr/share/doc/listwright/changelog.gz", "./usr/share/doc/listwright/copyright",
        "./usr/share/doc/listwright/README.md",
        "./usr/share/metainfo/invalid.listwright.Listwright.metainfo.xml",
        "./usr/share/icons/hicolor/scalable/apps/listwright.svg",
        "./usr/share/bash-completion/completions/listwright-print"}) {
    // The line break makes the name end its line, so a page listed without .gz, or a symbolic link
    // with its target behind it, does not match.
    EXPECT_NE(contents.find(std::string(file) + "\n"), std::string::npos) << file;
  }
  // A line ending in .1 would be a man page packed uncompressed.
  EXPECT_EQ(contents.find(".1\n"), std::string::npos) << contents;
  if (std::system("command -v lintian >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "lintian is not installed";
  }
  std::istringstream report(
      RunTool("lintian --no-tag-display-limit " + Quote(deb.string()) + " 2>/dev/null"));
  std::string errors;
  for (std::string line; std::getline(report, line);) {
    // Only lines marked as errors are gathered; warnings pass. A failure then shows them all at
    // once.
    if (line.starts_with("E:")) errors += line + "\n";
  }
  EXPECT_EQ(errors, "");
}

TEST(InstalledFiles, TheInstalledDesktopProgramStartsAndStaysUp) {
  TempFolder home;
  // The printer must have the same name in both sections. Its port is a file in the temporary
  // folder, so nothing here names a real printer.
  WriteFile(home.file("win.ini"), "[windows]\ndevice=PDF Printer,PDF," + home.file("pdf") +
                                      "\n[PrinterPorts]\nPDF Printer=PDF," + home.file("pdf") +
                                      "\n");
  // Home, settings and working folder are all the temporary one, which keeps the user's own
  // settings out of the run.
  const std::string command =
      "cd " + Quote(home.path().string()) +
      " && env QT_QPA_PLATFORM=offscreen HOME=" + Quote(home.path().string()) +
      " LISTWRIGHT_CONFIG_DIR=" + Quote(home.path().string()) +
      " LISTWRIGHT_WIN_INI=" + Quote(home.file("win.ini")) + " timeout 2 " +
      Quote((Prefix() / "bin/listwright").string()) + " >/dev/null 2>&1";
  const int raw = std::system(command.c_str());
  // system gives a wait status, not the exit code: 124 arrives as 31744. The code may be taken out
  // only when the shell ended normally.
  ASSERT_TRUE(WIFEXITED(raw));
  // timeout gives 124 when it had to stop the program. One that ends by itself gives its own
  // status, so even a clean exit with 0 fails.
  EXPECT_EQ(WEXITSTATUS(raw), 124) << "the program ended before it was stopped";
}

}  // namespace
}  // namespace lw
