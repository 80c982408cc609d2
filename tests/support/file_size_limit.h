#pragma once
// A limit on the size of the files this process writes, for a write that fails after its file exists
// (as on a full disk): a write past it fails with EFBIG, SIGXFSZ being ignored rather than ending the
// test program. Both are restored when it goes. Each test case runs as a process of its own.

#include <sys/resource.h>

#include <csignal>

namespace testsupport {

class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &was_);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &was_on_signal_);
    const struct rlimit limit { bytes, was_.rlim_max };
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~ScopedFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &was_);
    ::sigaction(SIGXFSZ, &was_on_signal_, nullptr);
  }
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

 private:
  struct rlimit was_ {};
  struct sigaction was_on_signal_ {};
};

}  // namespace testsupport
