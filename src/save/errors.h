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

}  // namespace qm
