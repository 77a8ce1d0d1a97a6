/// Makes writes fail for real, as on a disk that fills: while it lasts, no file of the process can grow past `bytes`,
/// and a write that would pass them writes what fits and fails.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>

namespace vesk {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::uintmax_t bytes) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_limit);
    const rlimit full{bytes, _limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &_limit);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  void (*_handler)(int);
  rlimit _limit{};
};

}  // namespace vesk
