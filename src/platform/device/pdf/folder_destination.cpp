/*
 * Delivers a run of documents into one folder. For each, Begin opens a temporary file and takes
 * the stem from the title, Write and Reserve work on that file, and Finish renames it to a free
 * name; FinishRun then syncs what was delivered. A failed write closes the file and removes its
 * temporary name, so further calls return false until the next Begin.
 */
#include "platform/device/pdf/folder_destination.h"

#include <unistd.h>

#include <cerrno>

#include "platform/device/system_error_reason.h"
#include "platform/files/home_folder.h"

namespace lw::device {
namespace {

// The longest extension kept whole when a name is shortened, its dot
// included.
constexpr std::size_t kLongestKeptExtension = 16;

// `cut` moved back to the first byte of the UTF-8 character it falls in.
std::size_t CharacterStart(std::string_view text, std::size_t cut) {
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}

}  // namespace

std::string FittedFileName(std::string_view stem, std::string_view suffix, std::size_t limit) {
  // A suffix that alone fills the limit leaves no room for the stem, so the name is returned
  // uncut; this also keeps the subtraction for the cut from wrapping below zero.
  if (stem.size() + suffix.size() <= limit || suffix.size() >= limit) {
    return std::string(stem) + std::string(suffix);
  }
  // The extension stays when something of the name before it is left.
  std::string_view extension;
  const std::size_t dot = stem.rfind('.');
  if (dot != std::string_view::npos && dot > 0 && stem.size() - dot <= kLongestKeptExtension &&
      stem.size() - dot + suffix.size() < limit) {
    extension = stem.substr(dot);
    stem = stem.substr(0, dot);
  }
  // With a limit of 10, "report.c" and ".pdf" give a cut of 10 - 4 - 2 = 4, hence "repo.c.pdf".
  // The cut is always below stem.size(), which CharacterStart relies on to read text[cut].
  const std::size_t cut = CharacterStart(stem, limit - suffix.size() - extension.size());
  return std::string(stem.substr(0, cut)) + std::string(extension) + std::string(suffix);
}

std::string DocumentFileName(std::string_view document_name) {
  std::string_view::size_type slash = document_name.rfind('/');
  std::string_view bare =
      slash == std::string_view::npos ? document_name : document_name.substr(slash + 1);
  return bare.empty() ? std::string("document") : std::string(bare);
}

std::string FolderDestination::delivered_to() const {
  return files::HomeAsTilde(finished_path_);
}

FolderDestination::FolderDestination(std::string folder) : folder_(std::move(folder)) {}

FolderDestination::~FolderDestination() {
  Abandon();
}

bool FolderDestination::Begin(std::string_view, std::string_view title) {
  Abandon();
  set_failure_reason(std::string());
  std::optional<int> fd = folder_.CreateTemporary(temp_name_);
  if (!fd) {
    // Without a temporary file, Abandon must find no name to remove.
    temp_name_.clear();
    set_failure_reason(folder_.failure_reason());
    return false;
  }
  file_ = DocumentFile(*fd);
  stem_ = DocumentFileName(title);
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
  for (int n = 1; n < 100000; ++n) {
    std::string suffix = n == 1 ? ".pdf" : " (" + std::to_string(n) + ").pdf";
    // Fitted anew each round, since " (10).pdf" is a byte longer than " (9).pdf" and may need a
    // shorter stem.
    std::string name = FittedFileName(stem_, suffix, folder_.name_limit());
    int error = folder_.RenameNoReplace(temp_name_, name);
    if (error == 0) {
      finished_path_ = folder_.path() + "/" + name;
      return 0;
    }
    if (error != EEXIST) return error;
  }
  return EEXIST;
}

bool FolderDestination::Finish() {
  if (!file_.is_open()) return false;
  int error = file_.Complete();
  // The file is synced with the others when the run ends.
  const int kept = error == 0 ? dup(file_.fd()) : -1;
  if (error == 0 && kept < 0) error = errno;
  // Closed before the rename so that an error reported by close still stops the delivery; `kept`
  // holds the file open for the later sync.
  int closed = file_.Close();
  if (error == 0) error = closed;
  if (error == 0) error = RenameToFreeName();
  if (error != 0) {
    if (kept >= 0) close(kept);
    return Fail(error);
  }
  // The rename used this name up, so Abandon must not try to remove it.
  temp_name_.clear();
  folder_.NoteDelivered(kept);
  return true;
}

bool FolderDestination::FinishRun() {
  if (folder_.SyncDelivered()) return true;
  set_failure_reason(folder_.failure_reason());
  return false;
}

void FolderDestination::Abandon() {
  file_.Close();
  if (!temp_name_.empty()) {
    folder_.Remove(temp_name_);
    temp_name_.clear();
  }
}

}  // namespace lw::device
