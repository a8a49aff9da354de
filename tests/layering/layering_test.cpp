// The layering of the code, held against every #include of src/ and app/.
// The table below is the one place that states which folder may include
// which; the build's libraries follow the same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace lw {
namespace {

namespace fs = std::filesystem;

// Layer folders, the finest first, and what each may include. A folder
// always includes itself. Each layer folder is a library of its own, linked
// in the order platform, platform/ui, common, syntax, attributes, printer, listing,
// browser, shell, with the front ends in app/ on top; no folder may include
// one that lies above it, so no two folders include each other.
// platform/ui is the window API without Qt, which everything above may use
// except the listing engine; platform/ui/qt is its Qt implementation, which
// only the desktop front end reaches.
struct Rule {
  const char* folder;
  std::set<std::string> may_include;
};

const std::vector<Rule>& LayerRules() {
  static const std::vector<Rule> rules = {
      {"platform/ui/qt", {"platform", "platform/ui"}},
      {"platform/ui", {"platform"}},
      {"platform", {}},
      {"common", {"platform"}},
      {"syntax", {"platform", "common"}},
      {"attributes", {"platform", "platform/ui", "common"}},
      {"printer", {"platform", "platform/ui", "common"}},
      // The engine reads attributes and print settings and takes the
      // printer's services; it never reaches a window.
      {"listing", {"platform", "common", "syntax", "attributes", "printer"}},
      // The selection list implements the engine's SelectionSource and holds
      // per-file attributes.
      {"browser", {"platform", "platform/ui", "common", "syntax", "attributes", "listing"}},
      {"shell",
       {"platform", "platform/ui", "common", "syntax", "attributes", "printer", "listing",
        "browser"}},
      // The command-line front end: the engine and what lies below it, with
      // no window, browser or shell.
      {"app/listwright-print",
       {"platform", "common", "syntax", "attributes", "printer", "listing"}},
      {"app",
       {"platform", "platform/ui", "platform/ui/qt", "common", "syntax", "attributes", "printer",
        "listing", "browser", "shell"}},
  };
  return rules;
}

// Folders inside the platform library that lie in an order of their own,
// and which of them each may include: the settings files lie below the
// devices, which keep their set-ups in them. Its other files are free.
const std::vector<Rule>& PlatformRules() {
  static const std::vector<Rule> rules = {
      {"platform/messages", {}},
      {"platform/resources", {}},
      {"platform/files", {}},
      {"platform/profile", {"platform/files"}},
      {"platform/fonts", {}},
      {"platform/device", {"platform/files", "platform/fonts", "platform/profile"}},
      // Starting the printer settings asks the CUPS library for its server.
      {"platform/process", {"platform/device"}},
  };
  return rules;
}

// Where Qt headers may appear.
const std::vector<std::string> kQtFolders = {"platform/ui/qt", "app"};

const fs::path kRoot = LW_SOURCE_DIR;
// Headers the build writes from res/ (the control ids); each belongs to the
// layer of its path as a header of src/ would.
const fs::path kGenerated = fs::path(LW_BINARY_DIR) / "generated" / "include";

// The folder of `rules` that holds a path relative to src/ (or, for app/,
// to the root); none when no folder of the table holds it.
std::string FolderOf(const std::vector<Rule>& rules, const std::string& relative) {
  for (const Rule& rule : rules) {
    const std::string folder = std::string(rule.folder) + "/";
    if (relative.starts_with(folder)) return rule.folder;
  }
  return {};
}

std::string LayerOf(const std::string& relative) {
  return FolderOf(LayerRules(), relative);
}

const Rule& RuleOf(const std::vector<Rule>& rules, const std::string& folder) {
  return *std::find_if(rules.begin(), rules.end(),
                       [&](const Rule& r) { return r.folder == folder; });
}

struct Include {
  fs::path file;  // relative to the root of the repository
  int line;
  std::string target;
  bool angled;
};

std::vector<Include> IncludesOf(const fs::path& file) {
  static const std::regex include_line(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> found;
  std::ifstream in(kRoot / file);
  int number = 0;
  for (std::string text; std::getline(in, text);) {
    ++number;
    std::smatch m;
    if (std::regex_search(text, m, include_line)) {
      found.push_back({file, number, m[2].str(), m[1].str() == "<"});
    }
  }
  return found;
}

// Every source and header of src/ and app/, with the layer of its folder.
std::vector<std::pair<fs::path, std::string>> SourceFiles() {
  std::vector<std::pair<fs::path, std::string>> files;
  for (const char* top : {"src", "app"}) {
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / top)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      const fs::path relative = fs::relative(entry.path(), kRoot);
      const std::string layer = std::string(top) == "app"
                                    ? LayerOf(relative.generic_string())
                                    : LayerOf(fs::relative(entry.path(), kRoot / "src"));
      files.emplace_back(relative, layer);
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool IsQtHeader(const std::string& target) {
  static const std::regex qt(R"(^(Qt\w*(/|$)|Q[A-Z]\w*$))");
  return std::regex_search(target, qt);
}

TEST(Layering, EveryIncludeFollowsTheTable) {
  std::vector<std::string> faults;
  const auto files = SourceFiles();
  ASSERT_GT(files.size(), 100u);
  for (const auto& [file, layer] : files) {
    if (layer.empty()) {
      faults.push_back(file.string() + ": lies in no layer of the table");
      continue;
    }
    for (const Include& include : IncludesOf(file)) {
      if (include.angled) continue;
      // An include beside the file (app/ front ends) stays in its layer.
      if (fs::exists(kRoot / file.parent_path() / include.target)) continue;
      if (!fs::exists(kRoot / "src" / include.target) && !fs::exists(kGenerated / include.target)) {
        faults.push_back(file.string() + ":" + std::to_string(include.line) + ": \"" +
                         include.target + "\" is no file of src/");
        continue;
      }
      const std::string target_layer = LayerOf(include.target);
      if (target_layer == layer) continue;
      if (RuleOf(LayerRules(), layer).may_include.contains(target_layer)) continue;
      faults.push_back(file.string() + ":" + std::to_string(include.line) + ": includes \"" +
                       include.target + "\": " + layer + " may not include " + target_layer);
    }
  }
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

TEST(Layering, InsideThePlatformTheFoldersKeepTheirOrder) {
  for (const auto& [file, layer] : SourceFiles()) {
    if (layer != "platform") continue;
    const std::string folder =
        FolderOf(PlatformRules(), fs::relative(kRoot / file, kRoot / "src").generic_string());
    if (folder.empty()) continue;
    for (const Include& include : IncludesOf(file)) {
      if (include.angled) continue;
      const std::string target = FolderOf(PlatformRules(), include.target);
      if (target.empty() || target == folder) continue;
      if (RuleOf(PlatformRules(), folder).may_include.contains(target)) continue;
      ADD_FAILURE() << file.string() << ":" << include.line << ": includes \"" << include.target
                    << "\": " << folder << " may not include " << target;
    }
  }
}

// An order has no pair of folders that include each other, directly or
// round a ring.
TEST(Layering, TheTablesAreOrders) {
  for (const std::vector<Rule>* rules : {&LayerRules(), &PlatformRules()}) {
    for (const Rule& rule : *rules) {
      std::set<std::string> reached;
      std::vector<std::string> todo(rule.may_include.begin(), rule.may_include.end());
      while (!todo.empty()) {
        const std::string folder = todo.back();
        todo.pop_back();
        if (!reached.insert(folder).second) continue;
        for (const std::string& next : RuleOf(*rules, folder).may_include) todo.push_back(next);
      }
      EXPECT_FALSE(reached.contains(rule.folder)) << rule.folder << " reaches itself";
    }
  }
}

TEST(Layering, QtOnlyInItsLayerAndTheFrontEnds) {
  for (const auto& [file, layer] : SourceFiles()) {
    if (std::find(kQtFolders.begin(), kQtFolders.end(), layer) != kQtFolders.end()) continue;
    for (const Include& include : IncludesOf(file)) {
      if (include.angled && IsQtHeader(include.target)) {
        ADD_FAILURE() << file.string() << ":" << include.line << ": includes <" << include.target
                      << ">: Qt belongs to src/platform/ui/qt/ and app/ only";
      }
    }
  }
}

}  // namespace
}  // namespace lw
