#pragma once
// The steel grades of the pipe piles: each grade's name, as the pages, the
// check list and the report print it, and its allowable stresses (N/mm²).
// A project stores a grade by its code, the index into this table.
#include <cstddef>
#include <iterator>
#include <string_view>

namespace common {

struct SteelGrade {
    const char* name;
    // σta: axial tension, and bending tension and compression alike (σbt, σba).
    double sigma_ta;
    // σca, axial compression, by the slenderness ratio lr: sigma_ca up to
    // short_lr, then down by slope per unit lr up to long_lr, beyond it
    // 1200000 / (euler_term + lr²).
    double sigma_ca;
    double short_lr;
    double slope;
    double long_lr;
    double euler_term;
};

inline constexpr SteelGrade kSteelGrades[] = {
    {"SKK400", 140.0, 140.0, 18.0, 0.82, 92.0, 6700.0},
    {"SKK490", 185.0, 185.0, 16.0, 1.2, 79.0, 5000.0},
};

// The numerator of σca beyond long_lr.
inline constexpr double kLongColumnNumerator = 1200000.0;

// The grade of a code; nullptr for a code that names none.
inline const SteelGrade* SteelGradeOf(int code) {
    return code >= 0 && static_cast<std::size_t>(code) < std::size(kSteelGrades) ? &kSteelGrades[code] : nullptr;
}

// The code of a grade's name; -1 for a text that names none.
inline int SteelGradeCode(std::string_view name) {
    for (std::size_t k = 0; k < std::size(kSteelGrades); ++k)
        if (name == kSteelGrades[k].name) return static_cast<int>(k);
    return -1;
}

// σca of the grade at the slenderness ratio lr.
inline double AllowableCompression(const SteelGrade& g, double lr) {
    if (lr <= g.short_lr) return g.sigma_ca;
    if (lr <= g.long_lr) return g.sigma_ca - g.slope * (lr - g.short_lr);
    return kLongColumnNumerator / (g.euler_term + lr * lr);
}

}  // namespace common
