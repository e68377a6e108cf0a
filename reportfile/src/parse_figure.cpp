#include "reportfile/parse_figure.hpp"

#include <string_view>

#include "fields.hpp"

namespace reportfile {

namespace {

// Reads the first `n` (at most 8) blank-separated words of `s` as integers;
// words after them are not looked at. A figure has a record a line, so no
// list of words is built for it. A word is read as ParseInt reads a field
// (a "+", then a decimal integer, which may have a "-" of its own), in one
// pass with the blanks: a figure's records are most of the report's bytes.
bool Integers(std::string_view s, std::size_t n, int* out) {
    const char* at = s.data();
    const char* const end = at + s.size();
    for (std::size_t k = 0; k < n; ++k) {
        while (at < end && (*at == ' ' || *at == '\t')) ++at;
        if (at < end && *at == '+') ++at;
        const bool negative = at < end && *at == '-';
        if (negative) ++at;
        const char* const digits = at;
        long long value = 0;
        for (; at < end && IsDigit(*at); ++at) {
            value = value * 10 + (*at - '0');
            if (value > 2147483648LL) return false;
        }
        // The word ends with its digits.
        if (at == digits || (at < end && *at != ' ' && *at != '\t')) return false;
        if (negative) value = -value;
        if (value > 2147483647LL) return false;
        out[k] = static_cast<int>(value);
    }
    return true;
}

}  // namespace

Figure ParseFigure(const std::string& file, std::span<const std::string_view> lines) {
    Figure fig;
    auto refuse = [&](std::size_t index, const std::string& why) {
        fig.problems.push_back({file, index + 1, why});
    };
    if (lines.empty()) {
        fig.problems.push_back({file, 0, "中身がありません"});
        return fig;
    }
    fig.nameLine.assign(lines[0]);
    // The size line's two numbers are not needed to draw: the figure takes
    // the room its records reach.
    int size[2];
    if (lines.size() < 2 || !Integers(lines[1], 2, size)) refuse(1, "大きさの行を読めません");

    // A record a line of its kind's letter, at most (a text's own line may
    // start with one too): the records grow in place of being moved as
    // they are added.
    std::size_t records = 0;
    for (std::size_t i = 2; i < lines.size(); ++i)
        records += !lines[i].empty() && (lines[i][0] == 'L' || lines[i][0] == 'K' || lines[i][0] == 'P' || lines[i][0] == 'A');
    fig.records.reserve(records);
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.find_first_not_of(" \t") == std::string::npos) continue;  // also the line after a text ending in a line feed
        // "^Z", the end-of-file mark the pile-head figures end with.
        if (line == "^Z" && i + 1 == lines.size()) break;
        const char kind = line[0];
        const std::string_view fields = line.substr(1);
        int v[8];
        switch (kind) {
        case '#': break;
        case 'L':
            if (!Integers(fields, 6, v)) {
                refuse(i, "線の記録を読めません");
                break;
            }
            fig.records.emplace_back(std::in_place_type<FigureLine>, FigureLine{v[0], v[1], v[2], v[3], v[4], v[5]});
            break;
        case 'K':
            if (!Integers(fields, 5, v)) {
                refuse(i, "文字の記録を読めません");
                if (i + 1 < lines.size()) ++i;  // its text line is no record either
                break;
            }
            if (i + 1 >= lines.size()) {
                refuse(i, "文字の記録に文字の行がありません");
                break;
            }
            fig.records.emplace_back(std::in_place_type<FigureText>, FigureText{v[0], v[1], v[2], v[3], v[4], std::string(lines[i + 1])});
            ++i;
            break;
        case 'P':
            if (!Integers(fields, 7, v)) {
                refuse(i, "円弧の記録を読めません");
                break;
            }
            fig.records.emplace_back(std::in_place_type<FigureArc>, FigureArc{v[0], v[1], v[2], v[3], v[4], v[5], v[6]});
            break;
        case 'A':
            if (!Integers(fields, 4, v)) {
                refuse(i, "円の記録を読めません");
                break;
            }
            fig.records.emplace_back(std::in_place_type<FigureCircle>, FigureCircle{v[0], v[1], v[2], v[3]});
            break;
        default: refuse(i, "読めない記録です"); break;
        }
    }
    return fig;
}

Figure ParseFigure(const std::string& file, const std::vector<std::string>& lines) {
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    return ParseFigure(file, views);
}

}  // namespace reportfile
