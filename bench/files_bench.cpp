// Reading a folder of 10,000 files as the file browser does at each rescan:
// the listing alone, the listing with the display form of each name, and a
// folder of symbolic links (one stat each) as the costly case.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/files/directory_listing.h"
#include "platform/files/display_name.h"

namespace {

constexpr int kFiles = 10000;

// A temporary folder holding `kFiles` empty files named like sources, or
// links to one file; removed when the program ends.
class BenchFolder {
 public:
  explicit BenchFolder(bool links) {
    std::string pattern = (std::filesystem::temp_directory_path() / "lw-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
    std::string target = path_ + "/.target";
    ::close(::open(target.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    char name[64];
    for (int i = 0; i < kFiles; ++i) {
      std::snprintf(name, sizeof name, "/module_%05d.%s", i, i % 3 ? "c" : "h");
      std::string file = path_ + name;
      if (links) {
        if (::symlink(target.c_str(), file.c_str()) != 0) throw std::runtime_error(file);
      } else {
        int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) throw std::runtime_error(file);
        ::close(fd);
      }
    }
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

const std::string& FilesFolder() {
  static const BenchFolder folder(false);
  return folder.path();
}

const std::string& LinksFolder() {
  static const BenchFolder folder(true);
  return folder.path();
}

void List(benchmark::State& state, const std::string& folder, bool display) {
  for (auto _ : state) {
    lw::files::DirectoryListing listing;
    if (!lw::files::ListDirectory(folder, listing)) state.SkipWithError("cannot list");
    if (display) {
      for (const std::string& name : listing.files) {
        benchmark::DoNotOptimize(lw::files::DisplayName(name));
      }
    }
    benchmark::DoNotOptimize(listing.files.data());
    state.counters["files"] = static_cast<double>(listing.files.size());
  }
}

void BM_ListFiles(benchmark::State& state) {
  List(state, FilesFolder(), false);
}
void BM_ListFilesForDisplay(benchmark::State& state) {
  List(state, FilesFolder(), true);
}
void BM_ListLinks(benchmark::State& state) {
  List(state, LinksFolder(), false);
}

BENCHMARK(BM_ListFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListFilesForDisplay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListLinks)->Unit(benchmark::kMillisecond);

}  // namespace
