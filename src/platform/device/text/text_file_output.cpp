#include "platform/device/text/text_file_output.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

namespace lw::device {
namespace {

constexpr std::string_view kTempPrefix = ".listwright-";
constexpr std::string_view kTempSuffix = ".txt.part";

std::string FolderOf(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file that writing to `path` reaches: a symbolic link to a file is
// followed, so that the link stays a link.
std::string Target(const std::string& path) {
  struct stat link {};
  if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  char* real = realpath(path.c_str(), nullptr);
  if (!real) return path;
  std::string target = real;
  free(real);
  return target;
}

}  // namespace

TextFileOutput::~TextFileOutput() {
  Abandon();
  Close();
}

bool TextFileOutput::Begin() {
  Abandon();
  if (direct_) {
    mode_ = Mode::kDirect;
    return true;
  }
  if (finished_once_) {
    document_start_ = lseek(fd_, 0, SEEK_END);
    if (document_start_ < 0) return Fail(errno);
    mode_ = Mode::kAppend;
    return true;
  }
  struct stat existing {};
  if (stat(path_.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
    // Non-blocking, so that a FIFO with no reader fails at once instead of
    // holding the program; the writes then block as usual.
    fd_ = open(path_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) return Fail(errno);
    fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    direct_ = true;
    mode_ = Mode::kDirect;
    return true;
  }
  return BeginTemporary();
}

bool TextFileOutput::BeginTemporary() {
  target_ = Target(path_);
  const std::string folder = FolderOf(target_);
  // A name the folder cannot hold fails now, not at the rename after the
  // whole document has been written.
  const long name_max = pathconf(folder.c_str(), _PC_NAME_MAX);
  const std::size_t name_length = target_.size() - target_.rfind('/') - 1;
  if (name_max > 0 && name_length > static_cast<std::size_t>(name_max)) {
    return Fail(ENAMETOOLONG);
  }
  std::string pattern =
      folder + "/" + std::string(kTempPrefix) + "XXXXXX" + std::string(kTempSuffix);
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkstemps creates the file with O_EXCL: nothing else is ever overwritten.
  fd_ = mkstemps(name.data(), static_cast<int>(kTempSuffix.size()));
  if (fd_ < 0) return Fail(errno);
  fcntl(fd_, F_SETFD, FD_CLOEXEC);
  temp_path_ = name.data();
  mode_ = Mode::kTemporary;
  // The file keeps the permissions it had; a new one gets those of any file
  // the user makes.
  struct stat existing {};
  mode_t permissions = 0;
  if (stat(target_.c_str(), &existing) == 0) {
    permissions = existing.st_mode & 07777;
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    permissions = 0666 & ~mask;
  }
  if (fchmod(fd_, permissions) != 0) {
    const int error = errno;
    Abandon();
    return Fail(error);
  }
  return true;
}

bool TextFileOutput::Write(std::string_view text) {
  if (mode_ == Mode::kNone) return Fail(EBADF);
  return WriteAll(fd_, text) || Fail(errno);
}

bool TextFileOutput::Finish() {
  if (mode_ == Mode::kNone) return Fail(EBADF);
  if (mode_ != Mode::kTemporary) {
    mode_ = Mode::kNone;
    return true;
  }
  if (fsync(fd_) != 0 || rename(temp_path_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    Abandon();
    return Fail(error);
  }
  mode_ = Mode::kNone;
  temp_path_.clear();
  finished_once_ = true;
  return true;
}

void TextFileOutput::Abandon() {
  switch (std::exchange(mode_, Mode::kNone)) {
    case Mode::kTemporary:
      Close();
      unlink(temp_path_.c_str());
      temp_path_.clear();
      break;
    case Mode::kAppend:
      if (ftruncate(fd_, document_start_) != 0) Fail(errno);
      break;
    case Mode::kDirect:
    case Mode::kNone:
      break;
  }
}

void TextFileOutput::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

}  // namespace lw::device
