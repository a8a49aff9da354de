// The words and features of each language the C-family lexer reads.
#pragma once

#include "syntax/c_family_lexer.h"
#include "syntax/language.h"

namespace lw {

// The rules for `language`, or nullptr when another lexer reads it.
const CFamilyRules* CFamilyRulesFor(Language language);

}  // namespace lw
