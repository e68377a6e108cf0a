// The design seismic coefficient window opened from page 8. Its state
// belongs to the pages, so it outlives every opening of the window.
#include "shindo_button.hpp"

#include "harlune/pages/pages.hpp"
#include "harlune/seismic/frm_shindo.hpp"

namespace harlune::pages {

void Show_Shindo(Pages& pages) {
    auto& main = pages.controls().main;
    seismic::Shindo_Host host;
    host.Work_Folder = main.Work_Folder;
    host.session = &main.session();
    host.commit_page = [&pages, &main] { pages.Commit_Tab(main); };
    host.hand_over = [&main](const std::string& coefficient) { main.Txt_gm03(2).SetText(coefficient); };
    seismic::frmShindo window(main.runtime(), pages.shindo(), std::move(host));
    window.Show(forms::vbModal, &main);
}

void Wire_Shindo(Pages& pages) {
    pages.controls().Bt_Shindo.handlers.Click = [&pages](int) { Show_Shindo(pages); };
}

}  // namespace harlune::pages
