// The toolkit's PDF writer compresses every stream it writes (the fonts'
// subsets; a PDF's pages where PdfSheets cannot write them) at zlib's
// default level and offers no setting for it. Lintove's own deflateInit_ is
// found before zlib's, so the writer's streams get the level chosen here.
//
// Measured on the rc_pier example's PDF (18.5 MB uncompressed; CPU time of
// zlib alone, best of five): level 6, the default, 0.32 s for 2.00 MB;
// level 4 0.13 s for 2.19 MB; level 1 0.08 s for 2.65 MB. For each 1 GB of
// page streams level 1 saves about 13 s for a third more bytes, which the
// disk writes in a fraction of that.
#include <zlib.h>

#include "adler32.hpp"

namespace {

constexpr int kPdfCompressionLevel = 1;

}  // namespace

extern "C" int deflateInit_(z_streamp stream, int level, const char* version, int streamSize) {
    if (level == Z_DEFAULT_COMPRESSION) level = kPdfCompressionLevel;
    // zlib's own deflateInit_ with its default window and memory level.
    return deflateInit2_(stream, level, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY, version, streamSize);
}

// zlib checksums every byte it compresses; the same sum, sixteen bytes at a
// time (adler32.hpp).
extern "C" uLong adler32_z(uLong adler, const Bytef* buf, z_size_t len) {
    if (!buf) return 1;
    return lintove::Adler32(static_cast<std::uint32_t>(adler), buf, len);
}

extern "C" uLong adler32(uLong adler, const Bytef* buf, uInt len) { return adler32_z(adler, buf, len); }
