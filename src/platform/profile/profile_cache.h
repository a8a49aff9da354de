// The settings files as this process last read them. A file is read and
// parsed once and its document reused while the file is unchanged: the same
// device and inode, size, and modification and change times. A writer
// replaces the file (a new inode), so any write, by this process or another,
// makes the next read read it anew.
#pragma once

#include <memory>
#include <string>

#include "platform/profile/profile_document.h"

namespace lw::profile {

// The document of the file at `path` as it is now; an empty document when
// the file is missing or cannot be read.
std::shared_ptr<const ProfileDocument> ReadProfileDocument(const std::string& path);

}  // namespace lw::profile
