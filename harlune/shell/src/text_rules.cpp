/*
 * Judges what is typed into entry boxes and words the refusals. Where a bound applies, text must
 * first have the form of a number, and only then is its value taken and compared. LeaveBox decides
 * without touching any control; LeaveNumberBox carries the decision out on the box. Marks for
 * out-of-range values have no store of their own: the back colour is the mark. The two Keep
 * functions cut text the CP932 files can't hold and tell the user.
 */
#include "harlune/shell/text_rules.hpp"

#include <cctype>
#include <algorithm>
#include <cmath>

#include "common/format.hpp"
#include "common/text_file.hpp"
#include "forms/forms.hpp"

namespace harlune::shell {

// Accepts the whole text or nothing: blanks around it, one sign, digits with an optional point,
// and an exponent written with E or D. So " -1.5D+3 ", ".5" and "5." pass, while "", "+", "1e" and
// "12m" fail.
bool IsNumericText(std::string_view t) {
    std::size_t i = 0, n = t.size();
    while (i < n && (t[i] == ' ' || t[i] == '\t')) ++i;
    while (n > i && (t[n - 1] == ' ' || t[n - 1] == '\t')) --n;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    bool digits = false;
    // The cast is needed because isdigit is undefined for negative values, which the bytes of
    // Japanese text can be where char is signed.
    while (i < n && std::isdigit(static_cast<unsigned char>(t[i]))) {
        ++i;
        digits = true;
    }
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(t[i]))) {
            ++i;
            digits = true;
        }
    }
    if (!digits) return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        bool exp = false;
        while (i < n && std::isdigit(static_cast<unsigned char>(t[i]))) {
            ++i;
            exp = true;
        }
        if (!exp) return false;
    }
    return i == n;
}

// Val takes a leading number and ignores what follows, so callers that must refuse "12m" ask
// IsNumericText first.
double TextValue(std::string_view text) { return common::Val(text); }

// The result points at the bound inside the rule instead of copying it, so the rule must outlive
// it.
NumberRange RangeOf(Input id) {
    const Input_Rule& r = Rule(id);
    return {&r.bound, r.name, r.whole};
}

std::string RangeMessage(std::string_view item, const common::limits::Bound& bound, bool whole) {
    return Entry_Message(std::string(item), {bound, ""}, whole);
}

Reading ReadNumber(std::string_view text, std::string_view item, const common::limits::Bound& bound, bool whole) {
    if (IsNumericText(text)) {
        // With whole set, 3.0 passes and 3.5 does not. Every failure here ends in the same range
        // message.
        const double v = TextValue(text);
        if (common::limits::Within(v, bound) && (!whole || v == std::trunc(v))) return {v, {}};
    }
    return {std::nullopt, RangeMessage(item, bound, whole)};
}

// Text that is no number is answered with the range valid at this place; a number is left to
// Entry_Refusal, which can weigh it against the project data.
Reading ReadInput(std::string_view text, const Project_Data& data, Input id, const Input_Place& place, bool relations) {
    const Input_Rule& r = Rule(id);
    if (!IsNumericText(text)) return {std::nullopt, Entry_Message(r.name, Range_At(data, id, place), r.whole)};
    const double v = TextValue(text);
    if (auto refusal = Entry_Refusal(data, id, place, v, relations)) return {std::nullopt, *refusal};
    return {v, {}};
}

Reading ReadNumber(std::string_view text, const NumberRange& range) {
    if (range.bound) return ReadNumber(text, range.item ? range.item : "", *range.bound, range.whole);
    // A box without a range takes its leading number (every box of the pages has one).
    const double v = TextValue(text);
    // A value that is not finite comes back with neither number nor refusal. LeaveBox tells this
    // case apart by the empty refusal.
    return {std::isfinite(v) ? std::optional<double>(v) : std::nullopt, {}};
}

LeaveResult LeaveBox(const LeaveRule& rule, std::string_view text) {
    const Reading r = ReadNumber(text, rule.range);
    // A range the rule holds is said with its extent.
    const auto refused = [&](std::string message) -> LeaveResult {
        if (rule.held)
            message = Entry_Message(rule.range.item ? rule.range.item : "", {*rule.held, rule.extent}, rule.range.whole);
        return {{}, std::move(message)};
    };
    // No number and no refusal: the text stays as typed.
    if (!r.value && r.refusal.empty()) return {std::string(text), {}};
    if (!r.value) return refused(r.refusal);
    // The box keeps the number as its pattern shows it: 0.04 shown as "0.0"
    // is the 0 a length or a factor may not be.
    std::string shown = rule.pattern ? common::FormatPattern(*r.value, rule.pattern) : std::string(text);
    // Checked again because the pattern may have rounded the number across a limit after the first
    // check passed.
    if (const auto* bound = rule.range.bound; bound && !common::limits::Within(TextValue(shown), *bound))
        return refused(RangeMessage(rule.range.item ? rule.range.item : "", *bound, rule.range.whole));
    // Relations see the rounded number as well. Their message is returned directly, so the wording
    // for a held range does not replace it.
    if (rule.relations)
        if (auto refusal = rule.relations(TextValue(shown))) return {{}, *refusal};
    return {std::move(shown), {}};
}

// Returns false only when an entry was refused; the box then has its former text back before the
// message opens.
bool LeaveNumberBox(forms::Runtime& rt, forms::TextBox& box, const LeaveRule& rule) {
    const LeaveResult r = LeaveBox(rule, box.Text());
    if (!r.refusal.empty()) {
        // Left as the program gave it, the box holds what is stored: no entry to refuse.
        if (box.Text() == box.ProgramText()) return true;
        box.SetText(box.ProgramText());
        rt.MsgBox(r.refusal, forms::vbOKOnly);
        return false;
    }
    // This text becomes the one a later refusal puts back.
    box.SetText(r.text);
    MarkOutOfRange(box, false);
    return true;
}

namespace {
// A pale red no other box wears.
constexpr forms::Color kOutOfRangeBack = forms::Rgb(255, 190, 190);
}  // namespace

// Unmarking repaints only a box that wears the mark, so a back colour set for another reason
// survives.
void MarkOutOfRange(forms::TextBox& box, bool outside) {
    if (outside) {
        box.SetBackColor(kOutOfRangeBack);
    } else if (box.BackColor() == kOutOfRangeBack) {
        box.SetBackColor(forms::kWhite);
    }
}

bool MarkedOutOfRange(const forms::TextBox& box) { return box.BackColor() == kOutOfRangeBack; }

void MarkOutOfRange(forms::ComboBox& list, bool outside) {
    if (outside) {
        list.SetBackColor(kOutOfRangeBack);
    } else if (list.BackColor() == kOutOfRangeBack) {
        list.SetBackColor(forms::kButtonFace);
    }
}

bool MarkedOutOfRange(const forms::ComboBox& list) { return list.BackColor() == kOutOfRangeBack; }

// A grid cell can't tell which colour it had before the mark, so the caller passes it as plain,
// and it is written even if the cell was unmarked.
void MarkOutOfRange(forms::FlexGrid& grid, int row, int col, bool outside, forms::Color plain) {
    grid.SetCellBackColorAt(row, col, outside ? kOutOfRangeBack : plain);
}

bool MarkedOutOfRange(const forms::FlexGrid& grid, int row, int col) {
    return grid.CellBackColorAt(row, col) == kOutOfRangeBack;
}

void MarkOutOfRange(forms::ZebGrid& grid, int row, int col, bool outside) {
    // No value removes the cell's own colour, so no plain colour is needed here.
    grid.SetCellBackColorAt(row, col, outside ? std::optional(kOutOfRangeBack) : std::nullopt);
}

bool MarkedOutOfRange(const forms::ZebGrid& grid, int row, int col) {
    return grid.CellBackColorAt(row, col) == kOutOfRangeBack;
}

std::string UnwritableMessage(std::string_view item, const std::vector<std::string>& chars) {
    std::string quoted;
    for (const auto& c : chars) quoted += "「" + c + "」";
    return std::string(item) + "に" + quoted + "は使えません。ファイルに書けない文字です。別の文字で入力して下さい";
}

bool KeepWritableText(forms::Runtime& rt, forms::TextBox& box, std::string_view item) {
    const std::vector<std::string> bad = common::CharsNotInCp932(box.Text());
    if (bad.empty()) return true;
    const std::string typed = box.Text();
    std::string kept = typed;
    std::size_t first = typed.size();
    for (const auto& c : bad) {
        first = std::min(first, typed.find(c));
        // The search resumes at the same position, because the rest of the text has moved up into
        // the gap.
        for (auto at = kept.find(c); at != std::string::npos; at = kept.find(c, at)) kept.erase(at, c.size());
    }
    // The caret where the first character taken out stood, in characters.
    int caret = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. If é is refused
    // in "あéb", first is 3 bytes, but the caret goes to 1.
    for (std::size_t i = 0; i < first; ++i)
        if ((static_cast<unsigned char>(typed[i]) & 0xC0) != 0x80) ++caret;
    // Replaced as typing replaces, so that what the program gave the box stays its own.
    box.SetSelStart(0);
    box.SetSelLength(box.Length());
    box.SetSelText(kept);
    box.SetSelStart(caret);
    rt.MsgBox(UnwritableMessage(item, bad), forms::vbOKOnly + forms::vbExclamation);
    return false;
}

// The limit counts CP932 bytes, one for a half-width and two for a full-width character, so a
// limit of 20 is announced as 20 or 10 characters.
bool KeepTextWithin(forms::Runtime& rt, forms::TextBox& box, std::string_view item, std::size_t maxBytes) {
    if (common::Cp932Width(box.Text()) <= maxBytes) return true;
    const std::string kept = common::CutToCp932Width(box.Text(), maxBytes);
    box.SetSelStart(0);
    box.SetSelLength(box.Length());
    box.SetSelText(kept);
    // What is kept is the front of the text, so the caret goes to its end.
    box.SetSelStart(box.Length());
    rt.MsgBox(std::string(item) + "は半角" + std::to_string(maxBytes) + "文字（全角" + std::to_string(maxBytes / 2) +
                  "文字）までです。超えた分は入力できません",
              forms::vbOKOnly + forms::vbExclamation);
    return false;
}

}  // namespace harlune::shell
