#include "harlune/shell/side_files.hpp"

#include <cmath>

#include "common/format.hpp"
#include "common/text_file.hpp"
#include "exchange/control_files.hpp"
#include "harlune/shell/text_rules.hpp"

namespace harlune::shell {

namespace {

// The first five characters (not bytes).
std::string FirstFive(const std::string& s) {
    std::size_t count = 0, i = 0;
    for (; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (count == 5) break;
        ++count;
    }
    return s.substr(0, i);
}

// Rounds half to even into a 16-bit item; false when the value is no finite
// number or does not fit.
bool RoundHalfEven(double v, int& out) {
    std::int16_t r = 0;
    if (!common::ToInt16(v, r)) return false;
    out = r;
    return true;
}

}  // namespace

bool ZPrHoko::LoadWidthIsZero() const { return IsNumericText(loadWidthSw) && common::Val(loadWidthSw) == 0; }

bool ReadItems(const std::filesystem::path& path, std::vector<std::string>& items, std::string* error) {
    std::vector<std::string> lines;
    if (!common::ReadTextLines(path, lines, error)) return false;
    items = exchange::SequentialItems(lines);
    return true;
}

bool Read_ZPr_Hoko(const std::filesystem::path& folder, ZPrHoko& out, std::string* error) {
    exchange::ZPrHoko read;
    std::string why;
    if (exchange::ReadZPrHoko(folder, read, &why) != exchange::ControlRead::Read) {
        if (error) *error = why;
        return false;
    }
    const std::vector<std::string>& items = read.items;
    if (items.size() < 4) {
        if (error) *error = "ZPr_Hoko: four items expected";
        return false;
    }
    ZPrHoko z;
    for (int k = 0; k < 2; ++k) {
        const std::string item = FirstFive(items[k]);
        if (!IsNumericText(item)) {
            if (error) *error = "ZPr_Hoko: item " + std::to_string(k + 1) + " is not a number";
            return false;
        }
        if (!RoundHalfEven(common::Val(item), z.planOrient[k])) {
            if (error) *error = "ZPr_Hoko: item " + std::to_string(k + 1) + " is out of range";
            return false;
        }
    }
    z.loadWidthSw = FirstFive(items[2]);
    if (!RoundHalfEven(common::Val(FirstFive(items[3])), z.secCheckSw)) {
        if (error) *error = "ZPr_Hoko: item 4 is out of range";
        return false;
    }
    out = z;
    return true;
}

int Read_PileNum_Flg(const std::filesystem::path& folder) {
    std::vector<std::string> items;
    if (!ReadItems(common::FindNoCase(folder, "PileNum_Flg"), items, nullptr) || items.size() < 2) return 0;
    int v = 0;
    return RoundHalfEven(common::Val(items[1]), v) ? v : 0;
}

}  // namespace harlune::shell
