#include "syntax/language.h"

namespace lw {

Language LanguageForFile(std::string_view, std::string_view) {
  return Language::none;
}

}  // namespace lw
