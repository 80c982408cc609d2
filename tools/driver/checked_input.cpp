#include "tools/driver/checked_input.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "tools/driver/descriptor_wait.h"

namespace driver {

namespace {

constexpr size_t kBufferSize = 64 * 1024;

}  // namespace

CheckedInput::CheckedInput(int descriptor) : descriptor_(descriptor), buffer_(kBufferSize) {
  setg(buffer_.data(), buffer_.data(), buffer_.data());
}

CheckedInput::int_type CheckedInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  while (error_ == 0) {
    const ssize_t got = ::read(descriptor_, buffer_.data(), buffer_.size());
    if (got > 0) {
      setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
      return traits_type::to_int_type(*gptr());
    }
    if (got == 0) return traits_type::eof();  // the script's end, a writer gone included
    if (errno == EINTR) continue;
    if ((errno == EAGAIN || errno == EWOULDBLOCK) && WaitUntilReady(descriptor_, POLLIN)) continue;
    error_ = errno;
  }
  // Thrown, not the end: the stream reading takes it as a failure (bad), and the line it cut short is
  // dropped.
  throw std::system_error(error_, std::generic_category());
}

}  // namespace driver
