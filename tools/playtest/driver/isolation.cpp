#include "playtest/driver/isolation.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <system_error>

namespace playtest {
namespace {

// Never returns or unwinds: the folders and devices on the stack belong to the parent.
[[noreturn]] void runAndExit(const std::function<bool()>& work) noexcept {
  std::exit(work() ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace

bool runIsolated(const std::string& name, const std::function<bool()>& work) {
  std::cout.flush();
  const pid_t child = fork();
  if (child == 0) runAndExit(work);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0)
    throw std::system_error(errno, std::generic_category(), name);
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) std::raise(SIGPIPE);  // nobody reads on
  if (WIFSIGNALED(status)) std::cerr << name << ": crashed: " << strsignal(WTERMSIG(status)) << '\n';
  return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace playtest
