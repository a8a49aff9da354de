// A settings folder of its own for each test: LISTWRIGHT_CONFIG_DIR points
// at a fresh temporary folder and the paths are built from it.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "common/local_heap.h"
#include "platform/profile/file_paths.h"
#include "support/temp_folder.h"

namespace lw::testing {

// Sets (or, with none, unsets) an environment variable for a scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = ::getenv(name)) previous_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (previous_) {
      ::setenv(name_, previous_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

class SettingsTest : public ::testing::Test {
 protected:
  void WriteSettings(const std::string& bytes) { WriteFile(ini(), bytes); }
  std::string Settings() const { return ReadFile(ini()); }
  const std::string& ini() const { return files_.settings_path; }

  TempFolder folder_;
  ScopedEnvironment config_dir_{"LISTWRIGHT_CONFIG_DIR", folder_.path().string()};
  SettingsFiles files_ = BuildFilePaths();
  LocalHeap heap_;
};

}  // namespace lw::testing
