#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "interrupt_flag.h"

namespace lw::cli {
namespace {

// The exit status of `body` run in a child process; -1 when a signal ended it.
int StatusOf(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Before the print run (a long settings load) a Ctrl+C ends the program at
// once; during it, it is noted for the next page end, and a second one ends
// the program.
TEST(InterruptFlag, EndsTheProgramBeforeThePrintAndCancelsItDuring) {
  for (int signal : {SIGINT, SIGTERM}) {
    EXPECT_EQ(StatusOf([&] {
                InstallInterruptHandler(3);
                ::raise(signal);
                return 0;
              }),
              3);
    EXPECT_EQ(StatusOf([&] {
                InstallInterruptHandler(3);
                DeferInterrupts();
                ::raise(signal);
                return InterruptRequested() == 1 ? 0 : 1;
              }),
              0);
    EXPECT_EQ(StatusOf([&] {
                InstallInterruptHandler(3);
                DeferInterrupts();
                ::raise(signal);
                ::raise(signal);
                return 0;
              }),
              -1);
  }
}

}  // namespace
}  // namespace lw::cli
