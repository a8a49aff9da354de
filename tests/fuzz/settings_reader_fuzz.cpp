// Fuzz target: any bytes as a settings file. The profile document must give
// its bytes back unchanged, an edit must read back as made and leave every
// other entry as it was, a section replaced whole must read as one written
// key by key, and the start-up readers must take whatever they find without
// harm.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "attributes/type_attributes_settings.h"
#include "browser/type_filter_settings.h"
#include "common/settings_fields.h"
#include "platform/ascii_case.h"
#include "platform/messages/standard_error_sink.h"
#include "platform/profile/file_paths.h"
#include "platform/profile/profile_document.h"
#include "printer/printer_settings_readers.h"
#include "printer/printer_settings_writers.h"
#include "shell/general_settings.h"

namespace {

using lw::profile::ProfileDocument;

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "settings fuzz: %s\n", what);
    std::abort();
  }
}

// Every value the document shows, by lower-cased section and key.
std::map<std::pair<std::string, std::string>, std::string> Values(const ProfileDocument& doc) {
  std::map<std::pair<std::string, std::string>, std::string> values;
  for (const auto& section : doc.Sections()) {
    for (const auto& key : doc.Keys(section)) {
      std::optional<std::string> value = doc.Value(section, key);
      Check(value.has_value(), "a listed key has no value");
      values[{lw::AsciiLowerCase(section), lw::AsciiLowerCase(key)}] = *value;
    }
  }
  return values;
}

void CheckDocument(std::string_view bytes) {
  ProfileDocument document(bytes);
  Check(document.Text() == bytes, "the text changed without an edit");
  auto before = Values(document);

  std::string section = "fuzz";
  std::string key = "key";
  if (auto sections = document.Sections(); !sections.empty()) {
    section = sections.front();
    if (auto keys = document.Keys(section); !keys.empty()) key = keys.back();
  }
  ProfileDocument edited(document.Text());
  edited.SetValue(section, key, "v,w");
  ProfileDocument reread(edited.Text());
  Check(reread.Value(section, key) == "v,w", "a written value does not read back");
  auto after = Values(reread);
  after.erase({lw::AsciiLowerCase(section), lw::AsciiLowerCase(key)});
  before.erase({lw::AsciiLowerCase(section), lw::AsciiLowerCase(key)});
  Check(after == before, "a write changed another entry");

  reread.DeleteKey(section, key);
  Check(!ProfileDocument(reread.Text()).Value(section, key), "a deleted key is still there");
  reread.DeleteSection(section);
  ProfileDocument without(reread.Text());
  Check(without.Keys(section).empty(), "a deleted section still has keys");

  // Replacing a section gives the text of deleting it and setting each key.
  const std::pair<std::string, std::string> entries[] = {{key, "r"}, {"k2", "s"}, {key, "t"}};
  ProfileDocument replaced(document.Text());
  replaced.ReplaceSection(section, entries);
  ProfileDocument stepwise(document.Text());
  stepwise.DeleteSection(section);
  for (const auto& [name, value] : entries) stepwise.SetValue(section, name, value);
  Check(replaced.Text() == stepwise.Text(),
        "a replaced section differs from one written key by key");
}

void CheckReaders(const std::string& path, const std::uint8_t* data, std::size_t size) {
  lw::StandardErrorSink sink;
  if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
  // Read as the program reads it, through a cache.
  lw::SettingsFiles files;
  files.settings_path = path;
  files.cache = std::make_shared<lw::profile::ProfileCache>();
  lw::PrintSettings settings;
  lw::TypeFilter filter;
  lw::GeneralSettings general;
  lw::TypeAttributesTable table;
  lw::LocalHeap heap;
  lw::LoadTypeFilterSettings(files, sink, heap, filter);
  lw::LoadGeneralSettings(files, settings, filter, general);
  lw::LoadFormattingSection(files, sink, heap, table);
  lw::ReadPrinterChoice(files, settings.current_printer);
  lw::ReadPrinterFont(files, settings.current_printer.device_name, settings.font);
  lw::ReadPrintableArea(files, settings.current_printer.device_name, settings.area);
  for (const auto& entry : table.entries) {
    Check(entry.key.empty() || entry.attributes.tab_size >= 2, "a tab size out of range");
    Check(entry.attributes.tab_size <= 16, "a tab size out of range");
  }
}

std::string settings_folder;
std::string settings_file;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string folder = (std::filesystem::temp_directory_path() / "lw-fuzz-XXXXXX").string();
  if (::mkdtemp(folder.data())) {
    settings_folder = folder;
    // The settings folder goes when the run ends.
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(settings_folder, ignored);
    });
    ::setenv("LISTWRIGHT_CONFIG_DIR", folder.c_str(), 1);
    settings_file = lw::BuildFilePaths().settings_path;
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckDocument(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!settings_file.empty()) CheckReaders(settings_file, data, size);
  return 0;
}
