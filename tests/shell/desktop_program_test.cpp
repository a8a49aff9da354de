// The entry function against the recording fake of the window API, the
// About box's procedure, and the built program staying up offscreen until
// it is killed.
#include "shell/desktop_program.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "common/control_ids.h"
#include "platform/resources/accelerator_table.h"
#include "platform/resources/dialog_template.h"
#include "settings_fixture.h"
#include "shell/about_box.h"
#include "shell/main_window.h"
#include "shell/program_context.h"
#include "shell/subsystems.h"
#include "support/fake_window_system.h"
#include "support/recording_sink.h"

extern char** environ;

namespace lw::testing {
namespace {

// Each member is passed to the next one's constructor, from sink to procedure, so the declaration
// order has to stay. The subsystems are the program's own class here, not a recording one.
class DesktopProgram : public SettingsTest {
 protected:
  RecordingSink sink;
  ProgramContext context{sink};
  Subsystems subsystems{context};
  WindowProcedure procedure{subsystems};
  FakeWindowSystem system;
};

// Made, titled, shown and initialised; the loop runs until Exit, which
// closes the help window; the status is 0.
TEST_F(DesktopProgram, RunsFromStartToExit) {
  // Filled in the order things happen: title, visibility and paths from the message loop, then the
  // version, because the About box opens only when the loop chooses its menu item.
  std::vector<std::string> seen;
  system.OnDialog("ABOUT_DLG", [&](FakeWindow& about) {
    seen.push_back(about.GetItemText(kAboutVersion));
    about.PressEscape();
    EXPECT_TRUE(about.open());
    about.PressEnter();
  });
  system.on_message_loop = [&](FakeWindow& main) {
    seen.push_back(main.GetTitle());
    seen.push_back(system.main_shown ? "shown" : "hidden");
    seen.push_back(context.files.settings_path.empty() ? "no paths" : "paths");
    // Set from inside the loop, once start-up is over, so that F1 finds a help file this test has
    // written.
    context.files.help_path = folder_.file("mox.hlp");
    WriteFile(folder_.file("mox.hlp"), "<html></html>");
    main.PressAccelerator(VK_F1, false);
    main.ChooseMenu(kCmdAbout);
    main.PressAccelerator('X', true);
  };
  EXPECT_EQ(RunDesktopProgram(procedure), 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"Listwright", "shown", "paths", "2.01.009"}));
  EXPECT_EQ(system.dialogs_run, std::vector<std::string>{"ABOUT_DLG"});
  // F1 accounts for the first help call and leaving the program for the second.
  ASSERT_EQ(system.help_calls.size(), 2u);
  EXPECT_EQ(system.help_calls[0].command, ui::HelpCommand::kIndex);
  EXPECT_EQ(system.help_calls[1].command, ui::HelpCommand::kQuit);
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(system.help_texts.contents, "&Contents");
  EXPECT_EQ(system.main_window(), nullptr);
  EXPECT_EQ(context.main_window.main_window, nullptr);
}

// Does nothing with any command; it is there because creating the owner window takes a procedure.
class Idle final : public ui::DialogProcedure {
 public:
  bool command(ui::Window&, int, ui::ControlEvent) override { return 0; }
};

TEST_F(DesktopProgram, AboutBoxAnswersOnlyItsOk) {
  system.OnDialog("ABOUT_DLG", [](FakeWindow& dialog) {
    EXPECT_EQ(dialog.GetItemText(kAboutVersion), "2.01.009");
    EXPECT_EQ(dialog.GetFocusItem(), kIdOk);
    // A close request from the window manager must leave the box open; the click on OK is what
    // lets ShowAbout return.
    dialog.CloseByWindowManager();
    EXPECT_TRUE(dialog.open());
    dialog.Click(kIdOk);
  });
  Idle idle;
  ui::Window* owner = system.CreateDialog(*LoadDialogTemplate("MAIN_DLG"), nullptr, idle);
  ASSERT_NE(owner, nullptr);
  ShowAbout(*owner);
  EXPECT_EQ(system.dialogs_run, std::vector<std::string>{"ABOUT_DLG"});
}

// QT_QPA_PLATFORM=offscreen listwright runs until it is killed.
TEST(DesktopBinary, StaysUpOffscreenUntilKilled) {
  std::string program = std::string(LW_BINARY_DIR) + "/app/listwright/listwright";
  TempFolder folder;
  // This is the child's whole environment, not an addition to the parent's, so its settings and
  // home folder both lie in the temporary folder.
  std::vector<std::string> environment = {"QT_QPA_PLATFORM=offscreen",
                                          "LISTWRIGHT_CONFIG_DIR=" + folder.path().string(),
                                          "HOME=" + folder.path().string()};
  std::vector<char*> envp;
  // The pointers refer into the strings of `environment`, which must stay unchanged until the
  // spawn; the null entry marks the end of the array.
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  char* argv[] = {program.data(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the child is still running and its pid once it has
  // ended, so this fails if the program quit within the 1.5 seconds.
  EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << "it ended with status " << status;
  kill(pid, SIGTERM);
  // Waits for the end and reaps the child. WIFSIGNALED is true only for death by signal, so a
  // normal exit on SIGTERM would fail the test.
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status));
}

}  // namespace
}  // namespace lw::testing
