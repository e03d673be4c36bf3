// Every failure of an operation is one of these, or the standard library's std::bad_alloc.
#pragma once

#include <stdexcept>

struct Exception : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A text is not the number that it should be.
struct EConvertError : Exception {
  using Exception::Exception;
};

struct EFOpenError : Exception {
  using Exception::Exception;
};

struct EFCreateError : Exception {
  using Exception::Exception;
};

struct EReadError : Exception {
  using Exception::Exception;
};

struct EWriteError : Exception {
  using Exception::Exception;
};

struct EThread : Exception {
  using Exception::Exception;
};
