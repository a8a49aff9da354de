#include "platform/device/cups/job_destination.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "platform/device/system_error_reason.h"

namespace lw::device::cups {
namespace {

// The folder for temporary files: TMPDIR where it names a folder, else /tmp.
std::string TemporaryFolder() {
  std::error_code error;
  std::string folder = std::filesystem::temp_directory_path(error).string();
  return error ? "/tmp" : folder;
}

// An unnamed file in `folder`, gone with its last descriptor, so that
// nothing of a document is ever left there; -1 with errno set.
int OpenUnnamedFile(const std::string& folder) {
  int fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
  // File systems without unnamed files: a named one, unlinked at once.
  std::string pattern = folder + "/.listwright-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd >= 0) unlink(name.data());
  return fd;
}

}  // namespace

bool JobDestination::Begin(std::string_view document_name, std::string_view) {
  Abandon();
  set_failure_reason(std::string());
  folder_ = TemporaryFolder();
  int fd = OpenUnnamedFile(folder_);
  if (fd < 0) return Fail(errno);
  file_ = DocumentFile(fd);
  if (job_.Open(queue_, std::string(document_name), job_options_) != 1) return Fail(0);
  return true;
}

bool JobDestination::Fail(int error_number) {
  set_failure_reason(error_number != 0
                         ? "cannot write " + folder_ + ": " + SystemErrorReason(error_number)
                         : job_.failure_reason());
  Abandon();
  return false;
}

bool JobDestination::Write(std::span<const std::uint8_t> bytes) {
  if (!file_.is_open()) return false;
  int error = file_.Append(bytes);
  return error == 0 || Fail(error);
}

bool JobDestination::Reserve(std::uint64_t bytes) {
  if (!file_.is_open()) return false;
  if (job_.CheckJob() != 1) return Fail(0);
  int error = file_.Reserve(bytes);
  return error == 0 || Fail(error);
}

bool JobDestination::Finish() {
  if (!file_.is_open()) return false;
  if (job_.Create() != 1) return Fail(0);
  const bool sent = job_.SendFile(file_.fd(), file_.size()) == 1;
  file_.Close();
  // A job cancelled on the server while the document went to it has not
  // printed, whatever the sending said; and its state tells best why a
  // sending failed.
  const bool alive = job_.ConfirmJob() == 1;
  if (sent && alive) return true;
  return Fail(0);
}

void JobDestination::Abandon() {
  job_.Cancel();
  file_.Close();
}

}  // namespace lw::device::cups
