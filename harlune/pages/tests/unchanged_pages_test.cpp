// Looking through the pages changes nothing, and typing mistakes corrected
// again lose nothing: every page, sub-tab and pile, case or bent list of the
// four examples (and of the examples with every real to the last decimal
// the file holds) visited as an engineer visits them saves the bytes read.
#include <algorithm>
#include <cctype>
#include <set>

#include "common/format.hpp"
#include "common/text_file.hpp"
#include "harlune/pages/kuisun_editor.hpp"
#include "project/project_file.hpp"
#include "harlune/shell/text_rules.hpp"
#include "kuiseko_editor.hpp"
#include "pages_fixture.hpp"
#include "sample_projects.hpp"

namespace harlune::pages::testing {
namespace {

using forms::vbOK;

class UnchangedPages : public PagesTest {
protected:
    static constexpr const char* kExamples[] = {"rc_pier.vek", "pc_pier.vek", "rc_pier_limit_state.vek",
                                                "rc_pier_soft_clay.vek", "rc_pier_soft_clay_across.vek"};

    static fs::path Example(const std::string& name) { return fs::path(VEK_PROGRAM_DIR) / "examples" / name; }

    // The lines two files differ in, with their texts, for a failure message.
    static std::string Differences(const fs::path& a, const fs::path& b) {
        std::vector<std::string> la, lb;
        EXPECT_TRUE(common::ReadTextLines(a, la));
        EXPECT_TRUE(common::ReadTextLines(b, lb));
        std::string out;
        int shown = 0, more = 0;
        for (std::size_t k = 0; k < std::max(la.size(), lb.size()); ++k) {
            if (k < la.size() && k < lb.size() && la[k] == lb[k]) continue;
            if (shown++ == 12) {
                ++more;
                continue;
            }
            out += "line " + std::to_string(k + 1) + ": \"" + (k < la.size() ? la[k] : "") + "\" read \"" +
                   (k < lb.size() ? lb[k] : "") + "\"\n";
        }
        if (more > 0) out += "and " + std::to_string(more) + " lines more\n";
        return out;
    }

    // Every real of the value fields (before a "$" comment) ends in 7 where it
    // ended in 0: a value the pages show with fewer decimals than the file
    // holds then changes if a page stores what it shows. A code the file
    // writes with decimals (支持地盤の有無, 1.000) stays whole.
    static std::string To_Last_Decimal(const std::string& line) {
        std::string out = line;
        if (line.find("$支持地盤の有無") != std::string::npos) return out;
        const std::size_t end = std::min(line.find('$'), line.size());
        std::size_t k = 0;
        while (k < end) {
            if (out[k] == ' ') {
                ++k;
                continue;
            }
            std::size_t e = k;
            while (e < end && out[e] != ' ') ++e;
            const std::string token = out.substr(k, e - k);
            const bool real = token.find('.') != std::string::npos &&
                              std::all_of(token.begin(), token.end(), [](char c) {
                                  return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-';
                              });
            // A ratio or a percentage at the top of its range (a closed
            // tip's 1, a joint's 100 %) would leave it.
            const bool top = real && (common::Val(token) == 1 || common::Val(token) == 100);
            if (real && !top && out[e - 1] == '0') out[e - 1] = '7';
            k = e;
        }
        return out;
    }

    void SetUp() override { ASSERT_TRUE(Start()); }

    void Open(const fs::path& file) {
        sim.fileDialogs.ExpectPath(file.string());
        main.Menu_FileOpen_Click();
        ASSERT_EQ(session.identity.full_path, file.string());
    }

    // A copy of the example in the data folder.
    fs::path Copy_Of(const std::string& name) {
        const fs::path file = folder / "DATA" / name;
        fs::copy_file(Example(name), file, fs::copy_options::overwrite_existing);
        return file;
    }

    // The example with every real to its last decimal, as the writer writes
    // it back. What the pages derive themselves stays the example's: the
    // block size and the pile-line positions (and with them the spans, the
    // girder lengths and the receiving beams' pile diameters), the start of
    // the first slab range at 0, the H and M of rows without a working
    // crane at 0, and the parts that make up a whole: a receiving beam
    // along the deck and, with the pavement, in the deck's depth.
    fs::path Full_Precision(const std::string& name) {
        std::vector<std::string> lines;
        EXPECT_TRUE(common::ReadTextLines(Example(name), lines));
        for (auto& line : lines) line = To_Last_Decimal(line);
        const fs::path file = folder / "DATA" / ("full_" + name);
        EXPECT_TRUE(common::WriteTextLines(file, lines));
        Project_Data d, example;
        EXPECT_TRUE(Read_Project_File(file, d, session.Version()));
        EXPECT_TRUE(Read_Project_File(Example(name), example, session.Version()));
        d.geometry.block_length = example.geometry.block_length;
        d.geometry.block_width = example.geometry.block_width;
        d.geometry.pile_positions = example.geometry.pile_positions;
        d.superstructure.beams.lines = example.superstructure.beams.lines;
        d.superstructure.girders = example.superstructure.girders;
        d.superstructure.beams.dims = example.superstructure.beams.dims;
        d.superstructure.curbs.pavement_thickness = example.superstructure.curbs.pavement_thickness;
        // The examples' edge distances reach the deck's edge.
        for (std::size_t i = 0; i < d.piles.size() && i < example.piles.size(); ++i)
            for (std::size_t j = 0; j < d.piles[i].size() && j < example.piles[i].size(); ++j) {
                d.piles[i][j].dims.edge_parallel = example.piles[i][j].dims.edge_parallel;
                d.piles[i][j].dims.edge_perpendicular = example.piles[i][j].dims.edge_perpendicular;
            }
        for (auto* tables : {&d.superstructure.slab.self_weight, &d.superstructure.slab.load_width})
            for (auto& t : *tables) t.X[1] = 0;
        for (auto& c : d.external.cases)
            for (int r = 1; r <= Max_Load_Rows; ++r)
                if (c.crane_state[r] == 0) c.H[r] = c.M[r] = 0;
        EXPECT_TRUE(Write_Project_File(file, d, session.catalogs, session.Version()));
        return file;
    }

    // Every list that chooses what a page shows (pile rows, pile lines,
    // piles, cases, bents), each entry chosen, then stepped through with its
    // arrows from the first entry to the last.
    void Walk_Lists() {
        struct View_List {
            const char* list;
            int index;
            const char* steps;
            int first_step;
        };
        static constexpr View_List kLists[] = {
            {"Cmb_gm30", 0, "Bt_gm31", 0}, {"Cmb_gm1", -1, "Bt_gm11", 0},   {"Cmb_gm50", 0, "Bt_gm51", 0},
            {"Cmb_gm50", 1, "Bt_gm51", 4}, {"Cmb_gm60", -1, "Bt_gm61", 0},  {"Cmb_gm70", -1, nullptr, 0},
            {"Cmb_gm40", 0, "Bt_gm41", 0}, {"Cmb_gm30", 1, "Bt_gm31", 4},
        };
        for (const auto& v : kLists) {
            auto* list = dynamic_cast<forms::ComboBox*>(main.Find(v.list, v.index));
            if (!list || !sim.Accepts(*list)) continue;
            for (int k = 0; k < list->ListCount(); ++k) ASSERT_TRUE(sim.Choose(*list, k)) << v.list;
            if (!v.steps) continue;
            auto& first = dynamic_cast<forms::CommandButton&>(Control(v.steps, v.first_step));
            auto& next = dynamic_cast<forms::CommandButton&>(Control(v.steps, v.first_step + 2));
            ASSERT_TRUE(sim.Click(first));
            for (int k = 1; k < list->ListCount(); ++k) ASSERT_TRUE(sim.Click(next)) << v.steps;
        }
    }

    // `at` runs on every sub-tab of every page the project offers.
    void Every_Sub_Tab(const std::function<void(int page)>& at) {
        for (int page = 1; page <= 8; ++page) {
            main.Toolbar2_ButtonClick(page);
            if (main.Cur_Page != page) continue;
            auto& tabs = main.Tab_gm(page - 1);
            for (int t = 0; t < tabs.Tabs(); ++t) {
                if (!tabs.TabVisible(t) || !tabs.TabEnabled(t)) continue;
                ASSERT_TRUE(sim.ClickTab(tabs, t)) << page << " " << t;
                at(page);
                ASSERT_FALSE(HasFatalFailure()) << page << " " << t;
            }
        }
        main.Toolbar2_ButtonClick(1);
    }

    // The box's text typed over (emptied for "") and left with Tab.
    void Type_Over(forms::TextBox& box, const std::string& text) {
        ASSERT_TRUE(sim.Focus(box)) << box.Label();
        ASSERT_TRUE(sim.Select(box, 0, box.Length()));
        ASSERT_TRUE(text.empty() ? sim.Delete(box) : sim.Type(box, text));
        ASSERT_TRUE(sim.Tab());
    }

    // Each mistake typed into every box the sub-tab offers, one box after
    // the other, then every box that no longer shows its text typed back.
    void Mistakes_In_Boxes(forms::Form& form) {
        std::vector<forms::TextBox*> boxes;
        for (forms::Control* c : form.TabOrder())
            if (auto* box = dynamic_cast<forms::TextBox*>(c); box && sim.Accepts(*box)) boxes.push_back(box);
        for (const char* mistake : {"abc", "", "-5"}) {
            std::vector<std::string> held;
            for (auto* box : boxes) held.push_back(box->Text());
            for (auto* box : boxes)
                if (sim.Accepts(*box)) Type_Over(*box, mistake);
            for (std::size_t k = 0; k < boxes.size(); ++k)
                if (boxes[k]->Text() != held[k] && sim.Accepts(*boxes[k])) Type_Over(*boxes[k], held[k]);
            for (std::size_t k = 0; k < boxes.size(); ++k)
                EXPECT_EQ(boxes[k]->Text(), held[k]) << boxes[k]->Label() << " after \"" << mistake << "\"";
        }
    }

    // A floating cell editor opened by typing on a grid's first cell that
    // takes typing, a mistake typed, then Esc: the grid takes the focus
    // back, the cell as it was.
    void Escape_In_Grids() {
        const struct {
            const char* name;
            int col;
        } grids[] = {{"GridofPile", 1},    {"GridofJijyu", 1},   {"GridofSaika", 1},
                     {"GridofGLength", 1}, {"GridofHoroLen", 4}, {"GridofGPow", 1}};
        for (const auto& [name, col] : grids)
            for (int index : {-1, 0, 1}) {
                auto* grid = dynamic_cast<forms::FlexGrid*>(main.Find(name, index));
                if (!grid || !sim.Accepts(*grid) || grid->Rows() < 2 || grid->Cols() <= col) continue;
                const std::string held = grid->TextMatrix(1, col);
                ASSERT_TRUE(sim.ClickCell(*grid, 1, col)) << name;
                ASSERT_TRUE(sim.Type(*grid, "9x"));
                ASSERT_TRUE(sim.Key(forms::vbKeyEscape));
                EXPECT_EQ(main.ActiveControl(), grid) << name;
                ASSERT_TRUE(sim.Tab());
                EXPECT_EQ(grid->TextMatrix(1, col), held) << name;
            }
    }

    // The pile editor of page 2 and the support editor of page 8 on their
    // first pile column, with the mistakes in their boxes, left with OK.
    void Mistakes_In_Editors(int page) {
        const char* name = page == 2 ? "GridofKuiSun" : page == 8 ? "GridofKuiSeko" : nullptr;
        if (!name) return;
        for (int index = 0; index < 6; ++index) {
            auto* grid = dynamic_cast<forms::FlexGrid*>(main.Find(name, index));
            if (!grid || !sim.Accepts(*grid) || grid->Cols() < 2 || grid->Rows() < 2) continue;
            sim.OnNextModal([&](forms::Form& f) {
                Mistakes_In_Boxes(f);
                ASSERT_TRUE(sim.Click(*dynamic_cast<forms::CommandButton*>(f.Find("CB_Exit"))));
            });
            ASSERT_TRUE(sim.DblClickCell(*grid, 1, 1)) << name;
            EXPECT_TRUE(sim.host.AllRun()) << name;
        }
    }
};

TEST_F(UnchangedPages, EveryPageOfEveryExampleVisitedRaisesNoFlagAndSavesTheBytesRead) {
    for (const std::string name : kExamples) {
        for (const bool full : {false, true}) {
            SCOPED_TRACE(name + (full ? " to the last decimal" : ""));
            const fs::path file = full ? Full_Precision(name) : Copy_Of(name);
            const fs::path read = folder / "read.vek";
            fs::copy_file(file, read, fs::copy_options::overwrite_existing);
            Open(file);
            session.Changed_Flg = {0, 0};
            Every_Sub_Tab([&](int) { Walk_Lists(); });
            EXPECT_EQ(session.Changed_Flg, (std::array<std::int16_t, 2>{0, 0}));
            main.Menu_FileSave_Click();
            EXPECT_EQ(Differences(file, read), "");
        }
    }
}

// Letters in number boxes, emptied boxes and negative lengths on every
// sub-tab and in both editors, each typed back as it was, and Esc in every
// grid editor: the saved file is the one read. Each mistake is answered by
// the box (a refusal naming the box and its range, or its own formatting),
// never by a change elsewhere.
TEST_F(UnchangedPages, TypingMistakesTypedBackLoseNothingOnEveryPage) {
    sim.messageBoxes.fail = [](const std::string&) {};
    for (const std::string name : kExamples) {
        SCOPED_TRACE(name);
        const fs::path file = Copy_Of(name);
        Open(file);
        session.Changed_Flg = {0, 0};
        sim.messageBoxes.Clear();
        Every_Sub_Tab([&](int page) {
            Mistakes_In_Boxes(main);
            Escape_In_Grids();
            Mistakes_In_Editors(page);
        });
        main.Menu_FileSave_Click();
        EXPECT_EQ(Differences(file, Example(name)), "");
        std::set<std::string> messages;
        for (const auto& text : sim.messageBoxes.Texts()) messages.insert(text);
        // Every refusal names the box and the range it takes, or the value it
        // must lie below or above.
        for (const auto& text : messages)
            EXPECT_TRUE(text.ends_with("で入力して下さい") || text.ends_with("値にして下さい")) << text;
    }
}

}  // namespace
}  // namespace harlune::pages::testing
