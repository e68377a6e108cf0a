#pragma once
// A page of a PDF kept among the tests' artefacts as a picture (PNG), drawn
// by poppler's pdftoppm. Its own PNG writer compresses hard: three quarters
// of its time on a report page (0.15 s of CPU); the page is taken from it as
// plain pixels instead and written with the fastest compression, the same
// picture in a file a quarter larger, in half the time.

#include <zlib.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace vek::testing {

namespace page_picture {

inline void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
}

inline void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    out += typed;
    PutBigEndian(out, static_cast<std::uint32_t>(
                          crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

}  // namespace page_picture

// Page `page` (from 1) of `pdf` drawn at `dpi`, in colour or in shades of
// gray, written to `png`. False when the page could not be drawn or written.
inline bool SavePagePicture(const std::filesystem::path& pdf, int page, const std::filesystem::path& png,
                            int dpi = 100, bool gray = false) {
    using namespace page_picture;
    const std::string n = std::to_string(page);
    const std::string command = "pdftoppm -f " + n + " -l " + n + " -r " + std::to_string(dpi) +
                                (gray ? " -gray" : "") + " -singlefile '" + pdf.string() + "' 2>/dev/null";
    // P6 (colour) or P5 (gray): the magic, the width, the height, 255, one
    // white-space character, then the rows.
    std::string image;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[1 << 16];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, p)) > 0;) image.append(buffer, got);
        if (pclose(p) != 0) return false;
    }
    int channels = 0;
    if (image.starts_with("P6")) channels = 3;
    if (image.starts_with("P5")) channels = 1;
    std::size_t at = 2;
    long fields[3] = {};
    for (long& field : fields) {
        while (at < image.size() && std::isspace(static_cast<unsigned char>(image[at]))) ++at;
        const std::size_t from = at;
        while (at < image.size() && std::isdigit(static_cast<unsigned char>(image[at]))) ++at;
        if (at == from) return false;
        field = std::stol(image.substr(from, at - from));
    }
    ++at;
    const long width = fields[0], height = fields[1], row = width * channels;
    if (channels == 0 || fields[2] != 255 || width <= 0 || height <= 0 ||
        image.size() - at != static_cast<std::size_t>(row * height))
        return false;
    // Each row after its filter byte (none).
    std::string rows;
    rows.reserve(static_cast<std::size_t>((row + 1) * height));
    for (long y = 0; y < height; ++y) rows.append(1, '\0').append(image, at + static_cast<std::size_t>(y * row), row);
    uLongf packed = compressBound(static_cast<uLong>(rows.size()));
    std::string data(packed, '\0');
    if (compress2(reinterpret_cast<Bytef*>(data.data()), &packed, reinterpret_cast<const Bytef*>(rows.data()),
                  static_cast<uLong>(rows.size()), Z_BEST_SPEED) != Z_OK)
        return false;
    data.resize(packed);
    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    // 8 bits a sample, RGB or gray, deflate, no filter method beyond the
    // rows' own, not interlaced.
    header += '\x08';
    header += channels == 3 ? '\x02' : '\x00';
    header.append(3, '\0');
    std::string file = "\x89PNG\r\n\x1a\n";
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", data);
    PutChunk(file, "IEND", "");
    std::filesystem::create_directories(png.parent_path());
    FILE* out = std::fopen(png.c_str(), "wb");
    if (!out) return false;
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    return std::fclose(out) == 0 && written;
}

}  // namespace vek::testing
