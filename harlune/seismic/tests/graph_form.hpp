#pragma once
// A small form holding the graph's picture box as the seismic window places
// it (black, twips, no image of its own), with its events wired to an
// SGraph_View, and a spectrum worked by hand.

#include <string>
#include <vector>

#include "forms/forms.hpp"
#include "harlune/seismic/sgraph.hpp"

namespace harlune::seismic::testing {

class GraphForm : public forms::Form {
public:
    GraphForm(forms::Runtime& rt, Seismic_State& state, double width = 7905, double height = 6375)
        : Form(rt, "frmGraph"), width_(width), height_(height), state_(state) {}
    forms::Single<forms::PictureBox> Pic_bm{this, "Pic_bm"};
    std::unique_ptr<SGraph_View> view;
    Case_Selection selection;
    std::vector<Period_Results> shown;

protected:
    void Design() override {
        Move(0, 0, width_ + 600, height_ + 900);
        auto& p = Pic_bm.Create({}, 120, 120, width_, height_);
        p.SetBackColor(forms::kBlack);
        view = std::make_unique<SGraph_View>(state_, p);
        view->cases = [this] { return selection; };
        view->show_results = [this](const Period_Results& r) { shown.push_back(r); };
        Pic_bm.handlers.Paint = [this](int) { view->Paint(); };
        Pic_bm.handlers.MouseDown = [this](int, int button, int, double x, double y) {
            view->MouseDown(button, x, y);
        };
        Pic_bm.handlers.MouseMove = [this](int, int, int, double x, double y) { view->MouseMove(x, y); };
    }

private:
    double width_, height_;
    Seismic_State& state_;
};

// Periods 0.1, 1 and 2 s at 100, 1000 and 500 gal: on log-log axes the
// acceleration is 1000 T gal up to 1 s and 1000 / T gal from 1 to 2 s.
inline Shindo_Spectrum Hand_Spectrum() {
    Shindo_Spectrum s;
    s.Spc_T = {0.1, 1.0, 2.0};
    s.Spc_Acc = {100.0, 1000.0, 500.0};
    return s;
}

inline void Hold_Spectrum(Seismic_State& state, const Shindo_Spectrum& s) {
    state.spectrum = s;
    state.list = Make_SGraph_List(s);
}

}  // namespace harlune::seismic::testing
