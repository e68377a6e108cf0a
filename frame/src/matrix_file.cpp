#include "matrix_file.hpp"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "common/format.hpp"
#include "frame/model.hpp"

namespace frame {

namespace {
constexpr int kMaxIov = IOV_MAX < 1024 ? IOV_MAX : 1024;
constexpr std::size_t kTextBytes = 1 << 20;
constexpr std::size_t kZeroEntries = 8192;
constexpr char kZero[] = "0.000000,";
constexpr std::size_t kZeroBytes = sizeof kZero - 1;

// Writes and clears the pending pieces; false on a write error.
struct Pieces {
    iovec iov[kMaxIov];
    int count = 0;
    std::vector<char> text = std::vector<char>(kTextBytes);
    std::size_t used = 0;

    void Add(const char* p, std::size_t n) {
        if (count > 0 && static_cast<const char*>(iov[count - 1].iov_base) + iov[count - 1].iov_len == p) {
            iov[count - 1].iov_len += n;
            return;
        }
        iov[count].iov_base = const_cast<char*>(p);
        iov[count].iov_len = n;
        ++count;
    }
    // Text appended at the end of the buffer.
    char* TextEnd() { return text.data() + used; }
    void TextAdded(char* from, char* to) {
        Add(from, static_cast<std::size_t>(to - from));
        used += static_cast<std::size_t>(to - from);
    }
    bool Full() const { return count >= kMaxIov - 4 || used + 4096 > kTextBytes; }

    bool Flush(int fd) {
        int first = 0;
        while (first < count) {
            const int n = count - first;
            const ssize_t w = writev(fd, iov + first, n);
            if (w < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            std::size_t left = static_cast<std::size_t>(w);
            while (first < count && left >= iov[first].iov_len) left -= iov[first++].iov_len;
            if (left > 0) {
                iov[first].iov_base = static_cast<char*>(iov[first].iov_base) + left;
                iov[first].iov_len -= left;
            }
        }
        count = 0;
        used = 0;
        return true;
    }
};
}  // namespace

MatrixFile::MatrixFile(const std::filesystem::path& target, Rows rows)
    : target_(target), rows_(std::move(rows)) {
    temp_ = target;
    temp_ += ".tmp~";
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) throw FatalInputError("ファイルを作成できません: " + target.filename().string());
    thread_ = std::thread([this] { Write(); });
}

MatrixFile::~MatrixFile() {
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
    if (!done_) {
        std::error_code ec;
        if (ok_) std::filesystem::rename(temp_, target_, ec);
        else std::filesystem::remove(temp_, ec);
    }
}

void MatrixFile::Write() { ok_ = WriteAll(); }

bool MatrixFile::WriteAll() {
    std::vector<char> zeros(kZeroEntries * kZeroBytes);
    for (std::size_t k = 0; k < kZeroEntries; ++k) std::memcpy(zeros.data() + k * kZeroBytes, kZero, kZeroBytes);
    Pieces out;
    auto addZeros = [&](long long count) -> bool {
        // Short runs are copied beside their numbers, long ones point at the block.
        if (count <= 16) {
            char* from = out.TextEnd();
            char* p = from;
            for (long long k = 0; k < count; ++k, p += kZeroBytes) std::memcpy(p, kZero, kZeroBytes);
            out.TextAdded(from, p);
            return true;
        }
        while (count > 0) {
            const std::size_t n = count < static_cast<long long>(kZeroEntries) ? static_cast<std::size_t>(count) : kZeroEntries;
            out.iov[out.count].iov_base = zeros.data();
            out.iov[out.count].iov_len = n * kZeroBytes;
            ++out.count;
            count -= static_cast<long long>(n);
            if (out.Full() && !out.Flush(fd_)) return false;
        }
        return true;
    };
    std::string number;
    const Rows& m = rows_;
    for (int r = 0; r < m.n; ++r) {
        if (stop_.load(std::memory_order_relaxed)) return false;
        int col = 0;
        for (std::size_t p = m.rowStart[r]; p < m.rowStart[r + 1]; ++p) {
            if (!addZeros(m.cols[p] - col)) return false;
            number.clear();
            common::AppendFixed(number, m.vals[p], 0, 6);
            char* from = out.TextEnd();
            std::memcpy(from, number.data(), number.size());
            from[number.size()] = ',';
            out.TextAdded(from, from + number.size() + 1);
            col = m.cols[p] + 1;
            if (out.Full() && !out.Flush(fd_)) return false;
        }
        if (!addZeros(m.n - col)) return false;
        char* from = out.TextEnd();
        from[0] = '\r';
        from[1] = '\n';
        out.TextAdded(from, from + 2);
        if (out.Full() && !out.Flush(fd_)) return false;
    }
    if (!out.Flush(fd_)) return false;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    return closed;
}

void MatrixFile::Finish() {
    if (thread_.joinable()) thread_.join();
    if (done_) return;
    done_ = true;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    std::error_code ec;
    if (ok_) std::filesystem::rename(temp_, target_, ec);
    if (!ok_ || ec) {
        std::filesystem::remove(temp_, ec);
        throw FatalInputError("ファイルを書き込めません: " + target_.filename().string());
    }
}

void MatrixFile::Abandon() {
    stop_.store(true);
    if (thread_.joinable()) thread_.join();
    done_ = true;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    std::error_code ec;
    std::filesystem::remove(temp_, ec);
}

}  // namespace frame
