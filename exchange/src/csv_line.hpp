#pragma once
// A line of Velmik's result files: values joined by commas, numbers "%f"
// (six decimals) and "%d", as the analysis has always written them.

#include <string>

#include "common/format.hpp"

namespace exchange {

class CsvLine {
public:
    CsvLine& F(double v) {
        Comma();
        common::AppendFixed(s_, v, 0, 6);
        return *this;
    }
    CsvLine& I(long long v) {
        Comma();
        common::AppendInt(s_, v, 0);
        return *this;
    }
    template <typename Values>
    CsvLine& Fs(const Values& values) {
        for (double v : values) F(v);
        return *this;
    }
    operator std::string() const& { return s_; }
    operator std::string() && { return std::move(s_); }

private:
    void Comma() {
        if (any_) s_ += ',';
        any_ = true;
    }
    std::string s_;
    bool any_ = false;
};

}  // namespace exchange
