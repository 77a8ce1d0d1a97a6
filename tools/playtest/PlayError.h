/// A step of scripted play that cannot be done, or an expectation that does not hold.
#pragma once

#include <stdexcept>

namespace vesk {

class PlayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vesk
