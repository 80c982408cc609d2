#include "tools/driver/checked_output.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace driver {

namespace {

constexpr size_t kBufferSize = 64 * 1024;

// Waits until the descriptor can be written; false, with errno set, when it cannot be waited for.
bool WaitWritable(int descriptor) {
  pollfd wanted{descriptor, POLLOUT, 0};
  while (::poll(&wanted, 1, -1) < 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

}  // namespace

CheckedOutput::CheckedOutput(int descriptor)
    : descriptor_(descriptor), line_by_line_(::isatty(descriptor) == 1), buffer_(kBufferSize) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

CheckedOutput::~CheckedOutput() {
  Drain();
}

bool CheckedOutput::Drain() {
  if (error_ != 0) return false;
  const char* from = pbase();
  size_t left = static_cast<size_t>(pptr() - pbase());
  while (left > 0) {
    const ssize_t written = ::write(descriptor_, from, left);
    if (written < 0 && errno == EINTR) continue;
    // A full pipe in non-blocking mode, as a parent may share it: no failure, the reader is slow.
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitWritable(descriptor_)) continue;
    if (written <= 0) {
      error_ = written < 0 ? errno : EIO;
      setp(buffer_.data(), buffer_.data() + buffer_.size());
      return false;
    }
    from += written;
    left -= static_cast<size_t>(written);
  }
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return true;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  if (line_by_line_ && traits_type::to_char_type(c) == '\n' && !Drain()) return traits_type::eof();
  return c;
}

std::streamsize CheckedOutput::xsputn(const char* data, std::streamsize size) {
  if (error_ != 0) return 0;
  const std::streamsize put = std::streambuf::xsputn(data, size);
  if (line_by_line_ && std::memchr(data, '\n', static_cast<size_t>(put)) != nullptr && !Drain()) return 0;
  return put;
}

int CheckedOutput::sync() {
  return Drain() ? 0 : -1;
}

}  // namespace driver
