#include "common/file_access.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

namespace common {

namespace fs = std::filesystem;

namespace {

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "フォルダ";
    if (S_ISFIFO(mode)) return "名前付きパイプ";
    if (S_ISSOCK(mode)) return "ソケット";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "デバイス";
    return "特殊なファイル";
}

std::string TooLarge(const fs::path& path, std::uintmax_t bytes, std::uintmax_t limit) {
    return path.string() + " が大きすぎます（" + (bytes > limit ? std::to_string(bytes) + " バイト、" : "") +
           "上限 " + std::to_string(limit) + " バイト）";
}

}  // namespace

InputFile::~InputFile() { Close(); }

void InputFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool InputFile::Open(const fs::path& path, std::uintmax_t maxBytes) {
    Close();
    error_.clear();
    path_ = path;
    limit_ = maxBytes;
    size_ = read_ = 0;
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        error_ = "cannot open " + path.string();
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        error_ = "cannot read " + path.string();
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        error_ = path.string() + " は通常のファイルではありません（" + KindOf(st.st_mode) + "）";
        return false;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        ::close(fd);
        error_ = TooLarge(path, static_cast<std::uintmax_t>(st.st_size), maxBytes);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    fd_ = fd;
    size_ = static_cast<std::uintmax_t>(st.st_size);
    return true;
}

bool InputFile::Read(char* into, std::size_t count, std::size_t& got) {
    got = 0;
    if (fd_ < 0) {
        if (error_.empty()) error_ = "cannot read " + path_.string();
        return false;
    }
    for (;;) {
        const ssize_t n = ::read(fd_, into, count);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error_ = "cannot read " + path_.string() + ": " + std::strerror(errno);
            return false;
        }
        got = static_cast<std::size_t>(n);
        read_ += got;
        // A file that grew past its limit since it was opened.
        if (read_ > limit_) {
            error_ = TooLarge(path_, read_, limit_);
            return false;
        }
        return true;
    }
}

bool InputFile::ReadAll(std::string& bytes) {
    bytes.clear();
    // A file of known size in one read; what the size did not tell (a file
    // that grew, a /proc file) after it.
    bytes.resize(static_cast<std::size_t>(size_) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) bytes.resize(bytes.size() * 2);
        std::size_t got = 0;
        if (!Read(bytes.data() + used, bytes.size() - used, got)) {
            bytes.clear();
            return false;
        }
        if (got == 0) break;
        used += got;
    }
    bytes.resize(used);
    return true;
}

bool ReadWholeFile(const fs::path& path, std::string& bytes, std::string* error, std::uintmax_t maxBytes) {
    InputFile file;
    if (file.Open(path, maxBytes) && file.ReadAll(bytes)) return true;
    if (error) *error = file.error();
    return false;
}

bool ResultFile::Fail(std::string why) {
    error_ = std::move(why);
    Abandon();
    return false;
}

bool ResultFile::Create(const fs::path& target) {
    Abandon();
    error_.clear();
    target_ = target;
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkostemp creates the file anew (O_EXCL): nothing at that name is followed.
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        error_ = "cannot create a file in " + folder.string() + ": " + std::strerror(errno);
        return false;
    }
    ::fchmod(fd, 0644);
    fd_ = fd;
    temp_ = name.data();
    return true;
}

bool ResultFile::Write(const char* bytes, std::size_t count) {
    if (fd_ < 0) return Fail("cannot write " + target_.string());
    while (count > 0) {
        const ssize_t n = ::write(fd_, bytes, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Fail("cannot write " + target_.string() + ": " + std::strerror(n < 0 ? errno : ENOSPC));
        bytes += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

bool ResultFile::CloseDescriptor() {
    if (fd_ < 0) return true;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return Fail("cannot write " + target_.string() + ": " + std::strerror(errno));
    return true;
}

bool ResultFile::Commit() {
    if (temp_.empty()) {
        if (error_.empty()) error_ = "file not open";
        return false;
    }
    if (!CloseDescriptor()) return false;
    std::error_code ec;
    fs::rename(temp_, target_, ec);
    if (ec) return Fail("cannot replace " + target_.string() + ": " + ec.message());
    temp_.clear();
    return true;
}

void ResultFile::Abandon() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) {
        std::error_code ec;
        fs::remove(temp_, ec);
        temp_.clear();
    }
}

}  // namespace common
