#pragma once
// The driver's standard output: a buffer over a file descriptor that keeps why its first write failed
// (a full disk, a file-size limit, a closed pipe), so that a run whose facts were lost can stop and say
// so instead of ending with status 0.

#include <cstddef>
#include <streambuf>
#include <vector>

namespace driver {

class CheckedOutput : public std::streambuf {
 public:
  // A terminal is written line by line, so that each fact shows as it is printed; anything else when
  // the buffer fills and on flush.
  explicit CheckedOutput(int descriptor);
  CheckedOutput(const CheckedOutput&) = delete;
  CheckedOutput& operator=(const CheckedOutput&) = delete;
  ~CheckedOutput() override;
  // The errno of the first write that failed; 0 while every one went through. From then on nothing
  // more is written, and the stream over this buffer is bad.
  int Error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* data, std::streamsize size) override;
  int sync() override;

 private:
  // Writes out what the buffer holds; false when it could not be written whole.
  bool Drain();
  // Makes the put area hold the buffer's first `used` bytes. A terminal's ends there, so that every
  // character put, a line's end put alone included, comes through overflow; anything else's takes the
  // whole buffer.
  void Hold(size_t used);

  int descriptor_;
  bool line_by_line_;
  std::vector<char> buffer_;
  int error_ = 0;
};

}  // namespace driver
