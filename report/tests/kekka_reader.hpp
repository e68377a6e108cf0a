#pragma once
// KEKKA.DAT read back as its layout states it, field by field: every field
// 11 characters wide (the acting force of line 3b with six decimals and no
// width). A field that breaks the layout is a test failure naming its line.

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "grid_job.hpp"

namespace report::test {

using Ints = std::vector<int>;
using Reals = std::vector<double>;

class KekkaReader {
public:
    explicit KekkaReader(const fs::path& path) : lines_(ReadLinesOf(path)) {}

    // One line of `kinds`: 'd' an integer field, 'f' a real field with
    // `decimals` decimals; `free` adds the "  %f" of line 3b.
    std::vector<double> Line(const std::string& kinds, int decimals = 3, bool free = false) {
        EXPECT_LT(at_, lines_.size()) << "the file ends early";
        const std::string line = at_ < lines_.size() ? lines_[at_] : std::string();
        ++at_;
        const std::size_t fixed = kinds.size() * 11;
        if (free) {
            EXPECT_TRUE(line.size() > fixed + 2 && line.compare(fixed, 2, "  ") == 0) << Where(line);
        } else {
            EXPECT_EQ(line.size(), fixed) << Where(line);
        }
        std::vector<double> v;
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            const std::string f = k * 11 + 11 <= line.size() ? line.substr(k * 11, 11) : std::string(11, ' ');
            v.push_back(Number(line, f, kinds[k] == 'd' ? 0 : decimals));
        }
        if (free && line.size() > fixed + 2) v.push_back(Number(line, line.substr(fixed + 2), 6));
        return v;
    }
    std::vector<int> Ints(std::size_t count) {
        const std::vector<double> v = Line(std::string(count, 'd'));
        return std::vector<int>(v.begin(), v.end());
    }
    std::vector<double> Reals(std::size_t count, int decimals = 3) { return Line(std::string(count, 'f'), decimals); }

    bool AtEnd() const { return at_ == lines_.size(); }

private:
    std::string Where(const std::string& line) const { return "line " + std::to_string(at_) + ": [" + line + "]"; }

    // A right-aligned number with exactly `decimals` decimals (none: an integer).
    double Number(const std::string& line, const std::string& f, int decimals) {
        const std::size_t start = f.find_first_not_of(' ');
        const std::size_t point = f.find('.');
        if (decimals == 0)
            EXPECT_EQ(point, std::string::npos) << Where(line);
        else
            EXPECT_EQ(point != std::string::npos ? f.size() - point - 1 : 0, static_cast<std::size_t>(decimals)) << Where(line);
        double x = 0.0;
        if (start == std::string::npos) {
            ADD_FAILURE() << Where(line) << " has an empty field";
            return x;
        }
        const auto [end, ec] = std::from_chars(f.data() + start, f.data() + f.size(), x);
        EXPECT_TRUE(ec == std::errc() && end == f.data() + f.size()) << Where(line);
        return x;
    }

    std::vector<std::string> lines_;
    std::size_t at_ = 0;
};

// The codes of one pile as the result window takes them.
struct KekkaPile {
    std::vector<Ints> caseCodes;  // per studied case: stress [0], [1], bearing
    Ints skinFriction;            // governing case, result, friction pile
    std::vector<Ints> headCodes;  // per studied case or group
};

struct KekkaFile {
    Ints caseFlags, grid, groupCases, switches, headSwitches;
    std::vector<KekkaPile> piles;  // grid order
};

// The whole file by the layout, the block sizes taken from its own counts;
// nothing may follow block 6.
KekkaFile ReadKekkaFile(const fs::path& path);

}  // namespace report::test
