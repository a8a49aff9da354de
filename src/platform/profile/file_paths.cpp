#include "platform/profile/file_paths.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/files/home_folder.h"

namespace lw {
namespace {

constexpr const char* kSettingsName = "mox.ini";
constexpr const char* kHelpName = "mox.hlp";
constexpr const char* kDevicesName = "devices.ini";

std::string Environment(const char* name) {
  const char* value = ::getenv(name);
  return value ? value : "";
}

std::string Join(const std::string& folder, const char* name) {
  return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string SettingsFolder(const std::string& executable_folder) {
  std::string named = Environment("LISTWRIGHT_CONFIG_DIR");
  if (!named.empty()) return named;
  // A portable install: a mox.ini that this user may write is there. A
  // folder that is merely writable is no reason, or a run by root from an
  // installed folder would leave a mox.ini that every user reads and none
  // can save.
  const std::string beside = Join(executable_folder, kSettingsName);
  std::error_code error;
  if (std::filesystem::is_regular_file(beside, error) &&
      ::faccessat(AT_FDCWD, beside.c_str(), W_OK, AT_EACCESS) == 0) {
    return executable_folder;
  }
  return DefaultSettingsFolder();
}

std::string DefaultSettingsFolder() {
  // The base directory counts only as an absolute path.
  std::string base = Environment("XDG_CONFIG_HOME");
  if (!base.starts_with('/')) base = Join(files::HomeFolder(), ".config");
  return Join(base, "listwright");
}

bool MakeDefaultSettingsFolder(const std::string& file) {
  const std::string folder = FolderOf(file);
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return true;
  if (folder != DefaultSettingsFolder()) return false;
  // Private, as the configuration folders of a user's programs are.
  std::filesystem::path made;
  for (const auto& part : std::filesystem::path(folder)) {
    made /= part;
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return std::filesystem::is_directory(folder, error);
}

SettingsFiles BuildFilePaths(const std::string& executable_path) {
  const std::string folder = FolderOf(executable_path);
  SettingsFiles files;
  files.settings_path = Join(SettingsFolder(folder), kSettingsName);
  files.devices_path =
      (std::filesystem::path(files.settings_path).parent_path() / kDevicesName).string();
  files.cache = std::make_shared<profile::ProfileCache>();
  std::string beside = Join(folder, kHelpName);
  std::error_code error;
  files.help_path = std::filesystem::exists(beside, error)
                        ? beside
                        : (std::filesystem::path(folder) / "../share/listwright" / kHelpName)
                              .lexically_normal()
                              .string();
  return files;
}

SettingsFiles BuildFilePaths() {
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return BuildFilePaths(error ? Join(std::filesystem::current_path(error).string(), "listwright")
                              : executable.string());
}

}  // namespace lw
