// The font libraries' functions that the program calls, each defined here
// to forward to the library loaded at its first call (font_libraries.h).
// Each definition is checked against the library's own declaration.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_CID_H
#include FT_TRUETYPE_TABLES_H
#include <fontconfig/fontconfig.h>
#include <hb-subset.h>
#include <hb.h>

#include <cstdarg>

#include "platform/fonts/font_libraries.h"

namespace {

using lw::fonts::FontLibrary;
using lw::fonts::FontLibraryFunction;

// Turns the untyped address from FontLibraryFunction into a callable pointer. Function cannot be
// deduced from the arguments, so each caller names it, and it must be a pointer type:
// decltype(&FT_Done_Face) gives FT_Error (*)(FT_Face). There is no null test here or in the
// callers, because a missing library or function ends the program inside FontLibraryFunction and
// so never comes back as a value.
template <typename Function>
Function Resolve(FontLibrary library, const char* name) {
  // The cast checks nothing: a name paired with another function's type would still compile and
  // then be called with the wrong arguments. LW_FORWARD rules this out by making both the type and
  // the string from the one token `name`.
  return reinterpret_cast<Function>(FontLibraryFunction(library, name));
}

}  // namespace

// Defines `name` with the library's signature: the first call looks the
// library's own function up, every call passes its arguments on.
#define LW_FORWARD(library, result, name, parameters, arguments)                       \
  extern "C" result name parameters {                                                  \
    static const auto forward = Resolve<decltype(&name)>(FontLibrary::library, #name); \
    return forward arguments;                                                          \
  }

// This line becomes FT_Error FT_Done_Face(FT_Face a), whose static `forward` is set by Resolve
// with kFreeType and "FT_Done_Face" and then called as forward(a). The static is initialised once,
// even when threads make the first call together. Parameters and arguments stand in parentheses so
// that their commas do not split the macro's arguments. Since C functions cannot be overloaded, a
// line that disagrees with the header fails to compile; a wrong library constant does not, and
// shows only at the first call. HarfBuzz objects cross the two constants: hb_set_add, under
// kHarfBuzz, takes the set type that hb_subset_input_glyph_set, under kHarfBuzzSubset, returns.
LW_FORWARD(kFreeType, FT_Error, FT_Done_Face, (FT_Face a), (a))
LW_FORWARD(kFreeType, FT_Error, FT_Done_FreeType, (FT_Library a), (a))
LW_FORWARD(kFreeType, FT_Error, FT_Get_Advance, (FT_Face a, FT_UInt b, FT_Int32 c, FT_Fixed* d),
           (a, b, c, d))
LW_FORWARD(kFreeType, FT_Error, FT_Get_CID_Is_Internally_CID_Keyed, (FT_Face a, FT_Bool* b), (a, b))
LW_FORWARD(kFreeType, FT_UInt, FT_Get_Char_Index, (FT_Face a, FT_ULong b), (a, b))
LW_FORWARD(kFreeType, FT_UShort, FT_Get_FSType_Flags, (FT_Face a), (a))
LW_FORWARD(kFreeType, FT_Error, FT_Get_Glyph_Name, (FT_Face a, FT_UInt b, FT_Pointer c, FT_UInt d),
           (a, b, c, d))
LW_FORWARD(kFreeType, const char*, FT_Get_Postscript_Name, (FT_Face a), (a))
LW_FORWARD(kFreeType, void*, FT_Get_Sfnt_Table, (FT_Face a, FT_Sfnt_Tag b), (a, b))
LW_FORWARD(kFreeType, FT_Error, FT_Init_FreeType, (FT_Library * a), (a))
LW_FORWARD(kFreeType, FT_Error, FT_Load_Sfnt_Table,
           (FT_Face a, FT_ULong b, FT_Long c, FT_Byte* d, FT_ULong* e), (a, b, c, d, e))
LW_FORWARD(kFreeType, FT_Error, FT_New_Face, (FT_Library a, const char* b, FT_Long c, FT_Face* d),
           (a, b, c, d))
LW_FORWARD(kFreeType, FT_Error, FT_New_Memory_Face,
           (FT_Library a, const FT_Byte* b, FT_Long c, FT_Long d, FT_Face* e), (a, b, c, d, e))
LW_FORWARD(kFontconfig, FcBool, FcCharSetHasChar, (const FcCharSet* a, FcChar32 b), (a, b))
LW_FORWARD(kFontconfig, void, FcConfigDestroy, (FcConfig * a), (a))
LW_FORWARD(kFontconfig, FcConfig*, FcConfigGetCurrent, (), ())
LW_FORWARD(kFontconfig, FcConfig*, FcConfigReference, (FcConfig * a), (a))
LW_FORWARD(kFontconfig, FcBool, FcConfigSubstitute, (FcConfig * a, FcPattern* b, FcMatchKind c),
           (a, b, c))
LW_FORWARD(kFontconfig, FcBool, FcConfigUptoDate, (FcConfig * a), (a))
LW_FORWARD(kFontconfig, void, FcDefaultSubstitute, (FcPattern * a), (a))
LW_FORWARD(kFontconfig, FcFontSet*, FcFontList, (FcConfig * a, FcPattern* b, FcObjectSet* c),
           (a, b, c))
LW_FORWARD(kFontconfig, void, FcFontSetDestroy, (FcFontSet * a), (a))
LW_FORWARD(kFontconfig, FcFontSet*, FcFontSort,
           (FcConfig * a, FcPattern* b, FcBool c, FcCharSet** d, FcResult* e), (a, b, c, d, e))
LW_FORWARD(kFontconfig, FcBool, FcInit, (), ())
LW_FORWARD(kFontconfig, FcBool, FcInitBringUptoDate, (), ())
LW_FORWARD(kFontconfig, FcPattern*, FcNameParse, (const FcChar8* a), (a))
LW_FORWARD(kFontconfig, void, FcObjectSetDestroy, (FcObjectSet * a), (a))
LW_FORWARD(kFontconfig, FcBool, FcPatternAddInteger, (FcPattern * a, const char* b, int c),
           (a, b, c))
LW_FORWARD(kFontconfig, FcPattern*, FcPatternCreate, (), ())
LW_FORWARD(kFontconfig, void, FcPatternDestroy, (FcPattern * a), (a))
LW_FORWARD(kFontconfig, FcResult, FcPatternGetBool,
           (const FcPattern* a, const char* b, int c, FcBool* d), (a, b, c, d))
LW_FORWARD(kFontconfig, FcResult, FcPatternGetCharSet,
           (const FcPattern* a, const char* b, int c, FcCharSet** d), (a, b, c, d))
LW_FORWARD(kFontconfig, FcResult, FcPatternGetInteger,
           (const FcPattern* a, const char* b, int c, int* d), (a, b, c, d))
LW_FORWARD(kFontconfig, FcResult, FcPatternGetString,
           (const FcPattern* a, const char* b, int c, FcChar8** d), (a, b, c, d))
LW_FORWARD(kFontconfig, int, FcWeightToOpenType, (int a), (a))
LW_FORWARD(kHarfBuzz, hb_blob_t*, hb_blob_create_from_file_or_fail, (const char* a), (a))
LW_FORWARD(kHarfBuzz, hb_blob_t*, hb_blob_create_or_fail,
           (const char* a, unsigned int b, hb_memory_mode_t c, void* d, hb_destroy_func_t e),
           (a, b, c, d, e))
LW_FORWARD(kHarfBuzz, void, hb_blob_destroy, (hb_blob_t * a), (a))
LW_FORWARD(kHarfBuzz, const char*, hb_blob_get_data, (hb_blob_t * a, unsigned int* b), (a, b))
LW_FORWARD(kHarfBuzz, hb_face_t*, hb_face_create, (hb_blob_t * a, unsigned int b), (a, b))
LW_FORWARD(kHarfBuzz, void, hb_face_destroy, (hb_face_t * a), (a))
LW_FORWARD(kHarfBuzz, unsigned int, hb_face_get_glyph_count, (const hb_face_t* a), (a))
LW_FORWARD(kHarfBuzz, hb_blob_t*, hb_face_reference_blob, (hb_face_t * a), (a))
LW_FORWARD(kHarfBuzz, hb_blob_t*, hb_face_reference_table, (const hb_face_t* a, hb_tag_t b), (a, b))
LW_FORWARD(kHarfBuzz, hb_font_t*, hb_font_create, (hb_face_t * a), (a))
LW_FORWARD(kHarfBuzz, void, hb_font_destroy, (hb_font_t * a), (a))
LW_FORWARD(kHarfBuzz, hb_bool_t, hb_font_get_glyph_extents,
           (hb_font_t * a, hb_codepoint_t b, hb_glyph_extents_t* c), (a, b, c))
LW_FORWARD(kHarfBuzz, hb_position_t, hb_font_get_glyph_h_advance, (hb_font_t * a, hb_codepoint_t b),
           (a, b))
LW_FORWARD(kHarfBuzz, hb_bool_t, hb_font_get_nominal_glyph,
           (hb_font_t * a, hb_codepoint_t b, hb_codepoint_t* c), (a, b, c))
LW_FORWARD(kHarfBuzz, hb_codepoint_t, hb_map_get, (const hb_map_t* a, hb_codepoint_t b), (a, b))
LW_FORWARD(kHarfBuzz, void, hb_set_add, (hb_set_t * a, hb_codepoint_t b), (a, b))
LW_FORWARD(kHarfBuzzSubset, hb_subset_input_t*, hb_subset_input_create_or_fail, (), ())
LW_FORWARD(kHarfBuzzSubset, void, hb_subset_input_destroy, (hb_subset_input_t * a), (a))
LW_FORWARD(kHarfBuzzSubset, hb_set_t*, hb_subset_input_glyph_set, (hb_subset_input_t * a), (a))
LW_FORWARD(kHarfBuzzSubset, hb_set_t*, hb_subset_input_set,
           (hb_subset_input_t * a, hb_subset_sets_t b), (a, b))
LW_FORWARD(kHarfBuzzSubset, void, hb_subset_input_set_flags,
           (hb_subset_input_t * a, unsigned int b), (a, b))
LW_FORWARD(kHarfBuzzSubset, hb_set_t*, hb_subset_input_unicode_set, (hb_subset_input_t * a), (a))
LW_FORWARD(kHarfBuzzSubset, hb_face_t*, hb_subset_or_fail,
           (hb_face_t * a, const hb_subset_input_t* b), (a, b))
LW_FORWARD(kHarfBuzzSubset, hb_subset_plan_t*, hb_subset_plan_create_or_fail,
           (hb_face_t * a, const hb_subset_input_t* b), (a, b))
LW_FORWARD(kHarfBuzzSubset, void, hb_subset_plan_destroy, (hb_subset_plan_t * a), (a))
LW_FORWARD(kHarfBuzzSubset, hb_face_t*, hb_subset_plan_execute_or_fail, (hb_subset_plan_t * a), (a))
LW_FORWARD(kHarfBuzzSubset, const hb_map_t*, hb_subset_plan_old_to_new_glyph_mapping,
           (const hb_subset_plan_t* a), (a))

#undef LW_FORWARD

// A list of names ending in a null pointer: passed on as a va_list.
extern "C" FcObjectSet* FcObjectSetBuild(const char* first, ...) {
  // LW_FORWARD cannot serve here, as C++ has no way to pass a "..." on to another function. The
  // library's va_list variant is resolved in its place, so FcObjectSetBuild itself is never looked
  // up. The type and the string are written separately here and must be changed together, since
  // the compiler does not compare them.
  static const auto forward =
      Resolve<decltype(&FcObjectSetVaBuild)>(FontLibrary::kFontconfig, "FcObjectSetVaBuild");
  va_list rest;
  // va_start takes the last named parameter, so `rest` begins with the name after `first`; that is
  // why `first` is handed on separately below.
  va_start(rest, first);
  // With the arguments "family", "file" and a null pointer, `first` is "family" and `rest` yields
  // "file" and then the null that stops the reading. Without that null the library would read past
  // the arguments. It has to be passed as a pointer, because a plain 0 travels as an int, which
  // may be narrower.
  FcObjectSet* set = forward(first, rest);
  // Every va_start needs its va_end in the same function, so the result waits in `set` instead of
  // being returned straight from the call. After the call `rest` may not be read again, only
  // ended.
  va_end(rest);
  // The set belongs to the caller, who releases it with FcObjectSetDestroy.
  return set;
}
