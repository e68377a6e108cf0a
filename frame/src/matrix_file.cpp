#include "matrix_file.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <new>

#include "common/format.hpp"
#include "common/heap.hpp"
#include "frame/model.hpp"

namespace frame {

namespace {
// Alignment of buffers, offsets and lengths that direct writes need on every
// block device of 512 or 4096-byte sectors.
constexpr std::size_t kAlign = 4096;
// As large as one request to the disk may be.
constexpr std::size_t kBlockBytes = 4 << 20;
constexpr int kBlocks = 4;
// Two writes in flight keep the disk busier than one.
constexpr int kWriters = 2;
constexpr char kZero[] = "0.000000,";
constexpr std::size_t kZeroBytes = sizeof kZero - 1;
constexpr std::size_t kZeroEntries = 4096;

bool ClearDirect(int fd) {
    const int flags = fcntl(fd, F_GETFL);
    return flags >= 0 && fcntl(fd, F_SETFL, flags & ~O_DIRECT) == 0;
}

// The file is 1.5 GB at the input limits. Through the page cache the kernel
// copies it into as many fresh pages, which on this kind of machine costs far
// more than the disk; written directly from a few blocks that stay in use
// (filled here, written by threads of their own) it costs next to nothing.
// The blocks lie in large pages: a direct write pins its buffer page by page,
// and from 4 KB pages that takes four times as long as the disk (1.3 GB: 1.1
// to 1.6 s against 0.2 to 0.4 s).
class BlockWriter {
public:
    explicit BlockWriter(int fd) : fd_(fd) {
        direct_ = (fcntl(fd, F_GETFL) & O_DIRECT) != 0;
        mapped_ = mmap(nullptr, kMapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped_ == MAP_FAILED) throw std::bad_alloc();
        const auto at = reinterpret_cast<std::uintptr_t>(mapped_);
        char* first = reinterpret_cast<char*>((at + common::kLargePage - 1) / common::kLargePage * common::kLargePage);
        madvise(first, kBlocks * kBlockBytes, MADV_HUGEPAGE);
        for (int k = 0; k < kBlocks; ++k) free_.push_back(first + k * kBlockBytes);
        cur_ = Take();
        for (std::thread& t : io_) t = std::thread([this] { Drain(); });
    }
    ~BlockWriter() {
        {
            std::lock_guard<std::mutex> lock(m_);
            closing_ = true;
        }
        cv_.notify_all();
        for (std::thread& t : io_) t.join();
        munmap(mapped_, kMapped);
    }
    BlockWriter(const BlockWriter&) = delete;
    BlockWriter& operator=(const BlockWriter&) = delete;

    bool Append(const char* p, std::size_t n) {
        while (n > 0) {
            const std::size_t k = std::min(n, kBlockBytes - used_);
            std::memcpy(cur_ + used_, p, k);
            used_ += k;
            p += k;
            n -= k;
            if (used_ == kBlockBytes && !Submit()) return false;
        }
        return true;
    }
    // Waits for every block, then writes the last one; false after any error.
    bool Finish() {
        {
            std::unique_lock<std::mutex> lock(m_);
            cv_.wait(lock, [this] { return full_.empty() && busy_ == 0; });
            if (failed_) return false;
        }
        // Only the tail past the last whole sector goes through the page cache.
        const std::size_t whole = used_ / kAlign * kAlign;
        if (!WriteAt(cur_, whole, offset_)) return false;
        if (whole == used_) return true;
        if (direct_.load() && !ClearDirect(fd_)) return false;
        direct_ = false;
        return WriteAt(cur_ + whole, used_ - whole, offset_ + static_cast<off_t>(whole));
    }

private:
    struct Job {
        char* block;
        off_t offset;
    };

    // Writes the whole range at offset; a direct write the file system
    // refuses is repeated through the page cache.
    bool WriteAt(const char* p, std::size_t n, off_t offset) {
        while (n > 0) {
            const ssize_t w = pwrite(fd_, p, n, offset);
            if (w < 0) {
                if (errno == EINTR) continue;
                if (errno == EINVAL && direct_.load() && ClearDirect(fd_)) {
                    direct_ = false;
                    continue;
                }
                return false;
            }
            p += w;
            n -= static_cast<std::size_t>(w);
            offset += w;
        }
        return true;
    }
    char* Take() {
        std::unique_lock<std::mutex> lock(m_);
        cv_.wait(lock, [this] { return !free_.empty() || failed_; });
        if (failed_) return nullptr;
        char* b = free_.front();
        free_.pop_front();
        return b;
    }
    bool Submit() {
        {
            std::lock_guard<std::mutex> lock(m_);
            if (failed_) return false;
            full_.push_back({cur_, offset_});
        }
        cv_.notify_one();
        offset_ += static_cast<off_t>(used_);
        used_ = 0;
        cur_ = Take();
        return cur_ != nullptr;
    }
    void Drain() {
        for (;;) {
            Job job{};
            {
                std::unique_lock<std::mutex> lock(m_);
                cv_.wait(lock, [this] { return !full_.empty() || closing_; });
                if (full_.empty()) return;
                job = full_.front();
                full_.pop_front();
                ++busy_;
            }
            const bool ok = WriteAt(job.block, kBlockBytes, job.offset);
            {
                std::lock_guard<std::mutex> lock(m_);
                --busy_;
                if (!ok) failed_ = true;
                free_.push_back(job.block);
            }
            cv_.notify_all();
        }
    }

    static constexpr std::size_t kMapped = kBlocks * kBlockBytes + common::kLargePage;
    int fd_;
    std::atomic<bool> direct_{false};
    void* mapped_ = nullptr;
    // The block being filled: the producing thread's alone.
    char* cur_ = nullptr;
    std::size_t used_ = 0;
    off_t offset_ = 0;

    std::mutex m_;
    std::condition_variable cv_;
    std::deque<char*> free_;
    std::deque<Job> full_;
    int busy_ = 0;
    bool failed_ = false;
    bool closing_ = false;
    std::array<std::thread, kWriters> io_;
};
}  // namespace

MatrixFile::MatrixFile(const std::filesystem::path& target, Rows rows) : rows_(std::move(rows)) {
    if (!file_.Create(target)) throw FatalInputError("ファイルを作成できません: " + target.filename().string());
    fd_ = file_.Descriptor();
    // Some file systems refuse direct writes: the page cache then.
    const int flags = fcntl(fd_, F_GETFL);
    if (flags >= 0) fcntl(fd_, F_SETFL, flags | O_DIRECT);
    thread_ = std::thread([this] { Write(); });
}

MatrixFile::~MatrixFile() {
    if (thread_.joinable()) thread_.join();
    if (!done_ && ok_) file_.Commit();
    file_.Abandon();
}

void MatrixFile::Write() {
    try {
        ok_ = WriteAll();
    } catch (const std::bad_alloc&) {
        ok_ = false;
    }
}

bool MatrixFile::WriteAll() {
    std::vector<char> zeros(kZeroEntries * kZeroBytes);
    for (std::size_t k = 0; k < kZeroEntries; ++k) std::memcpy(zeros.data() + k * kZeroBytes, kZero, kZeroBytes);
    BlockWriter out(fd_);
    auto addZeros = [&](long long count) -> bool {
        while (count > 0) {
            const std::size_t n = count < static_cast<long long>(kZeroEntries) ? static_cast<std::size_t>(count) : kZeroEntries;
            if (!out.Append(zeros.data(), n * kZeroBytes)) return false;
            count -= static_cast<long long>(n);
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
            number += ',';
            if (!out.Append(number.data(), number.size())) return false;
            col = m.cols[p] + 1;
        }
        if (!addZeros(m.n - col)) return false;
        if (!out.Append("\r\n", 2)) return false;
    }
    if (!out.Finish()) return false;
    fd_ = -1;
    return file_.CloseDescriptor();
}
void MatrixFile::Finish() {
    if (thread_.joinable()) thread_.join();
    if (done_) return;
    done_ = true;
    fd_ = -1;
    if (!ok_ || !file_.Commit()) {
        file_.Abandon();
        throw FatalInputError("ファイルを書き込めません: " + file_.Target().filename().string() +
                              (file_.cause().empty() ? "" : ": " + file_.cause()));
    }
}

void MatrixFile::Abandon() {
    stop_.store(true);
    if (thread_.joinable()) thread_.join();
    done_ = true;
    fd_ = -1;
    file_.Abandon();
}

}  // namespace frame
