#pragma once
// The driver's script: a buffer over a file descriptor that keeps why a read failed (a folder given as
// the script, a closed standard input, an I/O error part way), so that a script that could not be read
// whole is never taken for one that ended.

#include <streambuf>
#include <vector>

namespace driver {

class CheckedInput : public std::streambuf {
 public:
  // Reads the descriptor, which stays open: the caller owns it. One in non-blocking mode is waited for.
  explicit CheckedInput(int descriptor);
  CheckedInput(const CheckedInput&) = delete;
  CheckedInput& operator=(const CheckedInput&) = delete;
  // The errno of the read that failed; 0 while every one went through. A stream over this buffer is bad
  // from then on, and the line the failure cut short is not given.
  int Error() const { return error_; }

 protected:
  int_type underflow() override;

 private:
  int descriptor_;
  std::vector<char> buffer_;
  int error_ = 0;
};

}  // namespace driver
