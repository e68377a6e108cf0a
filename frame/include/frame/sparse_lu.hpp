#pragma once
// LU factorisation without pivoting (Doolittle, unit lower triangle) of a
// matrix with a symmetric sparsity pattern, in the natural elimination order.
// Only the entries that are or become non-zero are stored; each stored entry
// receives exactly the operations, in the same order, that the full-matrix
// elimination would apply to it, so the factors and solutions are identical.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace frame {

// Called once per matrix row of the factorisation and of each substitution;
// returns false to cancel.
using RowStep = std::function<bool()>;

enum class FactorStatus { Ok, Singular, Cancelled };

struct FactorResult {
    FactorStatus status = FactorStatus::Ok;
    int row = -1;  // the pivot row of a singular matrix (0-based)
};

class SparseLU {
public:
    // n unknowns; `adjacent[i]` lists the columns coupled with row i (either
    // order, duplicates allowed). The pattern must be symmetric.
    void Analyse(int n, const std::vector<std::vector<int>>& adjacent);
    // The same with the couplings in compressed rows: row i's columns are
    // cols[start[i] .. start[i + 1]).
    void Analyse(int n, const std::vector<std::size_t>& start, const std::vector<int>& cols);
    std::size_t StoredEntries() const { return vals_.size(); }

    // Adds v at (r, c); the entry must lie in the pattern.
    void Add(int r, int c, double v);

    // Pivots below relTol times the row's original diagonal count as zero.
    FactorResult Factorize(const RowStep& step, double relTol = 1e-10);
    // Forward then back substitution in place; false when cancelled.
    bool Solve(double* x, const RowStep& step) const;
    // The rows marked (and their columns) become rows of the identity,
    // before Factorize: their unknowns solve to their loads.
    void HoldAsIdentity(const std::vector<char>& rows);

    // Row r of the matrix (before factorisation) as (column, value) pairs.
    template <typename F>
    void ForEachInRow(int r, F&& f) const {
        const Pattern& pt = *pattern_;
        for (std::size_t p = pt.rowStart[r]; p < pt.rowStart[r + 1]; ++p) f(pt.cols[p], vals_[p]);
    }

private:
    std::ptrdiff_t Find(int r, int c) const;
    // The pattern, shared by copies (the four stiffness variants).
    struct Pattern {
        std::vector<std::size_t> rowStart;
        std::vector<std::size_t> diag;
        std::vector<int> cols;
    };
    int n_ = 0;
    std::shared_ptr<const Pattern> pattern_;
    std::vector<double> vals_;
};

// The full-matrix elimination, kept as the reference of the sparse one.
class DenseLU {
public:
    void Resize(int n);
    void Add(int r, int c, double v) { a_[static_cast<std::size_t>(r) * n_ + c] += v; }
    double Get(int r, int c) const { return a_[static_cast<std::size_t>(r) * n_ + c]; }
    FactorResult Factorize(const RowStep& step, double relTol = 1e-10);
    bool Solve(double* x, const RowStep& step) const;
    void HoldAsIdentity(const std::vector<char>& rows);

private:
    int n_ = 0;
    std::vector<double> a_;
};

}  // namespace frame
