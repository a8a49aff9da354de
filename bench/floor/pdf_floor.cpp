// The least a PDF printer could spend on a document: read the page
// streams (as many bytes as the listing's content), compress each with
// libdeflate at level 1 as its own stream, write the result into a
// temporary, fsync it and rename it. bench/pdf_bench.sh times it as a
// process beside listwright-print.
//   pdf_floor STREAMS OUTPUT
// STREAMS holds each page stream as a decimal length, a line feed and the
// bytes (what bench/page_streams.py writes).
#include <fcntl.h>
#include <libdeflate.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: pdf_floor STREAMS OUTPUT\n", stderr);
    return 2;
  }
  std::FILE* in = std::fopen(argv[1], "rb");
  if (!in) return 1;
  std::string data;
  char block[1 << 16];
  for (std::size_t n; (n = std::fread(block, 1, sizeof block, in)) > 0;) data.append(block, n);
  std::fclose(in);

  libdeflate_compressor* compressor = libdeflate_alloc_compressor(1);
  std::vector<unsigned char> out;
  std::vector<unsigned char> stream;
  std::size_t at = 0;
  while (at < data.size()) {
    const std::size_t line = data.find('\n', at);
    if (line == std::string::npos) break;
    const std::size_t length = std::strtoul(data.c_str() + at, nullptr, 10);
    at = line + 1;
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor, length);
    if (stream.size() < bound) stream.resize(bound);
    const std::size_t size =
        libdeflate_zlib_compress(compressor, data.data() + at, length, stream.data(), bound);
    out.insert(out.end(), stream.begin(), stream.begin() + static_cast<long>(size));
    at += length;
  }
  libdeflate_free_compressor(compressor);

  const std::string temp = std::string(argv[2]) + ".part";
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return 1;
  for (std::size_t done = 0; done < out.size();) {
    const ssize_t n = write(fd, out.data() + done, out.size() - done);
    if (n <= 0) return 1;
    done += static_cast<std::size_t>(n);
  }
  if (fsync(fd) != 0 || close(fd) != 0 || rename(temp.c_str(), argv[2]) != 0) return 1;
  return 0;
}
