// The one QApplication of a test executable, made on first use and kept to
// the end (destroying it before the widgets of other statics would crash).
#pragma once

#include <QApplication>

namespace lw::testing {

inline QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "listwright-test";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  return *application;
}

}  // namespace lw::testing
