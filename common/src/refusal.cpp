#include "common/refusal.hpp"

namespace common {

std::string FileCitation::At(std::size_t line) const {
    return spaced ? name + " の " + std::to_string(line) + " 行目: " : name + " " + std::to_string(line) + "行目: ";
}

std::string FileCitation::Ended(std::string_view what) const {
    return spaced ? name + " が途中で終わっています (" + std::string(what) + ")"
                  : name + "が途中で終わっています（" + std::string(what) + "）";
}

std::string FileCitation::Unreadable(std::string_view error) const {
    return name + (spaced ? " を読み込めません: " : "を読み込めません: ") + std::string(error);
}

Refusal::Refusal(const FileCitation& file, std::size_t line, std::string_view why)
    : std::runtime_error(file.At(line) + std::string(why)) {}

}  // namespace common
