// Which lexer a file gets: by its name from the table in the resources,
// else by the interpreter its #! line names.
#include <gtest/gtest.h>

#include "syntax/language.h"

namespace lw {
namespace {

// The first line is passed empty, so the name alone has to decide. An extension matches in either
// case, as MAIN.C and schema.SQL show, while MAKEFILE does not match as a whole name. Only the
// last part of the path counts: the dot in dir.c/readme belongs to the folder, so that file has no
// extension.
TEST(LanguageForFile, ByExtensionOrWholeName) {
  struct Case {
    const char* name;
    Language expected;
  } cases[] = {
      {"main.c", Language::c},
      {"MAIN.C", Language::c},
      {"lexer.h", Language::cpp},
      {"widget.cpp", Language::cpp},
      {"Widget.HPP", Language::cpp},
      {"src/deep/path/x.cc", Language::cpp},
      {"App.java", Language::java},
      {"Program.cs", Language::csharp},
      {"index.js", Language::javascript},
      {"types.d.ts", Language::javascript},
      {"view.tsx", Language::javascript},
      {"server.go", Language::go},
      {"lib.rs", Language::rust},
      {"setup.py", Language::python},
      {"build.sh", Language::shell},
      {"/home/me/.bashrc", Language::shell},
      {"Makefile", Language::makefile},
      {"makefile", Language::makefile},
      {"GNUmakefile", Language::makefile},
      {"rules.mk", Language::makefile},
      {"unit.pas", Language::pascal},
      {"schema.SQL", Language::sql},
      {"notes.txt", Language::none},
      {"README", Language::none},
      {"", Language::none},
      // Whole names are exact, and a leading dot is no extension.
      {"MAKEFILE", Language::none},
      {"Makefile.bak", Language::none},
      {".c", Language::none},
      {"dir.c/readme", Language::none},
      {"archive.", Language::none},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageForFile(c.name, ""), c.expected) << c.name;
  }
}

// What follows #! comes down to a program name: its folders, a version as in python3.12 and a
// closing carriage return do not count. After env, options and assignments are passed over, so
// "#!/usr/bin/env PYTHONPATH=. python" gives python. An env with nothing after it gives none.
TEST(LanguageForFile, ExtensionlessScriptsByTheirInterpreter) {
  struct Case {
    const char* first_line;
    Language expected;
  } cases[] = {
      {"#!/bin/sh", Language::shell},
      {"#!/bin/bash -e", Language::shell},
      {"#! /usr/bin/dash", Language::shell},
      {"#!/usr/bin/zsh", Language::shell},
      {"#!/usr/bin/env bash", Language::shell},
      {"#!/usr/bin/env python3", Language::python},
      {"#!/usr/bin/python3.12", Language::python},
      {"#!/usr/bin/env -S python3 -u", Language::python},
      {"#!/usr/bin/env PYTHONPATH=. python", Language::python},
      {"#!/usr/bin/env node", Language::javascript},
      {"#!/usr/bin/make -f", Language::makefile},
      {"#!/bin/bash\r", Language::shell},
      {"#!/usr/bin/perl", Language::none},
      {"#!/usr/bin/env", Language::none},
      {"#!", Language::none},
      {"# /bin/sh", Language::none},
      {"echo hi", Language::none},
      {"", Language::none},
  };
  for (const Case& c : cases) {
    // Neither name has an extension or is a known whole name, so the result rests on the first
    // line; the second name adds folders.
    EXPECT_EQ(LanguageForFile("run", c.first_line), c.expected) << c.first_line;
    EXPECT_EQ(LanguageForFile("/usr/local/bin/tool", c.first_line), c.expected) << c.first_line;
  }
}

// Each pair points to two different languages, so an answer taken from the first line would fail.
TEST(LanguageForFile, AKnownNameOutweighsTheFirstLine) {
  EXPECT_EQ(LanguageForFile("tool.py", "#!/bin/sh"), Language::python);
  EXPECT_EQ(LanguageForFile("Makefile", "#!/usr/bin/env python3"), Language::makefile);
}

}  // namespace
}  // namespace lw
