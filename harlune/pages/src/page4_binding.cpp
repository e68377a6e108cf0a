// Page 4 "杭打設": its binding table. No control of the page is bound yet:
// its load, compare and store do nothing.
#include "page_bindings.hpp"

namespace harlune::pages {

const Page_Table& Page4_Binding() {
    static const Page_Table table{};
    return table;
}

}  // namespace harlune::pages
