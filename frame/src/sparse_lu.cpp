/*
 * Solves linear systems by LU factors without row exchanges, once on a sparse pattern and once on
 * a full square array. In the sparse case the pattern is fixed first, with the entries that
 * elimination will fill in; then values are added, rows may be held, and Factorize overwrites the
 * values with the factors that Solve reads. That order matters, as matrix and factors share one
 * array. Both kinds use the same pivot test and ask a step callback at each row whether to go on.
 */
#include "frame/sparse_lu.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace frame {

void SparseLU::Analyse(int n, const std::vector<std::vector<int>>& adjacent) {
    std::vector<std::size_t> start(n + 1, 0);
    for (int i = 0; i < n; ++i) start[i + 1] = start[i] + adjacent[i].size();
    std::vector<int> cols;
    cols.reserve(start[n]);
    for (const auto& a : adjacent) cols.insert(cols.end(), a.begin(), a.end());
    Analyse(n, start, cols);
}

// The adjacency must be symmetric, since only neighbours c > i are read and U mirrors L. With n =
// 3 and neighbours 0-1 and 0-2, column 0 gets {1, 2} and has parent 1, so column 1 inherits 2
// although 1 and 2 are not neighbours: lowStart is 0, 2, 3, 3 and each row has three entries.
void SparseLU::Analyse(int n, const std::vector<std::size_t>& start, const std::vector<int>& adj) {
    n_ = n;
    // Column structure of L (rows below the diagonal) by the elimination
    // tree: a column's pattern is its own lower entries merged with those of
    // its children, less the column itself. Patterns are kept in one array.
    std::vector<std::size_t> lowStart(n + 1, 0);
    std::vector<int> low;
    low.reserve(start[n] / 2 + n);
    std::vector<int> childHead(n, -1), childNext(n, -1);
    std::vector<int> mark(n, -1);
    for (int i = 0; i < n; ++i) {
        const std::size_t from = low.size();
        mark[i] = i;
        for (std::size_t p = start[i]; p < start[i + 1]; ++p) {
            const int c = adj[p];
            // mark[c] == i means row c is already in column i, which drops duplicates without
            // clearing the array between columns.
            if (c > i && mark[c] != i) {
                mark[c] = i;
                low.push_back(c);
            }
        }
        for (int child = childHead[i]; child >= 0; child = childNext[child])
            for (std::size_t p = lowStart[child]; p < lowStart[child + 1]; ++p) {
                // Taken by index and copied, because push_back may reallocate low during this
                // walk.
                const int r = low[p];
                if (r > i && mark[r] != i) {
                    mark[r] = i;
                    low.push_back(r);
                }
            }
        // Sorting puts the parent, the smallest row, at low[from] and gives the ascending columns
        // that Find and Factorize rely on.
        std::sort(low.begin() + static_cast<std::ptrdiff_t>(from), low.end());
        lowStart[i + 1] = low.size();
        if (low.size() > from) {
            const int parent = low[from];
            childNext[i] = childHead[parent];
            childHead[parent] = i;
        }
    }
    // Row r holds its L part (columns i < r with r in the pattern of column
    // i), the diagonal and its U part (the pattern of column r, by symmetry).
    std::vector<std::size_t> count(n, 1);
    for (int i = 0; i < n; ++i) {
        count[i] += lowStart[i + 1] - lowStart[i];
        for (std::size_t p = lowStart[i]; p < lowStart[i + 1]; ++p) ++count[low[p]];
    }
    auto pattern = std::make_shared<Pattern>();
    std::vector<std::size_t>& rowStart = pattern->rowStart;
    std::vector<std::size_t>& diag = pattern->diag;
    std::vector<int>& cols = pattern->cols;
    rowStart.assign(n + 1, 0);
    for (int i = 0; i < n; ++i) rowStart[i + 1] = rowStart[i] + count[i];
    cols.assign(rowStart[n], 0);
    vals_.assign(rowStart[n], 0.0);
    diag.assign(n, 0);
    std::vector<std::size_t> fill(rowStart.begin(), rowStart.end() - 1);
    for (int i = 0; i < n; ++i) {
        // The L entries of row i were placed by the earlier columns, in
        // ascending order; then come the diagonal and the U part.
        diag[i] = fill[i];
        cols[fill[i]++] = i;
        for (std::size_t p = lowStart[i]; p < lowStart[i + 1]; ++p) {
            cols[fill[i]++] = low[p];
            cols[fill[low[p]]++] = i;
        }
    }
    pattern_ = std::move(pattern);
}

// Binary search within row r for a position in vals_; -1 means outside the pattern. Fill entries
// are found even while their value is zero.
std::ptrdiff_t SparseLU::Find(int r, int c) const {
    const std::vector<std::size_t>& rowStart = pattern_->rowStart;
    const std::vector<int>& cols = pattern_->cols;
    const auto b = cols.begin() + static_cast<std::ptrdiff_t>(rowStart[r]);
    const auto e = cols.begin() + static_cast<std::ptrdiff_t>(rowStart[r + 1]);
    const auto it = std::lower_bound(b, e, c);
    if (it == e || *it != c) return -1;
    return it - cols.begin();
}

void SparseLU::Add(int r, int c, double v) {
    const std::ptrdiff_t p = Find(r, c);
    if (p < 0) throw std::logic_error("entry outside the sparsity pattern");
    vals_[p] += v;
}

namespace {
// The limit follows each row's own diagonal before elimination: with an original of 1000 and
// relTol 1e-9, a pivot of 5e-7 is refused because it does not exceed 1e-6. NaN needs the isfinite
// test, since the comparison is false for it.
bool BadPivot(double piv, double original, double relTol) {
    if (piv == 0.0 || !std::isfinite(piv)) return true;
    return std::fabs(piv) <= relTol * std::fabs(original);
}
}  // namespace

// After Cancelled or Singular the values are partly eliminated and must be filled in again before
// another attempt; the row returned is the first that did not serve as pivot.
FactorResult SparseLU::Factorize(const RowStep& step, double relTol) {
    const std::vector<std::size_t>& rowStart = pattern_->rowStart;
    const std::vector<std::size_t>& diag = pattern_->diag;
    const std::vector<int>& cols = pattern_->cols;
    std::vector<std::size_t> cursor(rowStart.begin(), rowStart.end() - 1);
    std::vector<double> original(n_);
    for (int i = 0; i < n_; ++i) original[i] = vals_[diag[i]];
    for (int i = 0; i < n_; ++i) {
        if (step && !step()) return {FactorStatus::Cancelled, i};
        const double piv = vals_[diag[i]];
        if (BadPivot(piv, original[i], relTol)) return {FactorStatus::Singular, i};
        const std::size_t uBegin = diag[i] + 1, uEnd = rowStart[i + 1];
        for (std::size_t p = uBegin; p < uEnd; ++p) {
            const int j = cols[p];
            // Row i's U columns name exactly the rows j with an entry in column i, and row j's L
            // columns ascend, so one advance per pivot lands on entry (j, i). It must advance for
            // a zero value too, or later pivots would read the wrong column.
            const std::size_t q = cursor[j]++;
            if (vals_[q] == 0.0) continue;
            const double f = vals_[q] / piv;
            vals_[q] = f;
            // Both rows ascend, so rp only moves forward. The search needs no end test because the
            // fill from Analyse gives row j every column k of the pivot row.
            std::size_t rp = q + 1;
            for (std::size_t pp = uBegin; pp < uEnd; ++pp) {
                const int k = cols[pp];
                while (cols[rp] < k) ++rp;
                vals_[rp] -= f * vals_[pp];
            }
        }
    }
    return {};
}

// Works in place: x enters as the right-hand side and leaves as the solution, or half substituted
// on a false return. L has an implied unit diagonal, so only the backward pass divides.
bool SparseLU::Solve(double* x, const RowStep& step) const {
    const std::vector<std::size_t>& rowStart = pattern_->rowStart;
    const std::vector<std::size_t>& diag = pattern_->diag;
    const std::vector<int>& cols = pattern_->cols;
    for (int r = 0; r < n_; ++r) {
        if (step && !step()) return false;
        double v = x[r];
        for (std::size_t p = rowStart[r]; p < diag[r]; ++p) v -= x[cols[p]] * vals_[p];
        x[r] = v;
    }
    for (int r = n_ - 1; r >= 0; --r) {
        if (step && !step()) return false;
        double v = x[r];
        for (std::size_t p = diag[r] + 1; p < rowStart[r + 1]; ++p) v -= x[cols[p]] * vals_[p];
        x[r] = v / vals_[diag[r]];
    }
    return true;
}

// Clearing the column with the row takes the held unknown out of the other equations; with 1 on
// the diagonal, Solve returns its right-hand side unchanged. Has to run before Factorize.
void SparseLU::HoldAsIdentity(const std::vector<char>& rows) {
    const std::vector<std::size_t>& rowStart = pattern_->rowStart;
    const std::vector<int>& cols = pattern_->cols;
    for (int r = 0; r < n_; ++r)
        for (std::size_t p = rowStart[r]; p < rowStart[r + 1]; ++p)
            if (rows[r] || rows[cols[p]]) vals_[p] = (rows[r] && cols[p] == r) ? 1.0 : 0.0;
}

void DenseLU::Resize(int n) {
    n_ = n;
    a_.assign(static_cast<std::size_t>(n) * n, 0.0);
}

FactorResult DenseLU::Factorize(const RowStep& step, double relTol) {
    const std::size_t n = n_;
    std::vector<double> original(n);
    for (std::size_t i = 0; i < n; ++i) original[i] = a_[i * n + i];
    for (std::size_t i = 0; i < n; ++i) {
        if (step && !step()) return {FactorStatus::Cancelled, static_cast<int>(i)};
        const double piv = a_[i * n + i];
        if (BadPivot(piv, original[i], relTol)) return {FactorStatus::Singular, static_cast<int>(i)};
        for (std::size_t j = i + 1; j < n; ++j) {
            double& lji = a_[j * n + i];
            if (lji == 0.0) continue;
            const double f = lji / piv;
            lji = f;
            double* rj = &a_[j * n];
            const double* ri = &a_[i * n];
            for (std::size_t k = i + 1; k < n; ++k) rj[k] -= f * ri[k];
        }
    }
    return {};
}

void DenseLU::HoldAsIdentity(const std::vector<char>& rows) {
    const std::size_t n = n_;
    for (std::size_t r = 0; r < n; ++r)
        for (std::size_t c = 0; c < n; ++c)
            if (rows[r] || rows[c]) a_[r * n + c] = (rows[r] && c == r) ? 1.0 : 0.0;
}

bool DenseLU::Solve(double* x, const RowStep& step) const {
    const std::size_t n = n_;
    for (std::size_t i = 0; i < n; ++i) {
        if (step && !step()) return false;
        // Once x[i] is final its share is taken from all later rows; the sparse Solve gathers
        // along each row instead.
        for (std::size_t j = i + 1; j < n; ++j) x[j] -= x[i] * a_[j * n + i];
    }
    for (std::size_t ii = n; ii-- > 0;) {
        if (step && !step()) return false;
        for (std::size_t j = ii + 1; j < n; ++j) x[ii] -= x[j] * a_[ii * n + j];
        x[ii] /= a_[ii * n + ii];
    }
    return true;
}

}  // namespace frame
