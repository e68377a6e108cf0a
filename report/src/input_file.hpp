#pragma once
// The report's input files, read with the common cursor: every refusal
// names "報告書作成用ファイル(<name>)" and the line or the group it was
// looking for.

#include <filesystem>
#include <string_view>

#include "common/input_limits.hpp"
#include "common/value_cursor.hpp"

namespace report {

namespace lim = common::limits;

// "報告書作成用ファイル(<name>)が見つかりません"
using common::RefuseMissing;

class InputFile : public common::ValueCursor {
public:
    // Opens `name` in `folder`, matched without regard to case. False when
    // the file is not there.
    bool Open(const std::filesystem::path& folder, std::string_view name);
};

// Grows `v` with zeros as needed and returns its entry k.
template <typename V>
auto& At(V& v, std::size_t k) {
    if (v.size() <= k) v.resize(k + 1);
    return v[k];
}

}  // namespace report
