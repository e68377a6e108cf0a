#pragma once
// A line of fixed columns of a file the seismic window reads (spc.dat,
// DrtKH.dat): each field read by the one parse of fixed columns
// (common::ColumnNumber), a count a whole number within its range, nothing
// after the line's last field; a refusal names the file, the line and the
// item: "spc.dat の 3 行目: 周期 の値「0,2」は数値ではありません（小数点は「.」です）".

#include <cmath>
#include <string>
#include <string_view>

#include "common/fields.hpp"
#include "common/format.hpp"

namespace exchange {

class FixedLine {
public:
    // `message` receives the refusal; it outlives the line.
    FixedLine(std::string_view file, std::size_t number, std::string_view line, std::string& message)
        : file_(file), number_(number), line_(line), message_(message) {}

    bool Number(int first, int width, std::string_view item, double& value) {
        const auto v = common::ColumnNumber(line_, first, width);
        if (!v) return Refuse(common::ColumnRefusal(item, line_, first, width));
        value = *v;
        last_ = item;
        next_ = first + width;
        return true;
    }
    // A whole number from `low` to `high`.
    bool Whole(int first, int width, std::string_view item, int low, int high, int& value) {
        double v = 0.0;
        if (!Number(first, width, item, v)) return false;
        if (v != std::trunc(v))
            return Refuse(std::string(item) + " の値 " + common::FormatPlain(v) + " は整数ではありません");
        if (v < low || v > high)
            return Refuse(std::string(item) + " " + common::FormatPlain(v) + " が範囲 " + std::to_string(low) + "～" +
                          std::to_string(high) + " を外れています");
        value = static_cast<int>(v);
        return true;
    }
    // Nothing but blanks after the last field read.
    bool End() {
        const std::string_view after = common::TextAfterFields(line_, next_);
        return after.empty() || Refuse(common::TextAfterRefusal(last_, after));
    }

private:
    bool Refuse(const std::string& why) {
        message_ = std::string(file_) + " の " + std::to_string(number_) + " 行目: " + why;
        return false;
    }
    std::string_view file_;
    std::size_t number_;
    std::string_view line_;
    std::string& message_;
    std::string_view last_;
    int next_ = 1;
};

}  // namespace exchange
