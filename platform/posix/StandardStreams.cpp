#include "platform/posix/StandardStreams.h"

#include <cstdio>
#include <ext/stdio_sync_filebuf.h>

namespace duebook {
namespace {

// A stream on one of C's standard files, with no buffer of its own.
template <typename Stream>
struct StandardStream {
  StandardStream(std::FILE* file, std::ostream* tied, std::ios_base::fmtflags flags = {})
      : buffer(file), stream(&buffer) {
    stream.tie(tied);
    stream.setf(flags);
  }

  __gnu_cxx::stdio_sync_filebuf<char> buffer;
  Stream stream;
};

}  // namespace

std::istream& StandardInput() {
  static StandardStream<std::istream> input(stdin, &StandardOutput());
  return input.stream;
}

std::ostream& StandardOutput() {
  static StandardStream<std::ostream> output(stdout, nullptr);
  return output.stream;
}

std::ostream& StandardError() {
  static StandardStream<std::ostream> error(stderr, &StandardOutput(), std::ios_base::unitbuf);
  return error.stream;
}

}  // namespace duebook
