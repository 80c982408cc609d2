#pragma once
// A descriptor in non-blocking mode (a pipe a parent process shares that way) that is not ready is no
// failure: the driver waits for it.

#include <poll.h>

#include <cerrno>

namespace driver {

// Waits until the descriptor is ready for `events` (POLLIN, POLLOUT); false, with errno set, when it
// cannot be waited for.
inline bool WaitUntilReady(int descriptor, short events) {
  pollfd wanted{descriptor, events, 0};
  while (::poll(&wanted, 1, -1) < 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

}  // namespace driver
