// Mistakes typed at random into every box and grid cell of every page of
// the examples, as an engineer types them: letters, signs, exponents,
// emptied boxes, huge and negative values, Esc, Enter, page and sub-tab
// switches, Open of another example, New, Quit, a calculation run; entries
// left pending (typed, no Enter) before Save, the run, Quit, a page or
// sub-tab switch, New and Open; ranges filled by halves (a position, its
// value later). After every step the page is saved, and the screen, the
// project data, the saved file and the analysis copy the run writes must
// agree: the file reopens and writes back to itself, the analysis copy is
// the saved file and the batch programs' reading takes it, the page shows
// again what it showed after a visit elsewhere (a blank cell blank, never
// 0, but a soil value), a row filled in part keeps Save and the run from
// writing anything, and every message is a refusal naming its field and
// range or one of the pages' known answers.
//
// Seeded and repeatable: VEK_RANDOM_SEED and VEK_RANDOM_STEPS choose the
// run (a failure names both and the steps leading to it); VEK_RANDOM_VERBOSE
// prints every step.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>

#include "common/format.hpp"
#include "common/text_file.hpp"
#include "harlune/shell/text_rules.hpp"
#include "harlune/shell/input_check.hpp"
#include "pages_fixture.hpp"
#include "project/project_file.hpp"
#include "sample_projects.hpp"

namespace harlune::pages::testing {
namespace {

int Env_Int(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

constexpr const char* kExamples[] = {"rc_pier.vek", "pc_pier.vek", "rc_pier_limit_state.vek", "rc_pier_soft_clay.vek",
                                     "rc_pier_soft_clay_across.vek"};

// What the pages may say besides a refusal naming a field and its range.
constexpr const char* kKnownMessages[] = {
    "上から詰めて入力して下さい",
    "同じ位置に配置することはできません",
    "地盤反力係数（Kh）は Kh値の計算方法が",
    "変形係数（E0）は Kh値の計算方法が",
    "範囲上限は、範囲上限の指定方法が",
    "Kh値の計算方法は一覧",
    "支持地盤は一覧",
    "範囲上限の指定方法は一覧",
    "防食方法は一覧",
    "杭径はカタログの一覧から",
    "杭厚さ１はカタログの一覧から",
    "杭厚さ２はカタログの一覧から",
    "鉛直荷重のある行の作用位置 x は消せません",
    "クレーンは一覧",
    "状態は一覧",
    "クレーン・状態・H・M は",
    "H・M は状態が作業時のクレーンの行で入力します",
    "RC床版自重のある行の範囲上限の位置は消せません",
    "載荷幅のある行の範囲上限の位置は消せません",
    "杭の最大本数は",
    "杭の本数は整数で入力して下さい",
    "受梁設置数は２本以上設定して下さい",
    "杭の列数を設定して下さい",
    "入力した杭の列間隔",
    "ブロックの幅を",
    "ブロックの延長を",
    "集中荷重の作用位置がブロックの範囲外にあります",
    "データは更新されています。保存しますか？",
    "値の入力されていない行があります",
    "設計震度が 0.000 です",
    "腐食の範囲が入力されていません",
    "停止",
    // The run's headings of what the input table finds.
    "入力できる範囲を外れた値があります",
    "入力されていない値があります",
    "横桟橋の上部工の寸法が入力されていません",
    "横桟橋の上部工天端高・上部工下端高の入力が正しくありません",
    "腐食上限位置が上部工下端高よりも高い位置で入力されている箇所があります",
    "PC桟橋での受梁諸元が入力されていません",
    "連接版を作用させる連接版厚さと連接版自重が設定されていません",
};

// The first line two files differ in, for the message; empty when none.
std::string First_Difference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (std::size_t k = 0; k < std::max(a.size(), b.size()); ++k) {
        const std::string x = k < a.size() ? a[k] : "(none)", y = k < b.size() ? b[k] : "(none)";
        if (x != y) return "line " + std::to_string(k + 1) + ": \"" + x + "\" against \"" + y + "\"";
    }
    return {};
}

// A refusal naming a field and its range, or the value it must lie below,
// above or apart from, in the input table's words.
bool Range_Refusal(const std::string& text) {
    const bool range = text.find("の範囲") != std::string::npos &&
                       (text.ends_with("で入力して下さい") || text.ends_with("（同じ位置に配置することはできません）"));
    const bool relation = text.ends_with("値にして下さい") || text.ends_with("）にして下さい") ||
                          text.ends_with("荷重作用位置は重複させないで下さい）") || text.ends_with("を直して下さい");
    return (range || relation) && text.find("は ") != std::string::npos && !text.starts_with("は ");
}

// A value typed or chosen in a grid's row without its key, in the one
// wording every grid gives it.
bool Keyless_Refusal(const std::string& text) {
    return text.find("のない行には") != std::string::npos &&
           (text.ends_with("を入力して下さい") || text.ends_with("を選んで下さい"));
}

bool Known(const std::string& text) {
    if (Range_Refusal(text) || Keyless_Refusal(text)) return true;
    for (const char* m : kKnownMessages)
        if (text.starts_with(m)) return true;
    return false;
}

// A text as it stands on the screen, for comparing two of them: a number
// to the decimals the second shows. A blank cell is blank (a blank shown
// again as 0 was stored as 0), but in the soil grid, whose blank cells are
// 0 by design (`blank_is_zero`).
bool Same_Shown(const std::string& before, const std::string& after, bool blank_is_zero) {
    if (before == after) return true;
    auto number = [&](const std::string& t) -> std::optional<double> {
        if (blank_is_zero && t.empty()) return 0.0;
        if (!shell::IsNumericText(t)) return std::nullopt;
        return shell::TextValue(t);
    };
    const auto a = number(before), b = number(after);
    if (!a || !b) return false;
    const auto dot = after.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(after.size() - dot - 1);
    return std::fabs(*a - *b) <= 0.5 * std::pow(10.0, -decimals) + 1e-9 * std::fabs(*b);
}

class RandomEntry : public PagesTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    std::mt19937 rng;
    std::deque<std::string> recent;  // the last steps, for the failure's trace
    std::size_t messages_seen = 0;
    int file_number = 0;
    fs::path last_saved;

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }
    void Note(const std::string& step) {
        recent.push_back(step);
        if (std::getenv("VEK_RANDOM_VERBOSE")) std::fprintf(stderr, "%s\n", step.c_str());
        if (recent.size() > 12) recent.pop_front();
    }
    std::string Trace() const {
        std::string out;
        for (const auto& s : recent) out += "\n  " + s;
        return out;
    }

    static fs::path Example(const std::string& name) { return fs::path(VEK_PROGRAM_DIR) / "examples" / name; }

    // The answer to the save question of the command under way: never Yes
    // (the file written is this test's own); Cancel keeps the project.
    int save_answer = forms::vbNo;
    bool save_asked = false;

    // The answer an engineer gives: the command's to the save question,
    // either way to the spacings question.
    int Answer(const forms::MessageBoxRequest& r) {
        const int buttons = forms::ButtonsOf(r.style);
        if (r.text.starts_with("データは更新されています")) {
            save_asked = true;
            return save_answer;
        }
        if (buttons == forms::vbYesNo || buttons == forms::vbYesNoCancel) return Chance(0.5) ? forms::vbYes : forms::vbNo;
        if (buttons == forms::vbOKCancel) return forms::vbOK;
        return forms::vbOK;
    }

    void Open_Example(const std::string& name) {
        const fs::path file = folder / "DATA" / ("random_" + std::to_string(++file_number) + ".vek");
        fs::copy_file(Example(name), file, fs::copy_options::overwrite_existing);
        sim.fileDialogs.ExpectPath(file.string());
        ASSERT_TRUE(sim.ClickMenu(main.Menu_FileOpen()));
        ASSERT_EQ(session.identity.full_path, file.string()) << name;
    }

    // A text an engineer may type: a mistake, or a number of his kind.
    std::string Typed_Text() {
        static constexpr const char* kMistakes[] = {
            "abc", "",   "-",   ".", "-3",   "1e99",  "-1e12", "1e400", "12abc", "1,5", "２",    "nan",
            "+",   "1e", "--1", "0", "-0.5", "99999", "3.",    "+7",    " 2 ",   "1d1", "0.001", "-1000.5",
        };
        // 0 is what a value without meaning is most often typed as.
        if (Chance(0.1)) return "0";
        if (Chance(0.45)) return kMistakes[Pick(static_cast<int>(std::size(kMistakes)))];
        static constexpr double kScales[] = {0.1, 1, 10, 100};
        const double v = std::uniform_real_distribution<double>(-0.2, 1.0)(rng) * kScales[Pick(4)];
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.*f", Pick(4), v);
        return buffer;
    }

    static bool Numeric_Box(const forms::TextBox& box) {
        const std::string& n = box.Name();
        return n != "Txt_gm00" && n != "Txt_gm001" && n != "Txt_gm6D" && n != "Txt_gm021" && n != "Txt_gm100" &&
               n != "Txt_gm101" && n != "Txt_gm200" && n != "Txt_gm300" && n != "Txt_gm600";
    }

    std::vector<forms::TextBox*> Boxes() {
        std::vector<forms::TextBox*> out;
        for (forms::Control* c : main.TabOrder())
            if (auto* box = dynamic_cast<forms::TextBox*>(c); box && Numeric_Box(*box) && sim.Accepts(*box))
                out.push_back(box);
        return out;
    }

    // Leaving what was typed: Tab, Enter, Esc then Tab, another page, or
    // a command with the entry still pending.
    void Leave() {
        if (Chance(0.15)) return Pending_Command();
        switch (Pick(10)) {
        case 0: ASSERT_TRUE(sim.Key(forms::vbKeyEscape)); [[fallthrough]];
        case 1:
        case 2:
        case 3:
        case 4:
        case 5: ASSERT_TRUE(sim.Tab()); break;
        case 6:
        case 7:
        case 8: ASSERT_TRUE(sim.Key(forms::vbKeyReturn)); break;
        default: Switch_Page(); break;
        }
    }

    void Type_Box() {
        const auto boxes = Boxes();
        if (boxes.empty()) return Switch_Page();
        forms::TextBox& box = *boxes[static_cast<std::size_t>(Pick(static_cast<int>(boxes.size())))];
        const std::string text = Typed_Text();
        Note("box " + box.Name() + "(" + std::to_string(box.Index()) + ") \"" + text + "\"");
        ASSERT_TRUE(sim.Focus(box));
        ASSERT_TRUE(sim.Select(box, 0, box.Length()));
        ASSERT_TRUE(text.empty() ? sim.Delete(box) : sim.Type(box, text));
        Leave();
    }

    struct Grid_Cells {
        const char* name;
        int index;
        int first_col, last_col;
    };

    void Type_Cell() {
        static constexpr Grid_Cells kFlex[] = {
            {"GridofPile", 0, 1, 1},   {"GridofPile", 1, 1, 1},     {"GridofJijyu", -1, 1, 2},
            {"GridofSaika", -1, 1, 2}, {"GridofGLength", -1, 1, 1}, {"GridofHoroLen", -1, 4, 9},
            {"GridofGPow", -1, 1, 6},
        };
        static constexpr Grid_Cells kZeb[] = {{"GridofDoso", -1, 1, 9}, {"GridofFsk", -1, 1, 4}};
        std::vector<const Grid_Cells*> offered;
        for (const auto& g : kFlex)
            if (auto* grid = dynamic_cast<forms::FlexGrid*>(main.Find(g.name, g.index));
                grid && sim.Accepts(*grid) && grid->Rows() > 1)
                offered.push_back(&g);
        for (const auto& g : kZeb)
            if (auto* grid = dynamic_cast<forms::ZebGrid*>(main.Find(g.name, g.index));
                grid && sim.Accepts(*grid) && grid->Rows() > 1)
                offered.push_back(&g);
        if (offered.empty()) return Type_Box();
        const Grid_Cells& g = *offered[static_cast<std::size_t>(Pick(static_cast<int>(offered.size())))];
        const int col = g.first_col + Pick(g.last_col - g.first_col + 1);
        std::string text = Typed_Text();
        if (auto* flex = dynamic_cast<forms::FlexGrid*>(main.Find(g.name, g.index))) {
            const int row = 1 + Pick(flex->Rows() - 1);
            Note(std::string("cell ") + g.name + "(" + std::to_string(g.index) + ") " + std::to_string(row) + "," +
                 std::to_string(col) + " \"" + text + "\"");
            ASSERT_TRUE(sim.ClickCell(*flex, row, col));
            ASSERT_TRUE(text.empty() ? sim.Key(*flex, forms::vbKeyBack) : sim.Type(*flex, text));
        } else {
            auto& zeb = dynamic_cast<forms::ZebGrid&>(*main.Find(g.name, g.index));
            const int row = 1 + Pick(std::min(zeb.Rows() - 1, 6));
            if (!zeb.IsEditable(row, col)) return Switch_Tab();
            // A layer's top at or beyond the top of the layer above or below.
            if (g.name == std::string_view("GridofDoso") && col == 1 && Chance(0.4)) {
                const int next = Chance(0.5) ? row - 1 : row + 1;
                if (next >= 1 && next < zeb.Rows() && !zeb.CellText(next, 1).empty())
                    text = common::FormatPattern(
                        shell::TextValue(zeb.CellText(next, 1)) + (next < row ? 1.0 : -1.0) * Pick(3), "0.000");
            }
            if (text.empty()) text = " ";
            Note(std::string("cell ") + g.name + " " + std::to_string(row) + "," + std::to_string(col) + " \"" + text +
                 "\"");
            ASSERT_TRUE(sim.ClickCell(zeb, row, col));
            ASSERT_TRUE(sim.Type(zeb, text));
        }
        switch (Pick(9)) {
        case 0: ASSERT_TRUE(sim.Key(forms::vbKeyEscape)); break;
        case 1: Switch_Page(); break;
        case 2: ASSERT_TRUE(sim.Tab()); break;
        case 3: Pending_Command(); break;
        default: ASSERT_TRUE(sim.Key(forms::vbKeyReturn)); break;
        }
    }

    // Half a range: a position typed at the foot of the block or load grid
    // and confirmed, its value left for a later step.
    bool Half_Row() {
        for (const char* name : {"GridofJijyu", "GridofSaika", "GridofGPow"}) {
            auto* g = dynamic_cast<forms::FlexGrid*>(main.Find(name, -1));
            if (!g || !sim.Accepts(*g) || g->Rows() < 2) continue;
            int foot = 1;
            while (foot + 1 < g->Rows() && !g->TextMatrix(foot, 1).empty()) ++foot;
            char text[16];
            std::snprintf(text, sizeof text, "%d", 1 + Pick(20));
            Note(std::string("half row ") + name + " " + std::to_string(foot) + " \"" + text + "\"");
            if (!sim.ClickCell(*g, foot, 1) || !sim.Type(*g, text)) return false;
            if (Chance(0.5)) {
                sim.Key(forms::vbKeyReturn);
            } else {
                Pending_Command();
            }
            return true;
        }
        return false;
    }

    // A command given while an entry is pending: Save, the run, Quit, a page
    // or sub-tab switch, New or Open. Each takes the entry, or refuses it
    // with its message, first.
    void Pending_Command() {
        switch (Pick(7)) {
        case 0: Note("pending, save"); return Check_Files();
        case 1: Note("pending, run"); Check_Run(); return;
        case 2: Note("pending, quit"); return Quit();
        case 3: return Switch_Page();
        case 4: return Switch_Tab();
        case 5:
        case 6: {
            // No or Cancel to the save question: Cancel keeps the project
            // with the entry taken.
            save_answer = Chance(0.5) ? forms::vbNo : forms::vbCancel;
            const bool open = Pick(7) == 6;
            Note(std::string("pending, ") + (open ? "open" : "new") +
                 (save_answer == forms::vbNo ? " (no)" : " (cancel)"));
            if (open) {
                const fs::path file = folder / "DATA" / ("random_" + std::to_string(++file_number) + ".vek");
                fs::copy_file(Example(kExamples[Pick(static_cast<int>(std::size(kExamples)))]), file,
                              fs::copy_options::overwrite_existing);
                sim.fileDialogs.ExpectPath(file.string());
                const std::string before = session.identity.full_path;
                ASSERT_TRUE(sim.ClickMenu(main.Menu_FileOpen()));
                // Cancelled, the open dialog never came.
                if (session.identity.full_path == before) sim.fileDialogs.ExpectCancel(), Drain_Dialogs();
            } else {
                ASSERT_TRUE(sim.ClickMenu(main.Menu_FileNew()));
            }
            save_answer = forms::vbNo;
            return;
        }
        }
    }

    // The file dialog answer a cancelled Open never asked for is taken back.
    void Drain_Dialogs() {
        if (sim.fileDialogs.AllAnswered()) return;
        forms::FileDialogRequest unused;
        sim.fileDialogs.Show(unused);
        sim.fileDialogs.Show(unused);
    }

    // Quit with Cancel to the save question. Quit asks whenever the project
    // holds a change not saved, the pending entry included; asked nothing,
    // it ends the program, and what it ends with is what was saved last.
    void Quit() {
        save_answer = forms::vbCancel;
        save_asked = false;
        const bool closed = sim.Close(main);
        save_answer = forms::vbNo;
        if (!closed) {
            ASSERT_TRUE(save_asked) << "Quit refused without the save question";
            return;
        }
        ASSERT_FALSE(save_asked);
        if (!last_saved.empty()) {
            std::vector<std::string> now, saved;
            ASSERT_TRUE(Format_Project_File(session.data, session.catalogs, session.Version(), now).ok);
            ASSERT_TRUE(common::ReadTextLines(last_saved, saved));
            EXPECT_EQ(First_Difference(now, saved), "") << "Quit ended the program with a change not saved";
        }
        // The engineer starts the program again and goes on with the file.
        ASSERT_TRUE(Start());
        Open_Example(kExamples[Pick(static_cast<int>(std::size(kExamples)))]);
    }

    void Switch_Page() {
        const int page = 1 + Pick(8);
        Note("page " + std::to_string(page));
        sim.ClickButton(main.Toolbar2(), page);
    }

    void Switch_Tab() {
        if (main.Cur_Page < 1) return Switch_Page();
        auto& tabs = main.Tab_gm(main.Cur_Page - 1);
        const int t = Pick(tabs.Tabs());
        if (!tabs.TabVisible(t) || !tabs.TabEnabled(t)) return;
        Note("page " + std::to_string(main.Cur_Page) + " sub-tab " + std::to_string(t));
        sim.ClickTab(tabs, t);
    }

    // Every text the page shows where the engineer enters numbers; the box
    // being typed into (not left yet) is the entry in progress.
    std::vector<std::pair<std::string, std::string>> Screen(const forms::Control* typing) {
        std::vector<std::pair<std::string, std::string>> out;
        for (forms::Control* c : main.TabOrder()) {
            if (!c->EffectiveVisible()) continue;
            if (c == typing && c->kind() == forms::Kind::TextBox) continue;
            const std::string name = c->Name() + "(" + std::to_string(c->Index()) + ")";
            if (auto* box = dynamic_cast<forms::TextBox*>(c); box && Numeric_Box(*box)) {
                out.emplace_back(name, box->Text());
            } else if (auto* flex = dynamic_cast<forms::FlexGrid*>(c)) {
                // Blank rows after the last one with an entry are room to type in.
                int last = 0;
                for (int r = 1; r < flex->Rows(); ++r)
                    for (int k = 1; k < flex->Cols(); ++k)
                        if (!flex->TextMatrix(r, k).empty()) last = r;
                for (int r = 1; r <= last; ++r)
                    for (int k = 1; k < flex->Cols(); ++k)
                        out.emplace_back(name + " " + std::to_string(r) + "," + std::to_string(k) + " cell",
                                         flex->TextMatrix(r, k));
            } else if (auto* zeb = dynamic_cast<forms::ZebGrid*>(c)) {
                // Every row that shows anything: a row without its first
                // cell shows nothing the store would drop. A blank soil value
                // is 0 by design.
                int last = 0;
                for (int r = 1; r < zeb->Rows(); ++r)
                    for (int k = 1; k < zeb->Cols(); ++k)
                        if (!zeb->CellText(r, k).empty()) last = r;
                const std::string kind = zeb->Name() == "GridofDoso" ? " zero cell" : " cell";
                for (int r = 1; r <= last; ++r)
                    for (int k = 1; k < zeb->Cols(); ++k)
                        out.emplace_back(name + " " + std::to_string(r) + "," + std::to_string(k) + kind,
                                         zeb->CellText(r, k));
            }
        }
        return out;
    }

    void Check_Messages() {
        const auto& log = sim.messageBoxes.Log();
        for (; messages_seen < log.size(); ++messages_seen)
            EXPECT_TRUE(Known(log[messages_seen].text)) << "message: " << log[messages_seen].text;
    }

    // The message an input check gives the run, or none.
    std::optional<std::string> Run_Refusal() {
        if (auto half = main.Half_Filled_Row()) return half;
        const auto input = main.Gather_Input_Check();
        // A block of a size it cannot have before the loads it leaves outside.
        if (!input.findings.empty() && input.findings.front().input != Input::Load_X)
            return shell::First_Input_Finding(input);
        if (auto outside = pages.Load_Outside_Block(main)) return outside;
        return shell::Check_Input_Before_Run(input);
    }

    // Saved, reopened, written as the run copy: one file, which every
    // reader takes. A row filled in part keeps Save from writing.
    void Check_Files() {
        const bool untitled = session.identity.untitled;
        const std::string path = session.identity.full_path;
        const auto before = untitled ? std::string() : harlune::test::File_Bytes(path);
        if (untitled)
            sim.fileDialogs.ExpectPath((folder / "DATA" / ("new_" + std::to_string(++file_number) + ".vek")).string());
        const std::size_t messages = sim.messageBoxes.Log().size();
        // A count typed and not yet left is applied, or refused, by the
        // commit; a Save that fails says so in a message no list knows.
        ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save"));
        if (const auto half = main.Half_Filled_Row()) {
            bool named = false;
            for (std::size_t k = messages; k < sim.messageBoxes.Log().size(); ++k)
                named = named || sim.messageBoxes.Log()[k].text == *half;
            EXPECT_TRUE(named) << "Save wrote a row filled in part: " << *half;
            if (untitled) {
                Drain_Dialogs();
                EXPECT_TRUE(session.identity.untitled);
            } else {
                EXPECT_EQ(harlune::test::File_Bytes(path), before) << "Save wrote a row filled in part";
            }
            Check_Run();
            return;
        }
        const fs::path saved = session.identity.full_path;
        last_saved = saved;
        std::vector<std::string> file, copy, again;
        ASSERT_TRUE(common::ReadTextLines(saved, file));
        Project_Data reopened;
        const auto read = Parse_Project_File(file, saved.string(), reopened, session.Version());
        ASSERT_TRUE(read.ok) << read.message;
        ASSERT_TRUE(Format_Project_File(reopened, session.catalogs, session.Version(), again).ok);
        EXPECT_EQ(First_Difference(again, file), "") << "the saved file does not write back to itself";

        // Now and then through the run command itself; else the copy it
        // writes, written the way it writes it.
        if (Chance(0.1)) {
            if (!Check_Run()) return;
        } else {
            const auto written = session.Write_Project_File(folder / "VEK_WIN.CAL", 1);
            ASSERT_TRUE(written.ok) << written.message;
        }
        ASSERT_TRUE(common::ReadTextLines(folder / "VEK_WIN.CAL", copy));
        EXPECT_EQ(First_Difference(copy, file), "") << "the run copy is not the saved file";
        Project_Data batch;
        Analysis_Values values;
        // The batch programs refuse only what the run refuses first (a value
        // not yet entered, the second of a pair typed against the first
        // before that was entered): no copy the run writes is refused.
        const auto taken = Parse_Analysis_Copy(copy, "VEK_WIN.CAL", batch, values);
        EXPECT_TRUE(taken.ok || Run_Refusal().has_value()) << taken.message;
    }

    // The calculation run from its menu, stopped at its first program: true
    // when it wrote its analysis copy, which must be what is stored. An
    // input it refuses is named in the error window and nothing is run.
    bool Check_Run() {
        Note("run");
        const fs::path copy = folder / "VEK_WIN.CAL";
        std::error_code ec;
        fs::remove(copy, ec);
        const std::size_t programs = sim.processes.Log().size(), windows = sim.host.shown.size();
        sim.processes.ExpectExit("tismol", 1, "error: 停止\n");
        EXPECT_TRUE(sim.ClickMenu(main.Menu_RunCal()));
        if (sim.host.shown.size() > windows) {
            // Refused, with the message of the check that refuses it.
            EXPECT_EQ(main.Input_Error, Run_Refusal().value_or("(no refusal)"));
            EXPECT_EQ(sim.processes.Log().size(), programs);
            EXPECT_FALSE(fs::exists(copy)) << "a run refused wrote its analysis copy";
            return false;
        }
        EXPECT_FALSE(Run_Refusal()) << *Run_Refusal();
        if (!fs::exists(copy)) return false;
        std::vector<std::string> lines, stored;
        EXPECT_TRUE(common::ReadTextLines(copy, lines));
        EXPECT_TRUE(Format_Project_File(session.data, session.catalogs, session.Version(), stored).ok);
        EXPECT_EQ(First_Difference(lines, stored), "") << "the run copy is not what is stored";
        return true;
    }

    // The page shows again what it showed, after a visit to another page.
    void Check_Screen() {
        const int page = main.Cur_Page;
        if (page < 1 || page == 7) return;
        const int tab = main.Tab_gm(page - 1).Tab();
        forms::Control* typing = main.ActiveControl();
        const auto shown = Screen(typing);
        sim.ClickButton(main.Toolbar2(), page == 1 ? 7 : 1);
        sim.ClickButton(main.Toolbar2(), page);
        if (main.Cur_Page != page) return;  // the counts no longer open it
        sim.ClickTab(main.Tab_gm(page - 1), tab);
        const auto again = Screen(typing);
        for (std::size_t k = 0; k < std::max(shown.size(), again.size()); ++k) {
            const std::string a = k < shown.size() ? shown[k].first : "(none)";
            const std::string b = k < again.size() ? again[k].first : "(none)";
            ASSERT_EQ(a, b) << "page " << page << " shows other controls: \"" << shown[k].second << "\" against \""
                            << (k < again.size() ? again[k].second : "") << "\"";
        }
        for (std::size_t k = 0; k < shown.size(); ++k)
            EXPECT_TRUE(Same_Shown(shown[k].second, again[k].second, shown[k].first.ends_with(" zero cell")))
                << "page " << page << " " << shown[k].first << ": shown \"" << shown[k].second << "\", stored \""
                << again[k].second << "\"";
    }

    void Run(unsigned seed, int steps) {
        rng.seed(seed);
        sim.messageBoxes.answer = [this](const forms::MessageBoxRequest& r) { return Answer(r); };
        // The input check's window, read and closed.
        sim.host.unscripted = [this](forms::Form& f) {
            if (&f == &main.errorWindow()) sim.Click(main.errorWindow().CB_Exit());
            if (f.Visible()) f.Unload();
        };
        Open_Example(kExamples[0]);
        for (int step = 1; step <= steps; ++step) {
            const std::string where = "seed " + std::to_string(seed) + ", step " + std::to_string(step);
            {
            SCOPED_TRACE(where + Trace());
            const int action = Pick(100);
            if (action < 40) {
                Type_Box();
            } else if (action < 72) {
                Type_Cell();
            } else if (action < 84) {
                Switch_Page();
            } else if (action < 94) {
                Switch_Tab();
            } else if (action < 97) {
                if (!Half_Row()) Type_Cell();
            } else if (action < 99) {
                const std::string name = kExamples[Pick(static_cast<int>(std::size(kExamples)))];
                Note("open " + name);
                Open_Example(name);
            } else {
                Note("new");
                ASSERT_TRUE(sim.ClickMenu(main.Menu_FileNew()));
            }
            }
            if (HasFatalFailure()) return;
            SCOPED_TRACE(where + Trace());
            Check_Messages();
            Check_Files();
            if (HasFatalFailure()) return;
            Check_Screen();
            Check_Messages();
            if (HasFailure()) return;
        }
    }
};

// Under the sanitizers a step takes many times as long.
#if defined(VEK_TEST_SANITIZED)
constexpr int kSteps = 400;
#else
constexpr int kSteps = 2000;
#endif

TEST_F(RandomEntry, ScreenStoreFileAndRunCopyAgreeAfterEveryMistake) {
    Run(static_cast<unsigned>(Env_Int("VEK_RANDOM_SEED", 78)), Env_Int("VEK_RANDOM_STEPS", kSteps));
}

}  // namespace
}  // namespace harlune::pages::testing
