// Paths of folders: joining, the parent, the process's current folder, and
// the check that a folder can be changed to.
#pragma once

#include <string>
#include <string_view>

namespace lw::files {

// `folder`, a '/' unless it already ends with one (the root), and `name`.
std::string JoinPath(std::string_view folder, std::string_view name);

// The folder above `folder` (an absolute path without a trailing '/');
// the root for the root.
std::string ParentPath(std::string_view folder);

// The process's current folder; the root when it cannot be had.
std::string CurrentDirectory();

// Whether `folder` still names a folder (a link to one included). A
// folder that exists but cannot be read still exists.
bool FolderExists(const std::string& folder);

// Resolves `path` (absolute, or relative to `base`; empty for `base`
// itself) to the absolute folder it names, links and ".." resolved as the
// file system has them. Gives 1 and sets `resolved` when that folder can be
// read and entered; else 0, `resolved` untouched.
int ResolveDirectory(std::string_view base, std::string_view path, std::string& resolved);

}  // namespace lw::files
