// Texts of the seismic case codes.
#include "harlune/seismic/shindo_state.hpp"

namespace harlune::seismic {

std::string Case_List_Text(int code) {
    std::string text = code > 1 ? "クレーン＋レベル1地震動" : "レベル1地震動";
    text += (code == 0 || code == 2) ? "( → )" : "( ← )";
    return text;
}

}  // namespace harlune::seismic
