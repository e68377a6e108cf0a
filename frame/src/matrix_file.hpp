#pragma once
// ks_data.csv: a square matrix in its full layout ("%f," for every entry,
// CRLF after each row), written on a thread of its own from a copy of the
// matrix's non-zero entries while the analysis goes on, in large blocks
// written directly to the disk where the file system allows.
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "common/file_access.hpp"

namespace frame {

class MatrixFile {
public:
    // Rows of an n x n matrix: row r holds cols/vals[rowStart[r] ..
    // rowStart[r + 1]) in ascending column order; every other entry is +0.
    struct Rows {
        int n = 0;
        std::vector<std::size_t> rowStart;
        std::vector<int> cols;
        std::vector<double> vals;
    };

    // Creates the temporary file at once (throws FatalInputError when it
    // cannot) and starts writing.
    MatrixFile(const std::filesystem::path& target, Rows rows);
    // Waits for the thread; a finished file is renamed into place, one not
    // finished removed.
    ~MatrixFile();
    MatrixFile(const MatrixFile&) = delete;
    MatrixFile& operator=(const MatrixFile&) = delete;

    // Waits for the file and renames it into place; throws FatalInputError
    // when it could not be written.
    void Finish();
    // Stops the writing and removes the temporary file.
    void Abandon();

private:
    void Write();
    bool WriteAll();

    common::ResultFile file_;
    Rows rows_;
    std::atomic<bool> stop_{false};
    int fd_ = -1;  // file_'s, for the writing thread
    bool ok_ = false;
    bool done_ = false;
    std::thread thread_;
};

}  // namespace frame
