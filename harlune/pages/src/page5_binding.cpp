// Page 5 "土質条件": its binding table. No control of the page is bound yet:
// its load, compare and store do nothing.
#include "page_bindings.hpp"

namespace harlune::pages {

const Page_Table& Page5_Binding() {
    static const Page_Table table{};
    return table;
}

}  // namespace harlune::pages
