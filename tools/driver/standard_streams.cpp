#include "tools/driver/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace driver {

namespace {

bool IsClosed(int descriptor) {
  return ::fcntl(descriptor, F_GETFD) < 0 && errno == EBADF;
}

// Puts /dev/null on the closed descriptor, for reading on standard input, for writing on the others.
// Left closed where /dev/null cannot be opened: nothing better can stand there.
void HoldWithNull(int descriptor) {
  const int null = ::open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
  if (null < 0 || null == descriptor) return;
  ::dup2(null, descriptor);
  ::close(null);
}

}  // namespace

ClosedStreams HoldClosedStandardStreams() {
  // All three looked at before any is held: /dev/null opened for one takes the lowest number free.
  const ClosedStreams closed{IsClosed(STDIN_FILENO), IsClosed(STDOUT_FILENO), IsClosed(STDERR_FILENO)};
  if (closed.input) HoldWithNull(STDIN_FILENO);
  if (closed.output) HoldWithNull(STDOUT_FILENO);
  if (closed.error) HoldWithNull(STDERR_FILENO);
  return closed;
}

}  // namespace driver
