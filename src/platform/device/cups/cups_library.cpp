#include "platform/device/cups/cups_library.h"

#include <dlfcn.h>

#include <optional>

namespace lw::device::cups {
namespace {

// The soname of the libcups the program is built against.
constexpr const char* kLibraryName = "libcups.so.2";

std::optional<CupsLibrary> Load() {
  void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return std::nullopt;
  CupsLibrary library;
  bool complete = true;
#define LW_CUPS_RESOLVE(name)                                                    \
  library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, #name)); \
  complete = complete && library.name != nullptr;
  LW_CUPS_FUNCTIONS(LW_CUPS_RESOLVE)
#undef LW_CUPS_RESOLVE
  // The handle stays open: libcups keeps state of its own (the server
  // chosen, its threads' data) that must outlive any one caller.
  if (!complete) return std::nullopt;
  return library;
}

}  // namespace

const CupsLibrary* LoadCupsLibrary() {
  // Loaded once, then read only; a function-local static is thread-safe to
  // initialise and makes no start-up cost.
  static const std::optional<CupsLibrary> library = Load();
  return library ? &*library : nullptr;
}

const CupsLibrary& Cups() {
  return *LoadCupsLibrary();
}

}  // namespace lw::device::cups
