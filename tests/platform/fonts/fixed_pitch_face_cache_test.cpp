// The kept faces: the same as a fresh search while fontconfig's
// configuration stands, and found again once another has replaced it.
#include "platform/fonts/fixed_pitch_face_cache.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace lw::fonts {
namespace {

std::vector<std::string> Names(const std::vector<FixedPitchFace>& faces) {
  std::vector<std::string> names;
  for (const FixedPitchFace& face : faces) names.push_back(face.face_name);
  return names;
}

// Makes fontconfig's configuration anew, as bringing it up to date after a
// change does (the program never needs to itself).
void ReplaceConfiguration() {
  void* library = ::dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(library, nullptr);
  auto reinitialize = reinterpret_cast<FcBool (*)()>(::dlsym(library, "FcInitReinitialize"));
  ASSERT_NE(reinitialize, nullptr);
  EXPECT_TRUE(reinitialize());
  ::dlclose(library);
}

TEST(FixedPitchFaceCache, FindsTheFacesAgainOnceTheConfigurationIsReplaced) {
  FixedPitchFaceCache cache;
  const std::vector<FixedPitchFace> faces = cache.Faces();
  const std::vector<std::string> installed = Names(faces);
  EXPECT_EQ(installed, Names(DiscoverFixedPitchFaces()));
  EXPECT_EQ(Names(cache.Faces()), installed);
  const FixedPitchFace* dejavu = FindFace(faces, "DejaVu Sans Mono");
  ASSERT_NE(dejavu, nullptr);

  // A configuration whose only font folder holds one face.
  testing::TempFolder folder;
  std::filesystem::create_directories(folder.path() / "fonts");
  std::filesystem::copy_file(dejavu->variants.front().file_path,
                             folder.path() / "fonts" / "mono.ttf");
  testing::WriteFile(folder.file("fonts.conf"), "<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>" +
                                                    folder.file("fonts") + "</dir>\n<cachedir>" +
                                                    folder.file("cache") +
                                                    "</cachedir>\n</fontconfig>\n");
  const char* previous = ::getenv("FONTCONFIG_FILE");
  const std::optional<std::string> saved =
      previous ? std::optional<std::string>(previous) : std::nullopt;
  ::setenv("FONTCONFIG_FILE", folder.file("fonts.conf").c_str(), 1);
  ReplaceConfiguration();
  EXPECT_EQ(Names(cache.Faces()), (std::vector<std::string>{"Courier", "DejaVu Sans Mono"}));

  if (saved) {
    ::setenv("FONTCONFIG_FILE", saved->c_str(), 1);
  } else {
    ::unsetenv("FONTCONFIG_FILE");
  }
  ReplaceConfiguration();
  EXPECT_EQ(Names(cache.Faces()), installed);
}

}  // namespace
}  // namespace lw::fonts
