#include "frame/sparse_lu.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace frame {

void SparseLU::Analyse(int n, const std::vector<std::vector<int>>& adjacent) {
    n_ = n;
    // Column structure of L (rows below the diagonal) by the elimination
    // tree: a column's pattern is its own lower entries merged with those of
    // its children, less the child itself.
    std::vector<std::vector<int>> lower(n);
    std::vector<std::vector<int>> children(n);
    std::vector<int> mark(n, -1);
    for (int i = 0; i < n; ++i) {
        std::vector<int>& s = lower[i];
        mark[i] = i;
        for (int c : adjacent[i])
            if (c > i && mark[c] != i) {
                mark[c] = i;
                s.push_back(c);
            }
        for (int child : children[i]) {
            for (int r : lower[child])
                if (r > i && mark[r] != i) {
                    mark[r] = i;
                    s.push_back(r);
                }
        }
        std::sort(s.begin(), s.end());
        if (!s.empty()) children[s.front()].push_back(i);
        // Children are no longer needed once merged.
        for (int child : children[i]) std::vector<int>().swap(children[child]);
    }
    // Row r holds: L part (columns i < r with r in lower[i]), the diagonal,
    // and the U part (columns in lower[r], by symmetry of the pattern).
    std::vector<std::size_t> count(n, 1);
    for (int i = 0; i < n; ++i) {
        count[i] += lower[i].size();
        for (int r : lower[i]) ++count[r];
    }
    rowStart_.assign(n + 1, 0);
    for (int i = 0; i < n; ++i) rowStart_[i + 1] = rowStart_[i] + count[i];
    cols_.assign(rowStart_[n], 0);
    vals_.assign(rowStart_[n], 0.0);
    diag_.assign(n, 0);
    std::vector<std::size_t> fill(rowStart_.begin(), rowStart_.end() - 1);
    for (int i = 0; i < n; ++i) {
        // Lower entries of rows below come in ascending column order.
        diag_[i] = fill[i];
        cols_[fill[i]++] = i;
        for (int r : lower[i]) cols_[fill[i]++] = r;
        for (int r : lower[i]) cols_[fill[r]++] = i;
    }
    // Each row: L part was appended in ascending i before row r's own turn,
    // so rows are sorted already; the diagonal sits between L and U.
}

void SparseLU::Clear() { std::fill(vals_.begin(), vals_.end(), 0.0); }

std::ptrdiff_t SparseLU::Find(int r, int c) const {
    const auto b = cols_.begin() + static_cast<std::ptrdiff_t>(rowStart_[r]);
    const auto e = cols_.begin() + static_cast<std::ptrdiff_t>(rowStart_[r + 1]);
    const auto it = std::lower_bound(b, e, c);
    if (it == e || *it != c) return -1;
    return it - cols_.begin();
}

void SparseLU::Add(int r, int c, double v) {
    const std::ptrdiff_t p = Find(r, c);
    if (p < 0) throw std::logic_error("entry outside the sparsity pattern");
    vals_[p] += v;
}

double SparseLU::Get(int r, int c) const {
    const std::ptrdiff_t p = Find(r, c);
    return p < 0 ? 0.0 : vals_[p];
}

namespace {
bool BadPivot(double piv, double original, double relTol) {
    if (piv == 0.0 || !std::isfinite(piv)) return true;
    return std::fabs(piv) <= relTol * std::fabs(original);
}
}  // namespace

FactorResult SparseLU::Factorize(const RowStep& step, double relTol) {
    std::vector<std::size_t> cursor(rowStart_.begin(), rowStart_.end() - 1);
    std::vector<double> original(n_);
    for (int i = 0; i < n_; ++i) original[i] = vals_[diag_[i]];
    for (int i = 0; i < n_; ++i) {
        if (step && !step()) return {FactorStatus::Cancelled, i};
        const double piv = vals_[diag_[i]];
        if (BadPivot(piv, original[i], relTol)) return {FactorStatus::Singular, i};
        const std::size_t uBegin = diag_[i] + 1, uEnd = rowStart_[i + 1];
        for (std::size_t p = uBegin; p < uEnd; ++p) {
            const int j = cols_[p];
            const std::size_t q = cursor[j]++;
            if (vals_[q] == 0.0) continue;
            const double f = vals_[q] / piv;
            vals_[q] = f;
            std::size_t rp = q + 1;
            for (std::size_t pp = uBegin; pp < uEnd; ++pp) {
                const int k = cols_[pp];
                while (cols_[rp] < k) ++rp;
                vals_[rp] -= f * vals_[pp];
            }
        }
    }
    return {};
}

bool SparseLU::Solve(double* x, const RowStep& step) const {
    for (int r = 0; r < n_; ++r) {
        if (step && !step()) return false;
        double v = x[r];
        for (std::size_t p = rowStart_[r]; p < diag_[r]; ++p) v -= x[cols_[p]] * vals_[p];
        x[r] = v;
    }
    for (int r = n_ - 1; r >= 0; --r) {
        if (step && !step()) return false;
        double v = x[r];
        for (std::size_t p = diag_[r] + 1; p < rowStart_[r + 1]; ++p) v -= x[cols_[p]] * vals_[p];
        x[r] = v / vals_[diag_[r]];
    }
    return true;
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

bool DenseLU::Solve(double* x, const RowStep& step) const {
    const std::size_t n = n_;
    for (std::size_t i = 0; i < n; ++i) {
        if (step && !step()) return false;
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
