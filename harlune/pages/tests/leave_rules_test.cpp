// Leaving a numeric box: its binding row gives the pattern the number is
// written in and the range the text must read in. The expected texts are
// worked out by hand from the decimals of each pattern (boxes 13 and 14 of
// the superstructure, the last load-factor pair and two pile boxes kept as
// typed); the boxes that take a negative number are those of a level, a
// gradient, a force or an eccentricity.
#include <cstring>

#include "pages_fixture.hpp"

namespace harlune::pages::testing {
namespace {

using forms::vbOK;

struct Box_Case {
    const char* array;
    int first, last;    // the boxes of the array this row covers
    const char* shown;  // `typed` left in the box; nullptr: kept as typed
    bool negative;      // "-1" is taken
    // A count of girders and years take a whole number (girders 2 at least);
    // the concrete's strength 18 to 40; the beam's depth f more than its haunch a.
    const char* typed = "0.98765";
};

// Every bound numeric box of the five arrays the shell leaves alike.
constexpr Box_Case kCases[] = {
    {"Txt_gm03", 0, 1, "1", false, "1"},  {"Txt_gm03", 2, 2, "0.988", false},      {"Txt_gm03", 3, 3, "0.99", false},
    {"Txt_gm03", 4, 5, "0.988", false},   {"Txt_gm03", 6, 6, "0.99", false},       {"Txt_gm03", 7, 7, "24.0", false, "24"},
    {"Txt_gm03", 8, 31, "0.99", false},   {"Txt_gm03", 32, 33, nullptr, false},    {"Txt_gm03", 34, 34, "0.99", false},
    {"Txt_gm03", 35, 37, "0.988", false}, {"Txt_gm11", 0, 0, "0.988", true},       {"Txt_gm11", 1, 4, "0.988", false},
    {"Txt_gm11", 5, 5, "1.0", true},      {"Txt_gm11", 6, 10, "0.988", false},
    {"Txt_gm11", 11, 11, "1.988", false, "1.98765"},  {"Txt_gm11", 12, 12, "0.988", false},     {"Txt_gm11", 13, 14, nullptr, false},
    {"Txt_gm11", 15, 15, "0.988", false}, {"Txt_gm11", 16, 16, "2", false, "2"}, {"Txt_gm11", 17, 27, "0.988", false},
    {"Txt_gm2", 0, 0, nullptr, false},    {"Txt_gm2", 16, 16, nullptr, false},     {"Txt_gm2", 17, 17, "0.99", false},
    {"Txt_gm4", 0, 1, "1.0", false},      {"Txt_gm5", 0, 1, "0.988", true},        {"Txt_gm5", 2, 2, "0.988", false},
    {"Txt_gm5", 4, 4, "0.99", false},     {"Txt_gm5", 5, 5, "0.988", false},       {"Txt_gm5", 7, 11, "0.988", true},
};

class LeaveRules : public PagesTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    // The box's text typed over and its LostFocus run, as the window runs it
    // when the focus moves on (the box need not be shown).
    void Leave(const std::string& array, int index, const std::string& text) {
        auto& box = dynamic_cast<forms::TextBox&>(Control(array, index));
        box.SetSelStart(0);
        box.SetSelLength(box.Length());
        box.SetSelText(text);
        if (array == "Txt_gm03") main.Txt_gm03_LostFocus(index);
        else if (array == "Txt_gm11") main.Txt_gm11_LostFocus(index);
        else if (array == "Txt_gm2") main.Txt_gm2.handlers.LostFocus(index);
        else if (array == "Txt_gm4") main.Txt_gm4.handlers.LostFocus(index);
        else main.Txt_gm5.handlers.LostFocus(index);
    }
    std::string Text(const std::string& array, int index) {
        return dynamic_cast<forms::TextBox&>(Control(array, index)).Text();
    }
    // The box's text typed over and left with Tab, as the engineer does.
    void Type(forms::TextBox& box, const std::string& text) {
        ASSERT_TRUE(sim.Focus(box));
        ASSERT_TRUE(sim.Select(box, 0, box.Length()));
        ASSERT_TRUE(sim.Type(box, text));
        ASSERT_TRUE(sim.Tab());
    }
};

// A refusal names the box and its range, and the box shows again what it
// took last; nothing is refused without a message.
TEST_F(LeaveRules, EveryNumericBoxFormatsAndRefusesAsItsRowSays) {
    int boxes = 0;
    auto refused = [&](const std::string& array, int i, const std::string& text, const std::string& held) {
        sim.AnswerNextMessageBox(vbOK, "で入力して下さい");
        Leave(array, i, text);
        EXPECT_TRUE(sim.messageBoxes.AllAnswered()) << text;
        EXPECT_EQ(Text(array, i), held) << text;
        EXPECT_FALSE(sim.messageBoxes.Log().back().text.starts_with("は")) << text;
    };
    for (const auto& c : kCases)
        for (int i = c.first; i <= c.last; ++i) {
            SCOPED_TRACE(std::string(c.array) + "(" + std::to_string(i) + ")");
            ++boxes;
            Leave(c.array, i, c.typed);
            const std::string taken = c.shown ? c.shown : c.typed;
            EXPECT_EQ(Text(c.array, i), taken);

            if (c.negative) {
                Leave(c.array, i, "-1");
                // -1 in the decimals of the box's pattern.
                std::string minus_one = "-1";
                if (const char* dot = c.shown ? std::strchr(c.shown, '.') : nullptr)
                    minus_one += "." + std::string(std::strlen(dot + 1), '0');
                EXPECT_EQ(Text(c.array, i), c.shown ? minus_one : "-1");
                Leave(c.array, i, c.typed);
            } else {
                refused(c.array, i, "-1", taken);
            }
            for (const char* mistake : {"abc", "", "12abc", "1e99"}) refused(c.array, i, mistake, taken);
        }
    EXPECT_EQ(boxes, 38 + 28 + 3 + 2 + 10);
}

// Page 6's boxes are rows of its table: typed and left they take the row's
// pattern, and the page stores them for the case shown.
TEST_F(LeaveRules, PageSixBoxesTypedTakeTheirRowsPattern) {
    Open_Program_Example("rc_pier.vek");
    main.Toolbar2_ButtonClick(6);
    ASSERT_EQ(main.Cur_Page, 6);
    auto& c = pages.controls();
    ASSERT_TRUE(sim.Click(c.Op_gm6(5)));   // uplift considered
    ASSERT_TRUE(sim.Click(c.Op_gm61(0)));  // by the first formula: the sea water box opens
    const auto k = static_cast<std::size_t>(main.Cur_Case);
    Type(main.Txt_gm5(4), "10.256");
    EXPECT_EQ(main.Txt_gm5(4).Text(), "10.26");
    Type(main.Txt_gm5(2), "12.3456");
    EXPECT_EQ(main.Txt_gm5(2).Text(), "12.346");
    main.Toolbar2_ButtonClick(1);
    EXPECT_EQ(session.data.external.sea_water_weight, 10.26);
    EXPECT_EQ(session.data.external.surcharge[k], 12.346);
    main.Toolbar2_ButtonClick(6);
    EXPECT_EQ(main.Txt_gm5(2).Text(), "12.346");
}

}  // namespace
}  // namespace harlune::pages::testing
