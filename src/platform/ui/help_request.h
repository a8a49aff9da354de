// What the program asks of the help window (WinHelp's commands).
#pragma once

#include <string>

namespace lw::ui {

enum class HelpCommand {
  kContext = 1,     // the topic whose anchor is the context number
  kQuit = 2,        // close the help window if it is open
  kIndex = 3,       // the index of the help file
  kHelpOnHelp = 4,  // the built-in page on using the help window
};

// The help window's own texts, from the string table.
struct HelpWindowTexts {
  std::string title;     // the window title when the document has none
  std::string contents;  // the button that shows the index
  std::string back;
  std::string forward;
};

}  // namespace lw::ui
