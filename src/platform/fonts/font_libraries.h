// FreeType, HarfBuzz (with its subsetter) and fontconfig, loaded when the
// program first calls one of them rather than when it starts: most runs
// print in the built-in Courier and never need them, and binding them with
// what they pull in costs every start. The program calls the libraries'
// functions by their own names as always; font_library_calls.cpp defines
// each of those it uses, forwarding to the library loaded on demand. A
// function newly called needs its line there (the link names it if not).
#pragma once

namespace lw::fonts {

enum class FontLibrary { kFreeType, kHarfBuzz, kHarfBuzzSubset, kFontconfig };

// The address of the function `name` of `library`, which is loaded at the
// first call and kept for the life of the process. A library or function
// that is missing is an installation fault, as it would be when binding at
// start: the program says which and ends with status 127.
void* FontLibraryFunction(FontLibrary library, const char* name);

}  // namespace lw::fonts
