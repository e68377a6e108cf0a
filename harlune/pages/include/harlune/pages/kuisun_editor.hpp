#pragma once
// frmKuiSun: the editor of one pile column of the pile grids, GridofKuiSun(0)
// (pile body, page 2) or GridofKuiSun(1) (pile head, page 8). It works on
// the grid's cell texts: OK writes them back and has the grid stored into
// the pile records, Cancel has the grid loaded again from the records.

#include <optional>
#include <string>
#include <vector>

#include "forms/forms.hpp"

namespace harlune::shell {
class frmMain;
}

namespace harlune::pages {

class Pages;

// The copy targets of a pile editor: every pile line 1 to `lines` but the
// edited one, as "法線直角方向　杭  n列目"; `map` takes each entry's 0-based
// pile line. Shows the first entry; 0 when there is one, 1 when none.
int Make_Copy_Target_List(forms::ComboBox& list, int lines, int edited, std::vector<int>& map);
// What a pile editor's 一括コピー reaches, as its question names it: the piles
// of the row shown, "表示している杭列のすべての杭（法線直角方向 1～5列目）".
std::string Bulk_Copy_Reach(int lines);

class frmKuiSun : public forms::Form {
public:
    frmKuiSun(forms::Runtime& rt, shell::frmMain& main, Pages& pages);

    forms::ControlArray<forms::Frame> Frm_gm03{this, "Frm_gm03"}, Frm_gm3{this, "Frm_gm3"};
    forms::ControlArray<forms::Label> Lbl_gm2{this, "Lbl_gm2"};
    forms::ControlArray<forms::TextBox> Txt_gm2{this, "Txt_gm2"};
    forms::ControlArray<forms::ComboBox> Cmb_gm31{this, "Cmb_gm31"}, Cmb_gm32{this, "Cmb_gm32"},
        Cmb_gm30{this, "Cmb_gm30"};
    forms::Single<forms::CheckBox> Chk_gm03{this, "Chk_gm03"};
    forms::ControlArray<forms::PictureBox> Pic_bm3{this, "Pic_bm3"};
    forms::ControlArray<forms::CommandButton> Bt_gm31{this, "Bt_gm31"}, Bt_gm3{this, "Bt_gm3"};
    forms::Single<forms::CommandButton> CB_Exit{this, "CB_Exit"}, CB_Cancel{this, "CB_Cancel"};
    forms::Single<forms::StatusBar> StatusBar1{this, "StatusBar1"};

    // Fields from the edited column, and back into it.
    void Set_KuiSun_Data();
    void Get_KuiSun_Data();
    // 0 when the copy-target list has entries, 1 when it has none.
    int Make_Copy_Target_List();
    // The figure shown (0, 1, 3 to 8), -1 for none.
    int Shown_Figure() const;

    // The grid and the column edited.
    int Index() const { return index_; }
    int Col() const { return col_; }
    std::vector<int> Copy_Target_Map;
    int Copy_Target_Idx = 0;

protected:
    void Design() override;
    void Form_Load() override;

private:
    forms::FlexGrid& Grid() const;
    std::string Cell(int row) const;
    void Set_Cell(int col, int row, const std::string& text) const;
    // The texts Get_KuiSun_Data writes, by grid row; empty where it keeps the cell.
    std::vector<std::string> Column_Texts() const;
    void Write_Column(int col) const;
    void Catalogue_On();
    void Catalogue_Off();
    void Set_DiaList();
    void Set_ThickList();
    void Show_Figure(int figure);
    void Figure_For(const forms::Control& focused);
    void Show_KuiSun_Help(const forms::Control& control);
    void Copy(int button);
    bool Option_Set(int index) const;
    // A value typed into a box that its range or relations refuse, judged
    // with the pile as the editor shows it (a wall reaching the radius, a
    // section change beyond the pile, a pile head deeper than the deck:
    // the range said up to that extent), or one that would put another
    // box's value out of its range (a diameter below twice a wall): the
    // message; nullopt when it is taken.
    std::optional<std::string> Relation_Refusal(int box);

    shell::frmMain& main_;
    Pages& pages_;
    int index_ = 0;
    int col_ = 1;
    bool catalogue_told_ = false;  // a catalogue list said it takes no typing since it got the focus
};

}  // namespace harlune::pages
