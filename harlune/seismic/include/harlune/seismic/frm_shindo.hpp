#pragma once
// The window frmShindo "設計震度の算定": a response spectrum from a waveform
// file (Sepmira), the natural periods of the project's seismic cases
// (Gravune, then Tolvark), the spectrum graph with the periods marked, and
// the coefficient of the chosen case handed to the calculation conditions.
// Everything it computes lives in a Seismic_State that outlives the window.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "forms/forms.hpp"
#include "harlune/project_session.hpp"
#include "harlune/seismic/sgraph.hpp"
#include "harlune/seismic/shindo_state.hpp"

namespace harlune::seismic {

// What the window needs of the main window.
struct Shindo_Host {
    std::filesystem::path Work_Folder;  // the program folder
    Project_Session* session = nullptr;
    // Stores the page in front into the project data.
    std::function<void()> commit_page;
    // OK: the coefficient as "#0.000" for Txt_gm03(2).
    std::function<void(const std::string&)> hand_over;
};

class frmShindo : public forms::Form {
public:
    frmShindo(forms::Runtime& rt, Seismic_State& state, Shindo_Host host);
    ~frmShindo() override;

    forms::Single<forms::Menu> Menu_Indi{this, "Menu_Indi"}, Menu_All{this, "Menu_All"}, Menu_Big{this, "Menu_Big"},
        Menu_Small{this, "Menu_Small"}, Menu_Cal{this, "Menu_Cal"}, Menu_Cal_Spc{this, "Menu_Cal_Spc"},
        Menu_Cal_Ccl{this, "Menu_Cal_Ccl"};
    forms::Single<forms::Toolbar> Toolbar1{this, "Toolbar1"};
    forms::Single<forms::TabControl> Tab_gm{this, "Tab_gm"};
    forms::Single<forms::Frame> frm_gm0{this, "frm_gm0"};
    forms::ControlArray<forms::Frame> frm_gm{this, "frm_gm"};
    forms::Single<forms::PictureBox> Pic_bm{this, "Pic_bm"};
    forms::Single<forms::ScrollBar> Hsb_gm{this, "Hsb_gm"}, Vsb_gm{this, "Vsb_gm"};
    forms::ControlArray<forms::Label> Lbl_gm{this, "Lbl_gm"};
    forms::ControlArray<forms::TextBox> Txt_gm{this, "Txt_gm"};
    forms::ControlArray<forms::CommandButton> Bt_Cal{this, "Bt_Cal"}, Bt_gm{this, "Bt_gm"};
    forms::ControlArray<forms::OptionButton> Op_gm{this, "Op_gm"};
    forms::Single<forms::ComboBox> Cmb_gm{this, "Cmb_gm"};
    forms::Single<forms::CommandButton> Bt_OK{this, "Bt_OK"}, Bt_Cancel{this, "Bt_Cancel"};

    void Set_ShindoData();
    void Get_ShindoInput();
    void Set_ShindoControls();
    void Set_ShindoCases();
    // False after its message when damping or time step is not above 0.
    bool Chk_ShindoInput();
    // The waveform dialog and wave.dat: 0 to go on, -1 cancelled or failed.
    int Get_WaveFile();
    void Spectrum_Calculation();
    void Period_Calculation();
    void Toolbar1_ButtonClick(int button);
    bool Running() const { return running_; }
    SGraph_View& view() { return *view_; }

protected:
    void Design() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    void Design_Controls();
    void Wire();
    // The list's click: redraw with the marks, which fill the result boxes.
    void Cmb_gm_Click();
    void Show_Results(const Period_Results& r);
    // A number in full is shown in its box's format; any other text is left
    // as typed, for the calculation's check to refuse by the box's range
    // (never read by its leading digits).
    void Txt_gm_LostFocus(int index);
    // The refusal of the damping's (0) or time step's (1) text: not a
    // number in full, or outside the range the spectrum program takes.
    static std::optional<std::string> Input_Refusal(int index, const std::string& text);
    // Runs one program of the program folder; false after its message.
    bool Run_Program(const char* name);
    // Deletes the named files of the program folder; false after a message.
    bool Delete_Outputs(std::initializer_list<const char*> names);
    void Show_Error(const std::string& text, const std::string& title = {});
    // After a failed natural-period run: no periods are held any more.
    void Drop_Periods();
    // The calculations, OK and Cancel: off while a program runs; the
    // natural-period command also while no spectrum was started.
    void Enable_Commands();

    Seismic_State& state_;
    Shindo_Host host_;
    std::unique_ptr<SGraph_View> view_;
    bool running_ = false;
    bool periods_command_ = false;
};

}  // namespace harlune::seismic
