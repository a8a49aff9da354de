// The settings file under load: the start-up of listwright-print with a
// [formatting] section of 50,000 keys, a lookup in a 50 MB file (after the
// file changed, and again while it is unchanged), and writers contending
// for one file, counting the writes that were lost.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "attributes/type_attributes_settings.h"
#include "attributes/type_attributes_table.h"
#include "platform/messages/standard_error_sink.h"
#include "platform/profile/file_paths.h"
#include "platform/profile/private_profile.h"
#include "platform/profile/profile_cache.h"

extern char** environ;

namespace {

constexpr int kFormattingKeys = 50000;

// A folder of its own, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lw-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string file(const std::string& name) const { return path_ + "/" + name; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A [formatting] section of `count` keys: valid type keys ('.' and three
// characters) when `type_keys`, else names that are no type keys.
std::string FormattingSection(int count, bool type_keys) {
  static const std::string alphabet = "abcdefghijklmnopqrstuvwxyz0123456789_-+";
  const int n = static_cast<int>(alphabet.size());
  std::string text = "[general]\nclear_after=y\n[formatting]\n";
  for (int i = 0; i < count; ++i) {
    if (type_keys) {
      text += '.';
      text += alphabet[i / (n * n) % n];
      text += alphabet[i / n % n];
      text += alphabet[i % n];
    } else {
      text += "key" + std::to_string(i);
    }
    text += "=y,y,n,4,n\n";
  }
  return text;
}

// Peak resident memory since the last reset, in MB.
double PeakMemoryMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

void ResetPeakMemory() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

int Wait(pid_t child) {
  int status = 0;
  if (::waitpid(child, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// listwright-print --text on a small source, with the settings of `folder`.
void BM_StartUpWith50000FormattingKeys(benchmark::State& state) {
  ScratchFolder folder;
  WriteBytes(folder.file("mox.ini"), FormattingSection(kFormattingKeys, state.range(0) != 0));
  WriteBytes(folder.file("win.ini"), "");
  WriteBytes(folder.file("main.c"), "int main(void)\n{\n  return 0;\n}\n");
  std::vector<std::string> environment = {"LISTWRIGHT_CONFIG_DIR=" + folder.path(),
                                          "LISTWRIGHT_WIN_INI=" + folder.file("win.ini")};
  for (char** entry = environ; *entry; ++entry) {
    std::string_view text(*entry);
    if (!text.starts_with("LISTWRIGHT_")) environment.emplace_back(text);
  }
  std::vector<char*> envp;
  for (auto& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string program = LW_CLI_PATH;
  std::string text_option = "--text";
  std::string source = folder.file("main.c");
  char* argv[] = {program.data(), text_option.data(), source.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data()) != 0 ||
        Wait(child) != 0) {
      state.SkipWithError("listwright-print failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
}

// LoadFormattingSection alone, inside this process.
void BM_LoadFormattingSection(benchmark::State& state) {
  lw::StandardErrorSink sink;
  ScratchFolder folder;
  ::setenv("LISTWRIGHT_CONFIG_DIR", folder.path().c_str(), 1);
  const lw::SettingsFiles files = lw::BuildFilePaths();
  WriteBytes(files.settings_path, FormattingSection(kFormattingKeys, state.range(0) != 0));
  lw::LocalHeap heap;
  for (auto _ : state) {
    lw::TypeAttributesTable table;
    lw::LoadFormattingSection(files, sink, heap, table);
    benchmark::DoNotOptimize(table.entries.data());
  }
  ::unsetenv("LISTWRIGHT_CONFIG_DIR");
}

// A 50 MB settings file of sections with 100 keys each; the key looked up
// is in the last section. `changed`: the file is touched before each
// lookup, so it must be read again.
void LookupIn50MbFile(benchmark::State& state, bool changed) {
  ScratchFolder folder;
  const std::string ini = folder.file("big.ini");
  int sections = 0;
  {
    std::ofstream out(ini, std::ios::binary);
    while (out.tellp() < 50 << 20) {
      out << "[section" << sections++ << "]\n";
      for (int k = 0; k < 100; ++k) out << "key" << k << "=value of key " << k << "\n";
    }
  }
  const std::string last = "section" + std::to_string(sections - 1);
  const double file_mb = static_cast<double>(std::filesystem::file_size(ini)) / (1 << 20);
  ResetPeakMemory();
  const double before_mb = PeakMemoryMb();
  // Read as the program reads its settings, through a cache.
  lw::profile::ProfileCache cache;
  lw::GetPrivateProfileString("section0", "key0", "?", ini, &cache);
  timespec when[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
  for (auto _ : state) {
    if (changed) {
      state.PauseTiming();
      ++when[1].tv_sec;
      ::utimensat(AT_FDCWD, ini.c_str(), when, 0);
      state.ResumeTiming();
    }
    std::string value = lw::GetPrivateProfileString(last, "key99", "?", ini, &cache);
    if (value != "value of key 99") state.SkipWithError("wrong value");
  }
  state.counters["file_mb"] = file_mb;
  // The memory that reading the file takes, at its peak.
  state.counters["peak_mb"] = PeakMemoryMb() - before_mb;
}

void BM_LookupIn50MbFileAfterAChange(benchmark::State& state) {
  LookupIn50MbFile(state, true);
}
void BM_LookupIn50MbFileUnchanged(benchmark::State& state) {
  LookupIn50MbFile(state, false);
}

// range(0) writers, each writing range(1) keys of its own to a file that
// starts with range(2) KB of other entries; counts the keys that did not
// arrive and the writes that reported failure.
void BM_ContendedWriters(benchmark::State& state) {
  const int writers = static_cast<int>(state.range(0));
  const int writes = static_cast<int>(state.range(1));
  const std::string filler(static_cast<std::size_t>(state.range(2)) * 1024 - 20, 'f');
  int lost = 0;
  int failed = 0;
  for (auto _ : state) {
    ScratchFolder folder;
    const std::string ini = folder.file("mox.ini");
    WriteBytes(ini, "[filler]\nf=" + filler + "\n[s]\n");
    std::vector<pid_t> children;
    for (int c = 0; c < writers; ++c) {
      pid_t child = ::fork();
      if (child == 0) {
        int failures = 0;
        for (int i = 0; i < writes; ++i) {
          std::string key = "w" + std::to_string(c) + "_" + std::to_string(i);
          if (!lw::WritePrivateProfileString("s", key, std::to_string(i), ini)) ++failures;
        }
        ::_exit(failures > 255 ? 255 : failures);
      }
      children.push_back(child);
    }
    for (pid_t child : children) failed += Wait(child);
    for (int c = 0; c < writers; ++c) {
      for (int i = 0; i < writes; ++i) {
        std::string key = "w" + std::to_string(c) + "_" + std::to_string(i);
        if (lw::GetPrivateProfileString("s", key, "?", ini) != std::to_string(i)) ++lost;
      }
    }
  }
  state.counters["writers"] = writers;
  state.counters["writes"] = writers * writes;
  state.counters["lost"] = benchmark::Counter(lost, benchmark::Counter::kAvgIterations);
  state.counters["failed"] = benchmark::Counter(failed, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_StartUpWith50000FormattingKeys)
    ->ArgName("type_keys")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFormattingSection)
    ->ArgName("type_keys")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookupIn50MbFileAfterAChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookupIn50MbFileUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContendedWriters)
    ->ArgNames({"writers", "writes", "kb"})
    ->Args({2, 30, 5120})
    ->Args({4, 100, 1024})
    ->Args({4, 60, 5120})
    ->Args({2, 40, 20480})
    ->Args({2, 30, 40960})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
