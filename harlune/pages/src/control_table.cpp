/*
 * Turns a table of rows into live controls. For each row, Create_Controls resolves the container
 * and the target array, MakeControl picks the control type from the row's kind, Make checks the
 * index and creates the element, and ApplyStyle sets its initial state. The first bad row throws,
 * and controls made from earlier rows stay in place.
 */
#include "control_table.hpp"

#include <stdexcept>
#include <string>

#include "forms/grid.hpp"
#include "forms/picture.hpp"

namespace harlune::pages {

using namespace forms;

// An unknown name gives nullptr rather than an exception, so the caller can name the failing row
// in its error.
forms::ControlArrayBase* ArrayRegistry::Find(const std::string& name) const {
    const auto it = arrays_.find(name);
    return it == arrays_.end() ? nullptr : it->second;
}

namespace {

// Labels a row in error messages. Both negative markers, kOne and kNext, print the bare name;
// index 3 prints as name(3).
std::string Name(const Row& r) {
    return r.index >= 0 ? std::string(r.name) + "(" + std::to_string(r.index) + ")" : std::string(r.name);
}

template <class T, class... Args>
T& Make(ControlArrayBase& base, const Row& r, Control& container, Args&&... args) {
    // The registry hands out untyped arrays, so this cast is what catches a row whose kind
    // disagrees with its array.
    auto* array = dynamic_cast<ControlArray<T>*>(&base);
    if (!array) throw std::logic_error(Name(r) + ": the array holds another kind of control");
    int index = r.index;
    // Probes upward from 200 and takes the first gap: with 200 and 201 present the row gets 202.
    // This must precede the check below, which expects a final index.
    if (index == kNext) {
        index = kFirstFreeIndex;
        while (array->Exists(index)) ++index;
    }
    // A single control accepts only kOne and an array accepts anything but kOne, so kNext on a
    // single control is refused too.
    if (array->IsSingle() != (index == kOne))
        throw std::logic_error(Name(r) + (array->IsSingle() ? ": not an array" : ": an array needs an index"));
    return array->Create(index, Place(container), r.left, r.top, r.width, r.height, std::forward<Args>(args)...);
}

Control& MakeControl(ControlArrayBase& base, const Row& r, Control& in) {
    switch (r.kind) {
    case Control_Kind::Frame: return Make<Frame>(base, r, in);
    case Control_Kind::Label: return Make<Label>(base, r, in);
    case Control_Kind::Text: return Make<TextBox>(base, r, in);
    case Control_Kind::Button: return Make<CommandButton>(base, r, in);
    case Control_Kind::Option: return Make<OptionButton>(base, r, in);
    case Control_Kind::Check: return Make<CheckBox>(base, r, in);
    case Control_Kind::List: return Make<ComboBox>(base, r, in, 2);
    case Control_Kind::Picture: return Make<PictureBox>(base, r, in);
    case Control_Kind::Flex: return Make<FlexGrid>(base, r, in);
    case Control_Kind::Zeb: return Make<ZebGrid>(base, r, in);
    case Control_Kind::HScroll: return Make<ScrollBar>(base, r, in, false);
    case Control_Kind::VScroll: return Make<ScrollBar>(base, r, in, true);
    }
    // Reached only when the kind holds a value outside the enumerators.
    throw std::logic_error(Name(r) + ": unknown kind");
}

void ApplyStyle(Control& c, const Row& r) {
    if (r.caption && *r.caption) c.SetCaption(r.caption);
    if (r.style & kHidden) c.SetVisible(false);
    if (r.style & kDisabled) c.SetEnabled(false);
    if (r.style & kBorderless) c.SetBorderStyle(0);
    if (r.style & kGothic) {
        c.SetFontName("ＭＳ ゴシック");
        c.SetFontSize(9);
    }
    // Comes after kGothic so that a row with both styles ends at size 6, not 9.
    if (r.style & kRaised) c.SetFontSize(6);
    if (auto* t = dynamic_cast<TextBox*>(&c)) {
        if (r.style & kNumber) t->SetAlignment(kAlignRight);
        // With kNumber also set, centring wins because it is applied last.
        if (r.style & kCentre) t->SetAlignment(kAlignCenter);
    }
    if (auto* l = dynamic_cast<Label*>(&c)) {
        // A text on its frame takes the frame's colour, whatever the view paints it.
        l->SetBackStyle(0);
        if (r.style & kCentre) l->SetAlignment(kAlignCenter);
    }
    if (auto* p = dynamic_cast<PictureBox*>(&c)) {
        // Figures draw in white and colours on black; a figure drawn in
        // twips stays until it is cleared, the section view repaints itself.
        p->SetBackColor(kBlack);
        if (r.style & kPixels) {
            p->SetScaleMode(vbPixels);
        } else {
            p->SetAutoRedraw(true);
        }
    }
}

}  // namespace

void Create_Controls(PageControls& controls, Control& page, std::span<const Row> rows) {
    for (const Row& r : rows) {
        Control* in = &page;
        // A null container name means the page itself. Otherwise the container must already exist,
        // so its row has to come earlier or it must have been created beforehand.
        if (r.in.name) {
            in = controls.main.Find(r.in.name, r.in.index);
            if (!in)
                throw std::logic_error(Name(r) + ": its container " + r.in.name + "(" + std::to_string(r.in.index) +
                                       ") does not exist yet");
        }
        ControlArrayBase* base = controls.registry.Find(r.name);
        if (!base) throw std::logic_error(Name(r) + ": no such control array");
        ApplyStyle(MakeControl(*base, r, *in), r);
    }
}

}  // namespace harlune::pages
