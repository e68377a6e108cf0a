#pragma once
// The report's input files, read with the common cursor: every refusal
// names "報告書作成用ファイル(<name>)" and the line or the group it was
// looking for.

#include <filesystem>
#include <string>
#include <string_view>

#include "common/input_limits.hpp"
#include "common/value_cursor.hpp"

namespace exchange {

namespace lim = common::limits;

// "報告書作成用ファイル(<name>)が見つかりません"
using common::RefuseMissing;
// A file that is there but cannot be opened (no regular file, beyond its
// size limit, a link loop) is refused as unreadable, naming it and why,
// never taken for a missing one.
using common::RefuseUnlessNotThere;

class InputFile : public common::ValueCursor {
public:
    // Opens `name` in `folder`, matched without regard to case. False when
    // the file is not there; see RefuseUnlessNotThere.
    bool Open(const std::filesystem::path& folder, std::string_view name);
};

// Grows `v` with zeros as needed and returns its entry k.
template <typename V>
auto& At(V& v, std::size_t k) {
    if (v.size() <= k) v.resize(k + 1);
    return v[k];
}

}  // namespace exchange
