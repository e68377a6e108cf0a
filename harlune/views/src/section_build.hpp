#pragma once
// What the two halves of the section build share: the frame of the bent and
// the appending of points and segments.

#include "harlune/views/section_list.hpp"

namespace harlune::views::section {

struct Frame {
    int d = 0;           // section direction
    int bent_line = 0;   // the pile line shown
    double W = 0;        // section length, m
    int N = 0;           // piles of the bent
    int m = 0;           // pile-head positions under a receiving beam
    double s = 0;        // rise of the deck top over W, m
    double z = 0;        // level offset of the section, m
};

inline int Add_Point(Dan_List& list, Point2D p) {
    list.points.push_back(p);
    return static_cast<int>(list.points.size()) - 1;
}

inline void Add_Segment(Dan_List& list, int start, int end, Dan_Style style = Dan_Style::Solid,
                        Dan_Kind kind = Dan_Kind::Structure) {
    list.segments.push_back({start, end, style, kind});
}

// Joins points first .. last in order and the last back to the first.
inline void Close_Run(Dan_List& list, int first, int last) {
    for (int i = first; i < last; ++i) Add_Segment(list, i, i + 1);
    Add_Segment(list, last, first);
}

// Pile (i, j) of the project, or an empty record outside the array.
inline const Pile_Record& Record(const Project_Data& data, int i, int j) {
    static const Pile_Record none;
    if (i < 0 || i >= static_cast<int>(data.piles.size())) return none;
    const auto& row = data.piles[static_cast<std::size_t>(i)];
    return j >= 0 && j < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(j)] : none;
}

void Append_Piles(Dan_List& list, const Project_Data& data, const Frame& frame);

}  // namespace harlune::views::section
