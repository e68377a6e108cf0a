#include "grid_limits.hpp"

#include "forms/forms.hpp"

namespace harlune::pages {

void Validate_Cell(forms::Runtime& rt, std::span<const Column_Limit> columns, int col, const std::string& text,
                   bool& cancel) {
    for (const auto& c : columns) {
        if (c.col != col) continue;
        if (text.find_first_not_of(" \t") == std::string::npos) return;
        const auto reading = shell::ReadNumber(text, c.limit);
        if (reading.value) return;
        cancel = true;
        rt.MsgBox(reading.refusal, forms::vbOKOnly);
        return;
    }
}

}  // namespace harlune::pages
