/*
 * Supplies the syntax rules for languages written in the manner of C. Each language has a table of
 * keywords and type names and a CFamilyRules constant that joins the table with the switches for
 * its special syntax; CFamilyRulesFor picks the constant. All of it is constexpr data that lives
 * as long as the program. A further language needs a table, a rules constant and a case in the
 * switch.
 */
#include "syntax/c_family_languages.h"

#include "syntax/keyword_table.h"

namespace lw {
namespace {

// Each language's keywords, then its type names.
constexpr KeywordTable<256> kC(
    "auto break case const continue default do else enum extern for goto if inline "
    "register restrict return sizeof static struct switch typedef union volatile while "
    "_Alignas _Alignof _Atomic _Generic _Noreturn _Static_assert _Thread_local alignas "
    "alignof constexpr false nullptr static_assert thread_local true typeof typeof_unqual",
    "char double float int long short signed unsigned void _Bool _Complex _Imaginary bool "
    "size_t ssize_t ptrdiff_t intptr_t uintptr_t intmax_t uintmax_t int8_t int16_t "
    "int32_t int64_t uint8_t uint16_t uint32_t uint64_t wchar_t char16_t char32_t off_t "
    "FILE va_list");

// The compiler joins neighbouring literals, so each piece needs a space before the next one
// begins: without it, xor_eq and restrict would become one word. The single comma separates the
// keywords from the type names.
constexpr KeywordTable<512> kCpp(
    "alignas alignof and and_eq asm auto bitand bitor break case catch class co_await "
    "co_return co_yield compl concept const consteval constexpr constinit const_cast "
    "continue decltype default delete do dynamic_cast else enum explicit export extern "
    "false final for friend goto if import inline module mutable namespace new noexcept "
    "not not_eq nullptr operator or or_eq override private protected public register "
    "reinterpret_cast requires return sizeof static static_assert static_cast struct "
    "switch template this thread_local throw true try typedef typeid typename union using "
    "virtual volatile while xor xor_eq "
    // C's own, for C headers read as C++.
    "restrict typeof _Alignas _Alignof _Atomic _Generic _Noreturn _Static_assert "
    "_Thread_local",
    "bool char char8_t char16_t char32_t double float int long short signed unsigned void "
    "wchar_t size_t ssize_t ptrdiff_t intptr_t uintptr_t int8_t int16_t int32_t int64_t "
    "uint8_t uint16_t uint32_t uint64_t intmax_t uintmax_t off_t FILE va_list _Bool _Complex "
    "_Imaginary");

// Words such as record, sealed and yield are keywords in Java only in certain places, but the
// table lists them outright, so a lookup by word alone also matches a variable named record.
// String and Object are classes, listed here with the primitive types.
constexpr KeywordTable<256> kJava(
    "abstract assert break case catch class const continue default do else enum extends "
    "final finally for goto if implements import instanceof interface native new package "
    "permits private protected public record return sealed static strictfp super switch "
    "synchronized this throw throws transient try var volatile while yield true false "
    "null",
    "boolean byte char double float int long short void String Object");

constexpr KeywordTable<256> kCsharp(
    "abstract as async await base break case catch checked class const continue default "
    "delegate do else enum event explicit extern false finally fixed for foreach get goto "
    "if implicit in init interface internal is lock nameof namespace new null operator "
    "out override params partial private protected public readonly record ref return "
    "sealed set sizeof stackalloc static struct switch this throw true try typeof "
    "unchecked unsafe using var virtual volatile when where while yield",
    "bool byte char decimal double dynamic float int long nint nuint object sbyte short "
    "string uint ulong ushort void");

// JavaScript with TypeScript's additions.
constexpr KeywordTable<256> kJavascript(
    "abstract as async await break case catch class const continue debugger declare "
    "default delete do else enum export extends false finally for from function get if "
    "implements import in instanceof interface is keyof let namespace new null of private "
    "protected public readonly return satisfies set static super switch this throw true "
    "try type typeof undefined var void while with yield",
    "any bigint boolean never number object string symbol unknown");

// In Go itself true, false, nil and iota are predeclared names, not keywords; they are listed here
// to be treated alike.
constexpr KeywordTable<128> kGo(
    "break case chan const continue default defer else fallthrough for func go goto if "
    "import interface map package range return select struct switch type var true false "
    "nil iota",
    "any bool byte complex64 complex128 error float32 float64 int int8 int16 int32 int64 "
    "rune string uint uint8 uint16 uint32 uint64 uintptr");

// The two spellings self and Self are distinct words in Rust, so both are listed. The type names
// include library types such as Vec and Option.
constexpr KeywordTable<256> kRust(
    "as async await break const continue crate dyn else enum extern false fn for if impl "
    "in let loop match mod move mut pub ref return self Self static struct super trait "
    "true type union unsafe use where while yield",
    "bool char f32 f64 i8 i16 i32 i64 i128 isize str u8 u16 u32 u64 u128 usize Box Option "
    "Result String Vec");

// Switches left out keep the defaults of CFamilyRules, and those named must follow the order of
// its members, as C++ demands of designated initializers. C23 allows 1'000 as a number, where the
// quote does not begin a character literal.
constexpr CFamilyRules kCRules{
    .words = kC.set(), .preprocessor = true, .line_splicing = true, .digit_separators = true};
constexpr CFamilyRules kCppRules{.words = kCpp.set(),
                                 .preprocessor = true,
                                 .line_splicing = true,
                                 .cpp_literals = true,
                                 .digit_separators = true};
// Java has neither a preprocessor nor lines joined by a backslash, so both switches stay out.
constexpr CFamilyRules kJavaRules{.words = kJava.set(), .java_text_blocks = true};
// C# has directives such as #region, but no lines joined by a backslash, and its digit separator
// is the underscore, not the quote.
constexpr CFamilyRules kCsharpRules{
    .words = kCsharp.set(), .preprocessor = true, .csharp_literals = true};
// In JavaScript a # begins a private name such as #count, not a directive.
constexpr CFamilyRules kJavascriptRules{.words = kJavascript.set(), .javascript = true};
constexpr CFamilyRules kGoRules{.words = kGo.set(), .go_raw_strings = true};
// Rust uses # for attributes such as #[derive], so the preprocessor switch must stay out here.
constexpr CFamilyRules kRustRules{.words = kRust.set(), .rust = true};

}  // namespace

// The result points to a constant that the caller does not own, and it is null for a language
// outside this family, so callers must check it.
const CFamilyRules* CFamilyRulesFor(Language language) {
  switch (language) {
    case Language::c:
      return &kCRules;
    case Language::cpp:
      return &kCppRules;
    case Language::java:
      return &kJavaRules;
    case Language::csharp:
      return &kCsharpRules;
    case Language::javascript:
      return &kJavascriptRules;
    case Language::go:
      return &kGoRules;
    case Language::rust:
      return &kRustRules;
    default:
      // A value newly added to Language also ends here until it gets a case of its own, and the
      // default keeps the compiler from warning about it.
      return nullptr;
  }
}

}  // namespace lw
