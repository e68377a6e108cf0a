#pragma once
// The Adler-32 checksum zlib keeps of every byte it compresses, sixteen
// bytes at a time: zlib's own sum takes them one by one, a tenth of the
// time the PDF's page streams take to compress. The same sum as zlib's
// adler32_z for any bytes (`data` may be null only when `size` is 0).

#include <cstddef>
#include <cstdint>

namespace lintove {

std::uint32_t Adler32(std::uint32_t adler, const unsigned char* data, std::size_t size);

}  // namespace lintove
