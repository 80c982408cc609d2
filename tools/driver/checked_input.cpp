#include "tools/driver/checked_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "tools/driver/descriptor_wait.h"

namespace driver {

namespace {

constexpr size_t kBufferSize = 64 * 1024;

}  // namespace

CheckedInput::CheckedInput(int descriptor) : descriptor_(descriptor), buffer_(kBufferSize) {
  setg(buffer_.data(), buffer_.data(), buffer_.data());
}

void CheckedInput::WakeFor(int descriptor, std::function<void()> woken) {
  wake_descriptor_ = descriptor;
  woken_ = std::move(woken);
}

void CheckedInput::AwaitScript() {
  if (wake_descriptor_ < 0) return;  // the read waits
  pollfd wanted[2] = {{descriptor_, POLLIN, 0}, {wake_descriptor_, POLLIN, 0}};
  for (;;) {
    if (::poll(wanted, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;  // the read waits, and tells what is wrong with the script
    }
    if ((wanted[1].revents & (POLLNVAL | POLLERR)) != 0) {
      wake_descriptor_ = -1;  // gone: nothing more to wake for
      return;
    }
    if (wanted[1].revents != 0) woken_();
    if (wanted[0].revents != 0) return;
  }
}

CheckedInput::int_type CheckedInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  while (error_ == 0) {
    AwaitScript();
    const ssize_t got = ::read(descriptor_, buffer_.data(), buffer_.size());
    if (got > 0) {
      setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
      return traits_type::to_int_type(*gptr());
    }
    if (got == 0) return traits_type::eof();  // the script's end, a writer gone included
    if (errno == EINTR) continue;
    // Waited for with the descriptor to wake for, when there is one.
    if ((errno == EAGAIN || errno == EWOULDBLOCK) &&
        (wake_descriptor_ >= 0 || WaitUntilReady(descriptor_, POLLIN)))
      continue;
    error_ = errno;
  }
  // Thrown, not the end: the stream reading takes it as a failure (bad), and the line it cut short is
  // dropped.
  throw std::system_error(error_, std::generic_category());
}

}  // namespace driver
