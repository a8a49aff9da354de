// What `cmake --install` puts under a prefix: both programs, the help file
// where the program looks for it, the man pages, a desktop entry that
// desktop-file-validate accepts and the icon in each drawn size; the
// installed desktop program starts offscreen and stays up.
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
  static TempFolder prefix;
  static const bool installed = [] {
    const std::string command = "cmake --install " + Quote(LW_BINARY_DIR) + " --prefix " +
                                Quote(prefix.path().string()) + " >/dev/null";
    return std::system(command.c_str()) == 0;
  }();
  EXPECT_TRUE(installed) << "cmake --install failed";
  return prefix.path();
}

// The width and height of a PNG file, from its IHDR chunk.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& bytes) {
  auto word = [&](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
      value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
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
    if (line.starts_with('[')) {
      in_entry = line == "[Desktop Entry]";
    } else if (in_entry && line.find('=') != std::string::npos) {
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

TEST(InstalledFiles, TheInstalledProgramFindsTheHelpFile) {
  const fs::path help = Prefix() / "share/listwright/mox.hlp";
  ASSERT_TRUE(fs::is_regular_file(help));
  EXPECT_EQ(ReadFile(help.string()), FindResource("mox.hlp").value_or(""));
  TempFolder config;
  ::setenv("LISTWRIGHT_CONFIG_DIR", config.path().c_str(), 1);
  BuildFilePaths((Prefix() / "bin/listwright").string());
  ::unsetenv("LISTWRIGHT_CONFIG_DIR");
  EXPECT_EQ(fs::path(CurrentSettingsFiles().help_path), help);
}

TEST(InstalledFiles, TheDesktopEntryIsValidAndStartsTheInstalledProgram) {
  const fs::path entry = Prefix() / "share/applications/listwright.desktop";
  ASSERT_TRUE(fs::is_regular_file(entry));
  const std::string complaints =
      RunTool("desktop-file-validate " + Quote(entry.string()) + " 2>&1; echo status $?");
  EXPECT_EQ(complaints, "status 0\n");
  auto keys = DesktopEntry(ReadFile(entry.string()));
  EXPECT_EQ(keys["Type"], "Application");
  EXPECT_EQ(keys["Name"], "Listwright");
  EXPECT_FALSE(keys["Comment"].empty());
  EXPECT_FALSE(keys["Categories"].empty());
  EXPECT_EQ(keys["Terminal"], "false");
  EXPECT_TRUE(fs::is_regular_file(Prefix() / "bin" / keys["Exec"])) << keys["Exec"];
  EXPECT_TRUE(
      fs::is_regular_file(Prefix() / "share/icons/hicolor/48x48/apps" / (keys["Icon"] + ".png")))
      << keys["Icon"];
}

TEST(InstalledFiles, TheIconIsInstalledInEachDrawnSizeWhereDesktopsLook) {
  auto icons = ResourcesUnder("icons/MAIN_ICON");
  ASSERT_FALSE(icons.empty());
  for (const auto& [file, bytes] : icons) {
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

TEST(InstalledFiles, TheInstalledDesktopProgramStartsAndStaysUp) {
  TempFolder home;
  WriteFile(home.file("win.ini"), "[windows]\ndevice=PDF Printer,PDF," + home.file("pdf") +
                                      "\n[PrinterPorts]\nPDF Printer=PDF," + home.file("pdf") +
                                      "\n");
  const std::string command =
      "cd " + Quote(home.path().string()) +
      " && env QT_QPA_PLATFORM=offscreen HOME=" + Quote(home.path().string()) +
      " LISTWRIGHT_CONFIG_DIR=" + Quote(home.path().string()) +
      " LISTWRIGHT_WIN_INI=" + Quote(home.file("win.ini")) + " timeout 2 " +
      Quote((Prefix() / "bin/listwright").string()) + " >/dev/null 2>&1";
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 124) << "the program ended before it was stopped";
}

}  // namespace
}  // namespace lw
