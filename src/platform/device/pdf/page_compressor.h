// Compresses the streams of a PDF document (pages, font files) as zlib
// data for /FlateDecode, with one compressor and one output buffer that
// every stream reuses.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct libdeflate_compressor;

namespace lw::device {

// The level bench/pdf_bench.sh found best for listings: libdeflate's
// fastest, whose files are about 6% larger than level 6's and take half of
// its time to compress.
inline constexpr int kPageCompressionLevel = 1;

class PageCompressor {
 public:
  explicit PageCompressor(int level = kPageCompressionLevel);
  ~PageCompressor();
  PageCompressor(const PageCompressor&) = delete;
  PageCompressor& operator=(const PageCompressor&) = delete;

  // False when no compressor could be made.
  bool ok() const { return compressor_ != nullptr; }

  // The compressed form of `data`, valid until the next call; empty when
  // compressing failed.
  std::span<const std::uint8_t> Compress(std::span<const std::uint8_t> data);
  // The same into `out` (resized to it); false when compressing failed.
  bool CompressTo(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out);

 private:
  libdeflate_compressor* compressor_ = nullptr;
  std::vector<std::uint8_t> output_;
};

}  // namespace lw::device
