/*
 * Splits dropped paths into folders and the rest, opens the first folder and adds the rest to the
 * selection list.
 */
#include "browser/dropped_files.h"

#include <optional>

#include "browser/directory_list.h"
#include "browser/selection_list.h"
#include "platform/files/directory_path.h"

namespace lw {

void AddDroppedFiles(ui::Window& window, MessageSink& sink, BrowserState& state,
                     const std::vector<std::string>& paths) {
  std::optional<std::string> folder;
  std::vector<std::string> files;
  for (const std::string& path : paths) {
    if (files::FolderExists(path)) {
      if (!folder) folder = path;
    } else {
      // A path that does not exist also lands here; AddNamedFiles reports it.
      files.push_back(path);
    }
  }
  if (folder) ChangeDirectory(window, state, *folder);
  if (!files.empty()) AddNamedFiles(window, sink, state, files);
}

}  // namespace lw
