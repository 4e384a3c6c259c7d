#pragma once

#include <signal.h>
#include <sys/resource.h>

// While it lives, a write fails once the file holds a few bytes, as on a disk that has run full.
class FullDisk {
 public:
  FullDisk() : previousHandler_(::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &previousLimit_);
    const rlimit fewBytes{4, previousLimit_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &fewBytes);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &previousLimit_);
    ::signal(SIGXFSZ, previousHandler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  sighandler_t previousHandler_;
  rlimit previousLimit_{};
};
