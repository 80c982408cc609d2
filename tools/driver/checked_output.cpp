#include "tools/driver/checked_output.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "tools/driver/descriptor_wait.h"

namespace driver {

namespace {

constexpr size_t kBufferSize = 64 * 1024;

}  // namespace

CheckedOutput::CheckedOutput(int descriptor)
    : descriptor_(descriptor), line_by_line_(::isatty(descriptor) == 1), buffer_(kBufferSize) {
  Hold(0);
}

CheckedOutput::~CheckedOutput() {
  Drain();
}

void CheckedOutput::Hold(size_t used) {
  setp(buffer_.data(), buffer_.data() + (line_by_line_ ? used : buffer_.size()));
  pbump(static_cast<int>(used));
}

bool CheckedOutput::Drain() {
  if (error_ != 0) return false;
  // A full pipe in non-blocking mode, as a parent may share it, is waited for: the reader is slow.
  error_ = WriteWhole(descriptor_, pbase(), static_cast<size_t>(pptr() - pbase()));
  Hold(0);
  return error_ == 0;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof()))
    return Drain() ? traits_type::not_eof(c) : traits_type::eof();
  size_t used = static_cast<size_t>(pptr() - pbase());
  if (used == buffer_.size()) {
    if (!Drain()) return traits_type::eof();
    used = 0;
  }
  if (error_ != 0) return traits_type::eof();
  buffer_[used] = traits_type::to_char_type(c);
  Hold(used + 1);
  if (line_by_line_ && traits_type::to_char_type(c) == '\n' && !Drain()) return traits_type::eof();
  return c;
}

std::streamsize CheckedOutput::xsputn(const char* data, std::streamsize size) {
  if (error_ != 0 || size <= 0) return 0;
  if (!line_by_line_) return std::streambuf::xsputn(data, size);
  // A terminal: the piece into the buffer (written out whenever it fills), then out at once when it
  // holds a line's end.
  for (std::streamsize done = 0; done < size;) {
    size_t used = static_cast<size_t>(pptr() - pbase());
    if (used == buffer_.size()) {
      if (!Drain()) return done;
      used = 0;
    }
    const size_t part = std::min(buffer_.size() - used, static_cast<size_t>(size - done));
    std::memcpy(buffer_.data() + used, data + done, part);
    Hold(used + part);
    done += static_cast<std::streamsize>(part);
  }
  if (std::memchr(data, '\n', static_cast<size_t>(size)) != nullptr && !Drain()) return 0;
  return size;
}

int CheckedOutput::sync() {
  return Drain() ? 0 : -1;
}

}  // namespace driver
