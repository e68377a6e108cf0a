#include "girder_length_grid.hpp"

#include "harlune/pages/pages.hpp"

namespace harlune::pages {

void Set_GridofGLength_Data(Pages&) {}

}  // namespace harlune::pages
