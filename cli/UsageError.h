#pragma once

#include <stdexcept>

namespace t406 {

/// Bad input on the command line or standard input: reported on one line of standard
/// error, with exit code 2 and nothing on standard output.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace t406
