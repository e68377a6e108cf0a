#pragma once
// Page 1 started on a new project, with the steps an engineer takes to
// reach the pile layout: the block size typed, sub-tab 条件その２ shown,
// counts typed into their boxes.

#include <algorithm>
#include <string>
#include <vector>

#include "pages_fixture.hpp"

namespace harlune::pages::testing {

// What the count box of direction 0 refuses with, 20 pile lines installed.
inline constexpr const char* kAlongCount = "法線平行方向の杭の本数は 1～20 本 の範囲で入力して下さい";

class Page1Test : public PagesTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    forms::TextBox& Box(int d) { return main.Txt_gm02(d); }
    forms::FlexGrid& Grid(int d) { return pages.controls().GridofPile(d); }
    Page_State& St() { return pages.state(); }
    const std::vector<double>& Pos(int d) { return session.data.geometry.pile_positions[d]; }

    // The block as typed on sub-tab 条件その１, then sub-tab 条件その２ shown.
    void Block(const char* length, const char* width) {
        main.Tab_gm(0).SetTab(0);
        main.Tab_gm_Click(0, 0);
        for (int i : {0, 1}) {
            auto& box = main.Txt_gm01(i);
            sim.Focus(box);
            sim.Select(box, 0, box.Length());
            sim.Type(box, i == 0 ? length : width);
        }
        sim.ClickTab(main.Tab_gm(0), 1);
    }
    void Pier(bool pc, bool beamsAcross = true) {
        main.Op_gm0(pc ? 0 : 1).SetValue(true);
        pages.controls().Op_gm1(beamsAcross ? 2 : 3).SetValue(true);
    }
    // Types into a count box and leaves it; each message expected is answered.
    void Type_Count(int d, const std::string& text, std::vector<std::string> messages = {}) {
        for (const auto& m : messages) sim.AnswerNextMessageBox(forms::vbOK, m);
        // Focusing the box selects its text: what is typed replaces it.
        sim.Focus(Box(d));
        if (text.empty())
            sim.Key(Box(d), 8);
        else
            sim.Type(Box(d), text);
        sim.Focus(main.Bt_Help(1));
        EXPECT_TRUE(sim.messageBoxes.AllAnswered()) << text;
    }
    std::vector<std::string> Cells(int d, int col) {
        std::vector<std::string> out;
        for (int r = 1; r < Grid(d).Rows(); ++r) out.push_back(Grid(d).TextMatrix(r, col));
        return out;
    }
    int Count_Calls(const std::string& call) {
        return static_cast<int>(std::count(figures.calls.begin(), figures.calls.end(), call));
    }
};

}  // namespace harlune::pages::testing
