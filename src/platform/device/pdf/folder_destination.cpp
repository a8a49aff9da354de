#include "platform/device/pdf/folder_destination.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <filesystem>
#include <vector>

#include "platform/device/system_error_reason.h"

namespace lw::device {
namespace {

// Renames `from` to `to` unless `to` exists; errno EEXIST when it does.
bool RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) return false;
  // File systems without the flag: a hard link fails on an existing name too.
  if (link(from.c_str(), to.c_str()) != 0) return false;
  unlink(from.c_str());
  return true;
}

void SyncFolder(const std::string& folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Temporaries are named .listwright-XXXXXX.pdf.part; each is locked while
// its writer lives.
constexpr std::string_view kTempPrefix = ".listwright-";
constexpr std::string_view kTempSuffix = ".pdf.part";
constexpr std::size_t kTempNameLength = 27;

// Removes the temporaries that writers which died (a crash, a kill) left in
// `folder`: those no one holds locked and that are older than a minute, so
// that one just made and not locked yet is never taken.
void RemoveStaleTemporaries(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  const auto old_enough = fs::file_time_type::clock::now() - std::chrono::minutes(1);
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() != kTempNameLength || !name.starts_with(kTempPrefix) ||
        !name.ends_with(kTempSuffix) || !entry.is_regular_file(error) ||
        entry.last_write_time(error) > old_enough) {
      continue;
    }
    int fd = open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) unlink(entry.path().c_str());
    close(fd);
  }
}

// The longest file name the folder takes, in bytes.
std::size_t NameLimit(const std::string& folder) {
  long limit = pathconf(folder.c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

}  // namespace

std::string FittedFileName(std::string_view stem, std::string_view suffix, std::size_t limit) {
  if (stem.size() + suffix.size() <= limit || suffix.size() >= limit) {
    return std::string(stem) + std::string(suffix);
  }
  std::size_t cut = limit - suffix.size();
  // A UTF-8 character is never cut in two: back up to its first byte.
  while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
  return std::string(stem.substr(0, cut)) + std::string(suffix);
}

std::string DocumentFileName(std::string_view document_name) {
  std::string_view::size_type slash = document_name.rfind('/');
  std::string_view bare =
      slash == std::string_view::npos ? document_name : document_name.substr(slash + 1);
  return bare.empty() ? std::string("document") : std::string(bare);
}

FolderDestination::FolderDestination(std::string folder) : folder_(std::move(folder)) {
  if (folder_.empty()) folder_ = ".";
}

FolderDestination::~FolderDestination() {
  Abandon();
}

bool FolderDestination::Begin(std::string_view document_name) {
  Abandon();
  set_failure_reason(std::string());
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) return Fail(error.value());
  stem_ = DocumentFileName(document_name);
  std::string pattern =
      folder_ + "/" + std::string(kTempPrefix) + "XXXXXX" + std::string(kTempSuffix);
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkstemps creates the file with O_EXCL: nothing else is ever overwritten.
  int fd = mkstemps(name.data(), static_cast<int>(kTempSuffix.size()));
  if (fd < 0) return Fail(errno);
  file_ = DocumentFile(fd);
  temp_path_ = name.data();
  flock(fd, LOCK_EX | LOCK_NB);
  RemoveStaleTemporaries(folder_);
  // The finished file gets the permissions of any file the user makes.
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  // A real write proves that the folder takes files, whatever the
  // permission bits say (root passes every permission check).
  static constexpr char kProbe[] = "%PDF";
  if (write(fd, kProbe, 4) != 4 || ftruncate(fd, 0) != 0) return Fail(errno);
  return true;
}

bool FolderDestination::Fail(int error_number) {
  Abandon();
  set_failure_reason(SystemErrorReason(error_number));
  return false;
}

bool FolderDestination::Write(std::span<const std::uint8_t> bytes) {
  if (!file_.is_open()) return false;
  int error = file_.Append(bytes);
  return error == 0 || Fail(error);
}

bool FolderDestination::Reserve(std::uint64_t bytes) {
  if (!file_.is_open()) return false;
  int error = file_.Reserve(bytes);
  return error == 0 || Fail(error);
}

int FolderDestination::RenameToFreeName() {
  const std::size_t limit = NameLimit(folder_);
  for (int n = 1; n < 100000; ++n) {
    std::string suffix = n == 1 ? ".pdf" : " (" + std::to_string(n) + ").pdf";
    std::string path = folder_ + "/" + FittedFileName(stem_, suffix, limit);
    if (RenameNoReplace(temp_path_, path)) {
      finished_path_ = path;
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

bool FolderDestination::Finish() {
  if (!file_.is_open()) return false;
  int error = file_.Complete();
  int closed = file_.Close();
  if (error == 0) error = closed;
  if (error == 0) error = RenameToFreeName();
  if (error != 0) return Fail(error);
  temp_path_.clear();
  SyncFolder(folder_);
  return true;
}

void FolderDestination::Abandon() {
  file_.Close();
  if (!temp_path_.empty()) {
    unlink(temp_path_.c_str());
    temp_path_.clear();
  }
}

}  // namespace lw::device
