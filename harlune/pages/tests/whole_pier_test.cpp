// The whole pier on screen: from New, each example entered through the
// pages as an engineer enters it, and saved. The expected files are the
// installation's examples, checked by hand against their project data;
// the save must give them back byte for byte.
#include "entry_scripts.hpp"
#include "project/project_file.hpp"
#include "pages_fixture.hpp"
#include "sample_projects.hpp"

namespace harlune::pages::testing {
namespace {

// Values no page edits, which the project file carries unchanged: the pier
// shape (raked piles in rc_pier.vek), the sea level, whose box page 1 does
// not offer, per soil layer the unit weight and the two friction angles,
// and per pile the skin-friction study flag (a new pile record starts at
// 0); and Kh method 6, which the soil grid does not offer (typed as 4).
void Set_Values_No_Page_Edits(const Project_Data& file, Project_Data& d) {
    d.basic.pier_shape = file.basic.pier_shape;
    d.geometry.sea_level = file.geometry.sea_level;
    for (int i = 1; i <= file.geometry.Pile_Line_Cnt[0]; ++i)
        for (int j = 1; j <= file.geometry.Pile_Line_Cnt[1]; ++j) {
            const Soil_Layers& from = file.pile(i, j).soil;
            Soil_Layers& to = d.pile(i, j).soil;
            to.unit_weight = from.unit_weight;
            to.friction_angle = from.friction_angle;
            to.wall_friction_angle = from.wall_friction_angle;
            to.skin_friction_study = from.skin_friction_study;
            for (std::size_t k = 1; k < from.kh_method.size(); ++k)
                if (from.kh_method[k] == 6) to.kh_method[k] = 6;
        }
}

class WholePier : public PagesTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    Entry On_Screen() { return {sim, main, pages}; }
    static fs::path Example(const std::string& name) { return fs::path(VEK_PROGRAM_DIR) / "examples" / name; }

    // New, then every page's values as the engineer enters them.
    void Enter(const Project_Data& file) {
        main.Menu_FileNew_Click();
        ASSERT_EQ(main.Cur_Page, 1);
        Enter_Page1_Conditions(On_Screen(), file);
        ASSERT_FALSE(HasFatalFailure());
        Enter_Pile_Lines(On_Screen(), file);
        ASSERT_FALSE(HasFatalFailure());
        Enter_Page1_Study_And_Slab(On_Screen(), file);
        ASSERT_FALSE(HasFatalFailure());
        main.Toolbar2_ButtonClick(2);
        ASSERT_EQ(main.Cur_Page, 2);
        Enter_Page2_Corrosion(On_Screen(), file, true);
        ASSERT_FALSE(HasFatalFailure());
        if (file.basic.pier_type == 1)
            Enter_Rc_Pile_Dimensions(On_Screen(), file.geometry.Pile_Line_Cnt[0], true);
        else
            Enter_Pc_Pile_Dimensions(On_Screen());
        ASSERT_FALSE(HasFatalFailure());
        Enter_Page3(file);
        ASSERT_FALSE(HasFatalFailure());
        main.Switch_Page("doso");
        ASSERT_EQ(main.Cur_Page, 5);
        Enter_Soil(On_Screen(), file.pile(1, 1).soil, 4);
        ASSERT_FALSE(HasFatalFailure());
        // Page 4: the examples drive their piles as the template does.
        main.Toolbar2_ButtonClick(4);
        ASSERT_EQ(main.Cur_Page, 4);
        Enter_Page6(file);
        ASSERT_FALSE(HasFatalFailure());
        main.Toolbar2_ButtonClick(7);
        ASSERT_EQ(main.Cur_Page, 7);
        main.Toolbar2_ButtonClick(8);
        ASSERT_EQ(main.Cur_Page, 8);
        Set_Values_No_Page_Edits(file, session.data);
        // Page 8: the support values, then what the page-8 entry enters;
        // the template holds the examples' other page-8 values.
        Enter_Driven_Support(On_Screen(), file);
        ASSERT_FALSE(HasFatalFailure());
        Enter_Page8(On_Screen(), file);
    }
    // Page 3. An RC pier's slab weight is entered once per study direction,
    // switched on page 1 (option 11 along the face line, 12 across it).
    void Enter_Page3(const Project_Data& file) {
        if (file.basic.pier_type == 0) {
            main.Toolbar2_ButtonClick(3);
            ASSERT_EQ(main.Cur_Page, 3);
            return Enter_Pc_Page3(On_Screen());
        }
        for (int option : {12, 11}) {
            Study(option, 3);
            ASSERT_FALSE(HasFatalFailure());
            Enter_Rc_Page3(On_Screen(), file, option == 12 ? 2 : 1);
            ASSERT_FALSE(HasFatalFailure());
        }
        Study(file.basic.calc_direction == 0 ? 12 : 11, 1);
    }
    // Study direction `option` chosen on page 1 (11 along the face line, 12
    // across it), then page `page` shown.
    void Study(int option, int page) {
        main.Toolbar2_ButtonClick(1);
        ASSERT_TRUE(sim.ClickTab(main.Tab_gm(0), 0));
        ASSERT_TRUE(sim.Click(main.Op_gm0(option)));
        main.Toolbar2_ButtonClick(page);
        ASSERT_EQ(main.Cur_Page, page);
    }
    // Page 6, once per study direction: the cases of each are offered only
    // while page 1 studies that direction.
    void Enter_Page6(const Project_Data& file) {
        const bool rc = file.basic.pier_type == 1;
        for (int option : {12, 11}) {
            Study(option, 6);
            ASSERT_FALSE(HasFatalFailure());
            if (rc && option == 12) Enter_Rc_Loads_Across(On_Screen());
            if (rc && option == 11) Enter_Rc_Loads_Along(On_Screen());
            if (!rc) Enter_Pc_Loads(On_Screen(), option == 12);
            ASSERT_FALSE(HasFatalFailure());
        }
        Study(file.basic.calc_direction == 0 ? 12 : 11, 1);
    }
    void Save_And_Compare(const std::string& name, const Project_Data& file) {
        const fs::path saved = folder / "DATA" / name;
        sim.fileDialogs.ExpectPath(saved.string());
        main.Menu_FileSaveAs_Click();
        Project_Data back;
        ASSERT_TRUE(Read_Project_File(saved, back, session.Version()));
        EXPECT_EQ(harlune::test::Differences(file, back), "");
        EXPECT_TRUE(harlune::test::File_Bytes(saved) == harlune::test::File_Bytes(Example(name)));
    }
};

TEST_F(WholePier, TheRcExampleEnteredFromNewSavesTheExample) {
    Project_Data file;
    ASSERT_TRUE(Read_Project_File(Example("rc_pier.vek"), file, session.Version()));
    Enter(file);
    ASSERT_FALSE(HasFatalFailure());
    Save_And_Compare("rc_pier.vek", file);
}

TEST_F(WholePier, ThePcExampleEnteredFromNewSavesTheExample) {
    Project_Data file;
    ASSERT_TRUE(Read_Project_File(Example("pc_pier.vek"), file, session.Version()));
    Enter(file);
    ASSERT_FALSE(HasFatalFailure());
    Save_And_Compare("pc_pier.vek", file);
}

}  // namespace
}  // namespace harlune::pages::testing
