#pragma once
// The values the writer derives (the RC slab's thickness, a catalogue
// pile's section) follow the inputs they are derived from while the input
// table takes those. A file holding an input it refuses is listed at Open
// and mended there; until then the derived value stays as the file held it,
// so that the file saves back as it was, and the analysis copy, which
// refuses such a file, never carries it into a run.

#include "project/input_table.hpp"
#include "project/project_data.hpp"

namespace harlune::detail {

inline bool Taken(const Project_Data& d, Input id, const Input_Place& place, double value) {
    return !Judge(d, id, place, value).has_value();
}

// The deck's levels and its pavement: thickness = top - underside - pavement.
inline bool Slab_Thickness_Derivable(const Project_Data& d) {
    return Taken(d, Input::Deck_Top, {}, d.geometry.deck_top) &&
           Taken(d, Input::Deck_Bottom, {}, d.geometry.deck_bottom) &&
           Taken(d, Input::Pavement_Thickness, {}, d.superstructure.slab.pavement_thickness);
}

// The pile's diameter and its wall above (t = 0) or below (t = 1) the joint.
inline bool Catalogue_Section_Derivable(const Project_Data& d, const Pile_Dimension& p, const Input_Place& pile, int t) {
    return Taken(d, Input::Pile_Diameter, pile, p.diameter) &&
           Taken(d, t == 0 ? Input::Wall_Upper : Input::Wall_Lower, pile, p.thickness[t == 0 ? 0 : 1]);
}
inline bool Catalogue_Section_Derivable(const Project_Data& d, const Pile_Dimension& p, const Input_Place& pile) {
    return Catalogue_Section_Derivable(d, p, pile, 0) && Catalogue_Section_Derivable(d, p, pile, 1);
}

}  // namespace harlune::detail
