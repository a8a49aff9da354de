#include "platform/fonts/font_libraries.h"

#include <dlfcn.h>
#include <unistd.h>

#include <string>

namespace lw::fonts {
namespace {

// The sonames of the libraries the program is built against.
const char* SharedObjectName(FontLibrary library) {
  switch (library) {
    case FontLibrary::kFreeType:
      return "libfreetype.so.6";
    case FontLibrary::kHarfBuzz:
      return "libharfbuzz.so.0";
    case FontLibrary::kHarfBuzzSubset:
      return "libharfbuzz-subset.so.0";
    case FontLibrary::kFontconfig:
      return "libfontconfig.so.1";
  }
  return "";
}

[[noreturn]] void Missing(const char* what) {
  const std::string message = std::string("listwright: ") + what + "\n";
  if (write(STDERR_FILENO, message.data(), message.size()) < 0) {
    // Nothing more can be said.
  }
  _exit(127);
}

void* Open(FontLibrary library) {
  void* handle = dlopen(SharedObjectName(library), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) Missing(dlerror());
  return handle;
}

void* Handle(FontLibrary library) {
  // Each is opened once, on first use; function-local statics are
  // initialised once even when threads race.
  switch (library) {
    case FontLibrary::kFreeType: {
      static void* const handle = Open(library);
      return handle;
    }
    case FontLibrary::kHarfBuzz: {
      static void* const handle = Open(library);
      return handle;
    }
    case FontLibrary::kHarfBuzzSubset: {
      static void* const handle = Open(library);
      return handle;
    }
    case FontLibrary::kFontconfig: {
      static void* const handle = Open(library);
      return handle;
    }
  }
  return nullptr;
}

}  // namespace

void* FontLibraryFunction(FontLibrary library, const char* name) {
  void* function = dlsym(Handle(library), name);
  if (function == nullptr) Missing(dlerror());
  return function;
}

}  // namespace lw::fonts
