#include "support/deadline.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>

namespace {

const char* reason = "";
struct sigaction previous {};

void giveUp(int /*signal*/) {
  constexpr char kPrefix[] = "\nOut of time: ";
  (void)!::write(STDERR_FILENO, kPrefix, sizeof kPrefix - 1);
  (void)!::write(STDERR_FILENO, reason, std::strlen(reason));
  (void)!::write(STDERR_FILENO, "\n", 1);
  ::_exit(1);
}

}  // namespace

Deadline::Deadline(unsigned seconds, const char* why) {
  reason = why;
  struct sigaction action {};
  action.sa_handler = giveUp;
  ::sigaction(SIGALRM, &action, &previous);
  ::alarm(seconds);
}

Deadline::~Deadline() {
  ::alarm(0);
  ::sigaction(SIGALRM, &previous, nullptr);
}
