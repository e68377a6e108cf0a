#pragma once
// Pages 2 and 8 with a project of piles that each hold values of their own,
// the pile lists filled as the pile-count handling fills them.
#include <cstdio>

#include "forms/grid.hpp"
#include "pages_fixture.hpp"
#include "pile_grids.hpp"
#include "pile_lists.hpp"

namespace harlune::pages::testing {

using forms::Rgb;

inline std::string Row_Entry(int n) {
    char number[8];
    std::snprintf(number, sizeof number, "%4d", n);
    return std::string("法線平行方向 杭") + number + " 列目";
}

inline std::string Line_Entry(int n) {
    char number[8];
    std::snprintf(number, sizeof number, "%4d", n);
    return std::string(" 杭") + number + " 列目";
}

// What the pile-count handling does: fills the pile lists of pages 2 and 8
// and shows their first entries.
inline void Fill_Pile_Lists(Pages& pages) {
    Make_KuiSun_PileLists(pages);
    Make_Fsk_PileList(pages);
}

inline constexpr forms::Color kWindow = forms::kWhite, kGrey = Rgb(128, 128, 128), kCyan = Rgb(128, 255, 255);

class PilePage : public PagesTest {
protected:
    // Page 8 in front: page 1 showing the template is never committed over
    // the projects the tests make.
    void SetUp() override {
        ASSERT_TRUE(Start());
        main.Toolbar2_ButtonClick(8);
    }

    // rows x lines piles, each with values of its own, saved as it stands.
    void Make(int rows, int lines) {
        auto& d = session.data;
        Set_Pile_Line_Counts(d, rows, lines);
        pages.state().Pile_Cnt = {static_cast<std::int16_t>(rows), static_cast<std::int16_t>(lines)};
        for (int i = 1; i <= rows; ++i)
            for (int j = 1; j <= lines; ++j) {
                auto& p = d.pile(i, j).dims;
                p.length = 20 + i + 0.25 * j;
                p.diameter = 800 + 100 * i + 10 * j;
                p.thickness = {12, 9};
                // As the pile-head grid shows it: page 8's commit stores what it shows.
                p.embedment = j / 10.0;
            }
        for (int j = 1; j <= lines; ++j) {
            auto& c = d.pile(0, j).corrosion;
            c.Fsk_Count = 2;
            c.Fsk_Level[1] = 2.2, c.Fsk_Rate[1] = 0.1, c.Fsk_Protect[1] = 1;
            c.Fsk_Level[2] = -1.0 - j, c.Fsk_Rate[2] = 0.03;
        }
        d.factors.pile_modulus = 200;
        session.Take_Data_Snapshot();
        session.Changed_Flg = {0, 0};
    }

    void Fill_Lists() { Fill_Pile_Lists(pages); }

    // A copy of the example in the data folder, opened and saved once: what
    // a test does after is all that may change its bytes.
    fs::path Open_Example(const std::string& name) {
        const fs::path file = folder / "DATA" / name;
        fs::create_directories(file.parent_path());
        fs::copy_file(fs::path(VEK_PROGRAM_DIR) / "examples" / name, file);
        sim.fileDialogs.ExpectPath(file.string());
        main.Menu_FileOpen_Click();
        main.Menu_FileSave_Click();
        return file;
    }

    void Show() {
        main.Toolbar2_ButtonClick(2);
        ASSERT_EQ(main.Cur_Page, 2);
    }
    void Show_Corrosion() { ASSERT_TRUE(sim.ClickTab(main.Tab_gm(1), 1)); }
    void Leave() { main.Toolbar2_ButtonClick(8); }
    bool Flagged() const { return session.Changed_Flg[0] == -1 && session.Changed_Flg[1] == -1; }

    forms::FlexGrid& Grid(int index) { return dynamic_cast<forms::FlexGrid&>(Control("GridofKuiSun", index)); }
    forms::ZebGrid& Fsk() { return dynamic_cast<forms::ZebGrid&>(Control("GridofFsk")); }
    forms::ComboBox& Rows(int index) { return dynamic_cast<forms::ComboBox&>(Control("Cmb_gm30", index)); }
    forms::ComboBox& Lines() { return dynamic_cast<forms::ComboBox&>(Control("Cmb_gm1")); }
    forms::CommandButton& Step(int k) { return dynamic_cast<forms::CommandButton&>(Control("Bt_gm31", k)); }
    forms::CommandButton& Fsk_Step(int k) { return dynamic_cast<forms::CommandButton&>(Control("Bt_gm11", k)); }
    forms::TextBox& Box(const char* name, int index) { return dynamic_cast<forms::TextBox&>(Control(name, index)); }
    forms::OptionButton& Option(int index) { return dynamic_cast<forms::OptionButton&>(Control("Op_gm3", index)); }
    forms::CheckBox& Head_Check(int index) { return dynamic_cast<forms::CheckBox&>(Control("Chk_gm02", index)); }
};

}  // namespace harlune::pages::testing
