/// The errors of reading data: a stored value that is not what it should be, and a fault in the content.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vesk {

/// A place in a content file. The name's text lives as long as the run.
struct Source {
  std::string_view file;
  int line = 0;
};

class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads "file:line: cause". No frame catches it: the game cannot go on with broken content.
class ContentError : public std::runtime_error {
 public:
  ContentError(Source source, std::string_view cause)
      : std::runtime_error(std::string(source.file) + ':' + std::to_string(source.line) + ": " + std::string(cause)) {}
};

}  // namespace vesk
