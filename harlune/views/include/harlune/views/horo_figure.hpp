#pragma once
// The hollow-girder section figure of the superstructure page: the chosen
// girder of the 16-type or the 28-type catalogue to scale, with its hollow,
// its prestressing strands and its dimensions. The caller clears the box; a
// girder too large for it at its catalogue's scale is drawn once more,
// smaller, over a cleared box. Leaves its drawing settings behind.

#include <array>

#include "forms/picture.hpp"
#include "harlune/views/primitives.hpp"

namespace harlune::views {

enum class Horo_Type { Sixteen, TwentyEight };

// The whole figure of one catalogue entry's geometry values (mm). The
// 16-type figure reads only the first 23 values.
// Into_Box scales a girder down until it stands whole in the box;
// As_Scaled keeps Horo_Scale whatever it covers. Returns the scale drawn at.
enum class Horo_Fit { Into_Box, As_Scaled };
double Draw_Horo_Figure(forms::PictureBox& box, Horo_Type type, const std::array<double, 32>& geometry,
                      Arrow_Size arrow = {}, Horo_Fit fit = Horo_Fit::Into_Box);

// Twips per mm: 16-type girders above 600 mm are drawn 3000 twips high,
// lower ones at 5; 28-type girders at 4.5.
double Horo_Scale(Horo_Type type, double height);

}  // namespace harlune::views
