// Real Qt windows offscreen, through the window API: the Qt window system
// installed for each test, and dialogs built from templates written in the
// test.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <string_view>

#include "platform/resources/dialog_template.h"
#include "platform/ui/qt/qt_window_system.h"
#include "support/qt_application.h"
#include "support/qt_driver.h"

namespace lw::testing {

class QtTest : public ::testing::Test {
 protected:
  ~QtTest() override {
    for (ui::Window* window : modeless_) window->Destroy();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::InstallWindowSystem(previous_);
  }

  static DialogTemplate Template(std::string_view text) {
    auto dialog = ParseDialogTemplate("TEST_DLG", text);
    EXPECT_TRUE(dialog) << text;
    return dialog.value_or(DialogTemplate{});
  }

  // A modeless dialog of `text`, shown and active.
  ui::Window& Show(std::string_view text, ScriptedProcedure& procedure) {
    ui::Window* window = system_.CreateDialog(Template(text), nullptr, procedure);
    EXPECT_NE(window, nullptr);
    modeless_.push_back(window);
    QWidget* top = Top(*window);
    top->show();
    top->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(top));
    return *window;
  }

  QApplication& application_ = TestApplication();
  ui::qt::QtWindowSystem system_;
  ui::WindowSystem* previous_ = ui::InstallWindowSystem(&system_);
  std::vector<ui::Window*> modeless_;
};

}  // namespace lw::testing
