// The output folder of a run, held open from the first document on: every
// file is made, renamed and removed relative to it, so a folder moved or
// renamed during the run still gets its documents and keeps no
// temporaries. Opening it makes it when it is missing and sweeps the
// temporaries that dead writers left in it; each failure says which path
// failed and why ("cannot write /home/u/Listings: permission denied").
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace lw::device {

// Temporaries are named .listwright-XXXXXX.pdf.part; each is locked while
// its writer lives.
inline constexpr std::string_view kTemporaryPrefix = ".listwright-";
inline constexpr std::string_view kTemporarySuffix = ".pdf.part";

class HeldFolder {
 public:
  // `path` is opened when first needed; the run is taken to begin now.
  explicit HeldFolder(std::string path);
  ~HeldFolder();
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;

  const std::string& path() const { return path_; }
  // The reason the last step failed, naming the path ("cannot write
  // /x/Listings: not a directory").
  const std::string& failure_reason() const { return failure_reason_; }

  // A new empty temporary in the folder, locked, its name in `name`: its
  // descriptor, or none when the folder cannot take files.
  std::optional<int> CreateTemporary(std::string& name);
  // Renames `from` to `to` in the folder unless `to` exists: 0, or the
  // error number (EEXIST when it exists).
  int RenameNoReplace(const std::string& from, const std::string& to);
  void Remove(const std::string& name);
  // The longest file name the folder takes, in bytes.
  std::size_t name_limit() const { return name_limit_; }

  // Takes the descriptor `fd` of a file just delivered, to sync it with
  // the others when the run ends.
  void NoteDelivered(int fd);
  // Makes what was delivered since the last call durable: the files and the
  // folder reach the disk. False when that failed.
  bool SyncDelivered();

 private:
  // Opens (and makes) the folder once; sweeps it when it opened.
  bool Open();
  bool Fail(std::string reason);
  bool FailWith(int error_number);
  void SweepStaleTemporaries();
  std::string TemporaryName();

  std::string path_;
  int fd_ = -1;
  std::size_t name_limit_ = 0;
  bool probed_ = false;
  std::time_t run_start_ = 0;
  std::string failure_reason_;
  std::mt19937_64 random_;
  // Descriptors of the files delivered and not synced yet; past a handful
  // the whole file system is synced at once.
  std::vector<int> unsynced_;
  bool sync_file_system_ = false;
  bool delivered_ = false;
};

}  // namespace lw::device
