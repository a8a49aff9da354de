// The one QApplication of a test executable: made on first use and deleted
// when the tests have run, before the static objects of Qt itself go.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

namespace lw::testing {

class QtApplicationEnvironment final : public ::testing::Environment {
 public:
  static QApplication& Application() {
    static int argc = 1;
    static char name[] = "listwright-test";
    static char* argv[] = {name, nullptr};
    if (!application_) application_ = new QApplication(argc, argv);
    return *application_;
  }
  void TearDown() override {
    delete application_;
    application_ = nullptr;
  }

 private:
  inline static QApplication* application_ = nullptr;
};

inline ::testing::Environment* const kQtApplicationEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

inline QApplication& TestApplication() {
  return QtApplicationEnvironment::Application();
}

}  // namespace lw::testing
