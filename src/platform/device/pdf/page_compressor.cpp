/*
 * Turns byte spans into zlib streams with one libdeflate compressor, either in a buffer the object
 * keeps or in the caller's vector, sizing the output for the worst case first.
 */
#include "platform/device/pdf/page_compressor.h"

#include <libdeflate.h>

namespace lw::device {

PageCompressor::PageCompressor(int level) : compressor_(libdeflate_alloc_compressor(level)) {}

PageCompressor::~PageCompressor() {
  libdeflate_free_compressor(compressor_);
}

std::span<const std::uint8_t> PageCompressor::Compress(std::span<const std::uint8_t> data) {
  if (!compressor_) return {};
  std::size_t bound = libdeflate_zlib_compress_bound(compressor_, data.size());
  // The buffer only grows; the span returned marks how much of it this stream fills.
  if (output_.size() < bound) output_.resize(bound);
  std::size_t size =
      libdeflate_zlib_compress(compressor_, data.data(), data.size(), output_.data(), bound);
  return std::span<const std::uint8_t>(output_.data(), size);
}

bool PageCompressor::CompressTo(std::span<const std::uint8_t> data,
                                std::vector<std::uint8_t>& out) {
  if (!compressor_) return false;
  std::size_t bound = libdeflate_zlib_compress_bound(compressor_, data.size());
  if (out.size() < bound) out.resize(bound);
  std::size_t size =
      libdeflate_zlib_compress(compressor_, data.data(), data.size(), out.data(), bound);
  // libdeflate gives 0 when it fails, which leaves `out` empty.
  out.resize(size);
  return size > 0;
}

}  // namespace lw::device
