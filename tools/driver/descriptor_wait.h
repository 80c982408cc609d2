#pragma once
// A descriptor in non-blocking mode (a pipe a parent process shares that way) that is not ready is no
// failure: the driver waits for it.

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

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

// Writes the bytes whole, waiting while the descriptor is full (a non-blocking pipe whose reader is
// slow) rather than giving up; 0, or the errno of the write that failed. System calls only: a signal
// handler may use it.
inline int WriteWhole(int descriptor, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(descriptor, data, size);
    if (written > 0) {
      data += written;
      size -= static_cast<size_t>(written);
      continue;
    }
    if (written == 0) return EIO;  // no progress, and none to wait for
    if (errno == EINTR) continue;
    if ((errno == EAGAIN || errno == EWOULDBLOCK) && WaitUntilReady(descriptor, POLLOUT)) continue;
    return errno;
  }
  return 0;
}

}  // namespace driver
