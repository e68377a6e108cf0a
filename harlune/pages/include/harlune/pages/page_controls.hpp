#pragma once
// The control arrays of the eight input pages, declared on the main window
// under their design names. The main window declares the arrays its own
// handlers use (Txt_gm01, Op_gm0, Frm_gm1, ...); these are all the others.
// The elements are created by Pages::Design.

#include <map>
#include <string>

#include "forms/forms.hpp"
#include "harlune/shell/frm_main.hpp"

namespace harlune::pages {

// Finds the arrays of the pages by name, the main window's included.
class ArrayRegistry {
public:
    void Add(forms::ControlArrayBase& array) { arrays_[array.Name()] = &array; }
    forms::ControlArrayBase* Find(const std::string& name) const;

private:
    std::map<std::string, forms::ControlArrayBase*> arrays_;
};

// An array (Many) or a single control (One) of the main window that the pages
// own; each registers itself by its name.
template <class T>
class Many : public forms::ControlArray<T> {
public:
    Many(shell::frmMain& main, ArrayRegistry& registry, const char* name) : forms::ControlArray<T>(&main, name) {
        registry.Add(*this);
    }
};

template <class T>
class One : public forms::Single<T> {
public:
    One(shell::frmMain& main, ArrayRegistry& registry, const char* name) : forms::Single<T>(&main, name) {
        registry.Add(*this);
    }
};

class PageControls {
public:
    explicit PageControls(shell::frmMain& main);
    PageControls(const PageControls&) = delete;
    PageControls& operator=(const PageControls&) = delete;

    shell::frmMain& main;
    ArrayRegistry registry;

private:
    template <class T>
    using M = Many<T>;
    template <class T>
    using O = One<T>;
    using Label = forms::Label;
    using Frame = forms::Frame;
    using TextBox = forms::TextBox;
    using Button = forms::CommandButton;
    using Option = forms::OptionButton;
    using Check = forms::CheckBox;
    using List = forms::ComboBox;
    using Picture = forms::PictureBox;
    using Flex = forms::FlexGrid;
    using Zeb = forms::ZebGrid;
    using Bar = forms::ScrollBar;

public:
    // Labels. Labels the design leaves unnumbered take indexes from 200 up.
    M<Label> Lbl_gm1{main, registry, "Lbl_gm1"}, Lbl_gm2{main, registry, "Lbl_gm2"},
        Lbl_gm3{main, registry, "Lbl_gm3"}, Lbl_gm04{main, registry, "Lbl_gm04"}, Lbl_gm5{main, registry, "Lbl_gm5"},
        Lbl_gm6{main, registry, "Lbl_gm6"};
    O<Label> Lbl_gm01{main, registry, "Lbl_gm01"};
    // Frames of page 7 (the others are the main window's Frm_gm1 to Frm_gm6).
    M<Frame> Frm_gm7{main, registry, "Frm_gm7"};

    // Text boxes.
    O<TextBox> Txt_gm00{main, registry, "Txt_gm00"};
    M<TextBox> Txt_gm021{main, registry, "Txt_gm021"}, Txt_gm04{main, registry, "Txt_gm04"},
        Txt_gm001{main, registry, "Txt_gm001"}, Txt_gm3{main, registry, "Txt_gm3"},
        Txt_gm6D{main, registry, "Txt_gm6D"};
    // Floating cell editors of the grids.
    O<TextBox> Txt_gm100{main, registry, "Txt_gm100"}, Txt_gm101{main, registry, "Txt_gm101"},
        Txt_gm200{main, registry, "Txt_gm200"}, Txt_gm300{main, registry, "Txt_gm300"},
        Txt_gm600{main, registry, "Txt_gm600"};

    // Option buttons (Op_gm0 and Op_gm2 are the main window's).
    M<Option> Op_gm01{main, registry, "Op_gm01"}, Op_gm1{main, registry, "Op_gm1"}, Op_gm21{main, registry, "Op_gm21"},
        Op_gm3{main, registry, "Op_gm3"}, Op_gm4{main, registry, "Op_gm4"}, Op_gm5{main, registry, "Op_gm5"},
        Op_gm6{main, registry, "Op_gm6"}, Op_gm60{main, registry, "Op_gm60"}, Op_gm61{main, registry, "Op_gm61"},
        Op_gm7{main, registry, "Op_gm7"}, Op_gm71{main, registry, "Op_gm71"}, Op_gm001{main, registry, "Op_gm001"};

    // Check boxes.
    M<Check> Chk_gm00{main, registry, "Chk_gm00"}, Chk_gm01{main, registry, "Chk_gm01"},
        Chk_gm02{main, registry, "Chk_gm02"};
    O<Check> Chk_gm04{main, registry, "Chk_gm04"}, Chk_gm06{main, registry, "Chk_gm06"},
        Chk_gm07{main, registry, "Chk_gm07"}, Chk_gm10{main, registry, "Chk_gm10"}, Chk_gm60{main, registry, "Chk_gm60"},
        Chk_gm0200{main, registry, "Chk_gm0200"}, Chk_gm0201{main, registry, "Chk_gm0201"};

    // Drop-down lists.
    M<List> Cmb_gm010{main, registry, "Cmb_gm010"}, Cmb_gm001{main, registry, "Cmb_gm001"},
        Cmb_gm011{main, registry, "Cmb_gm011"}, Cmb_gm30{main, registry, "Cmb_gm30"},
        Cmb_gm40{main, registry, "Cmb_gm40"}, Cmb_gm50{main, registry, "Cmb_gm50"};
    O<List> Cmb_gm1{main, registry, "Cmb_gm1"}, Cmb_gm02{main, registry, "Cmb_gm02"}, Cmb_gm21{main, registry, "Cmb_gm21"},
        Cmb_gm60{main, registry, "Cmb_gm60"}, Cmb_gm61{main, registry, "Cmb_gm61"},
        Cmb_gm600{main, registry, "Cmb_gm600"}, Cmb_gm70{main, registry, "Cmb_gm70"};

    // Command buttons.
    M<Button> Bt_gm11{main, registry, "Bt_gm11"}, Bt_gm12{main, registry, "Bt_gm12"}, Bt_gm13{main, registry, "Bt_gm13"},
        Bt_gm21{main, registry, "Bt_gm21"}, Bt_gm3{main, registry, "Bt_gm3"}, Bt_gm31{main, registry, "Bt_gm31"},
        Bt_gm4{main, registry, "Bt_gm4"}, Bt_gm41{main, registry, "Bt_gm41"}, Bt_gm5{main, registry, "Bt_gm5"},
        Bt_gm51{main, registry, "Bt_gm51"}, Bt_gm61{main, registry, "Bt_gm61"}, Bt_gm7{main, registry, "Bt_gm7"},
        Bt_gm71{main, registry, "Bt_gm71"};
    O<Button> Bt_gm1{main, registry, "Bt_gm1"}, Bt_gm6{main, registry, "Bt_gm6"}, Bt_KSel{main, registry, "Bt_KSel"},
        Bt_Shindo{main, registry, "Bt_Shindo"}, Bt_PYat{main, registry, "Bt_PYat"}, Bt_sw{main, registry, "Bt_sw"};

    // Picture boxes.
    M<Picture> Pic_bm1{main, registry, "Pic_bm1"}, Pic_bm2{main, registry, "Pic_bm2"}, Pic_bm6{main, registry, "Pic_bm6"};
    O<Picture> Pic_bm7{main, registry, "Pic_bm7"};

    // Grids: flex grids and the maker's editable grid.
    M<Flex> GridofPile{main, registry, "GridofPile"}, GridofKuiSun{main, registry, "GridofKuiSun"},
        GridofKuiSeko{main, registry, "GridofKuiSeko"}, GridofHoro{main, registry, "GridofHoro"};
    O<Flex> GridofJijyu{main, registry, "GridofJijyu"}, GridofSaika{main, registry, "GridofSaika"},
        GridofGLength{main, registry, "GridofGLength"}, GridofHoroLen{main, registry, "GridofHoroLen"},
        GridofGPow{main, registry, "GridofGPow"};
    O<Zeb> GridofFsk{main, registry, "GridofFsk"}, GridofDoso{main, registry, "GridofDoso"};

    // Scroll bars of the section view.
    O<Bar> Hsb_gm{main, registry, "Hsb_gm"}, Vsb_gm{main, registry, "Vsb_gm"};

    // False once the main window these arrays belong to is gone.
    bool Attached() const { return Lbl_gm1.form() != nullptr; }
};

}  // namespace harlune::pages
