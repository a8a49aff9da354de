// Replacing a file atomically under a lock, so that processes writing the
// same file never lose each other's changes and a crash leaves the old file
// or the new one, never a mix.
#pragma once

#include <sys/stat.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/profile/lock_wait.h"

namespace lw::profile {

// The change to make: given the file's present bytes (empty when it does
// not exist), the new bytes, or none to leave the file as it is.
using FileChange = std::function<std::optional<std::string>(const std::string& old_bytes)>;

// Takes the lock file `path`.lock beside the file, waiting for any other
// writer to finish (the lock file is opened for reading only where this
// user may not write it), removes the temporaries that killed writers left,
// reads the file, applies `change`, writes the result to a hidden temporary
// in the same folder, flushes it, renames it over the file and flushes the
// folder. A file that this user may not write is not replaced. A symbolic
// link is followed only when every link on the way and the file it ends at
// belong to this user or to root; the lock file and the temporary are never
// links. A missing folder is made only where MakeDefaultSettingsFolder
// makes it. With `observer`, a writer that finds the lock taken tells it
// while it waits, and gives up when it answers so. Gives 1 on success or
// when nothing was to change, 0 when any step failed or the write was
// given up; on failure the file is as it was.
int ReplaceFileLocked(const std::string& path, const FileChange& change,
                      LockWaitObserver* observer = nullptr);

// The file's bytes, or none when it cannot be read; `opened`, when given,
// receives the status of the file that was read.
std::optional<std::string> ReadWholeFile(const std::string& path, struct stat* opened = nullptr);

}  // namespace lw::profile
