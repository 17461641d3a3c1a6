#pragma once

#include <stdexcept>
#include <string>

namespace qm {

// Anything that goes wrong with a file or with user-supplied data. The text is
// meant for the user: what failed, on which file, and why.
class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A text that should have held a number but does not.
class InvalidNumber : public Error {
  public:
    using Error::Error;
};

// The chosen save could not be copied to the working copy, or replaced by it; it
// was left as it was. The text says why, for the user.
class CopyFailed : public Error {
  public:
    using Error::Error;
};

// A file that another program wrote while this one was about to replace it; it was
// left as the other program wrote it.
class FileChanged : public Error {
  public:
    using Error::Error;
};

}  // namespace qm
