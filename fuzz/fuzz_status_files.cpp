// The status and side files Harlune reads back, the switch files the
// batch programs read by the same rule, and KJ_Name: the first byte
// chooses the file, the rest is its text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "exchange/cal_flag.hpp"
#include "exchange/check_data.hpp"
#include "exchange/control_files.hpp"
#include "fuzz_support.hpp"
#include "harlune/shell/exchange_files.hpp"
#include "harlune/shell/side_files.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int which = data[0] % 7;
    ++data;
    --size;
    namespace sh = harlune::shell;
    const auto& folder = fuzz::ScratchFolder();
    // A switch file read whole or short ends read through; refused, by its words.
    const auto ended = [](const char* name, exchange::ControlRead read, const std::string& error) {
        const bool through = read == exchange::ControlRead::Read || read == exchange::ControlRead::Short;
        fuzz::Ended(name, through ? "" : error);
    };
    switch (which) {
    case 0: {
        fuzz::PutFile("CAL_FLG", data, size);
        std::string error;
        fuzz::Ended("CAL_FLG", exchange::ReadCalFlag(folder, &error) ? "" : error);
        break;
    }
    case 1: {
        fuzz::PutFile("CHK_DATA", data, size);
        std::string error;
        const auto chk = exchange::ReadCheckData(folder, &error);
        if (chk) sh::Chk_Messages(*chk);
        fuzz::Ended("CHK_DATA", chk ? "" : error);
        break;
    }
    case 2: {
        fuzz::PutFile("ZPr_Hoko", data, size);
        sh::ZPrHoko z;
        std::string error;
        fuzz::Ended("ZPr_Hoko", sh::Read_ZPr_Hoko(folder, z, &error) ? "" : error);
        break;
    }
    case 3: {
        fuzz::PutFile("PileNum_Flg", data, size);
        int flag = 0;
        std::string error, warning;
        // A file short of its switch is the limit of 20, with a warning naming it.
        const bool read = sh::Read_PileNum_Flg(folder, flag, &error, warning);
        if (read && !warning.empty() && (flag != 0 || !warning.starts_with("PileNum_Flg に"))) std::abort();
        fuzz::Ended("PileNum_Flg", read ? "" : error);
        break;
    }
    case 4: {
        fuzz::PutFile("CAL_RC_HH", data, size);
        exchange::CalRcHh flags;
        std::string error;
        // What a short file lacks is 0, and its warning names it.
        const exchange::ControlRead read = exchange::ReadCalRcHh(folder, flags, &error);
        if (read == exchange::ControlRead::Short && (flags.CrossDirection != 0 || !error.starts_with("CAL_RC_HH に")))
            std::abort();
        ended("CAL_RC_HH", read, error);
        break;
    }
    case 5: {
        fuzz::PutFile("KEK_FLG", data, size);
        int flag = 0;
        std::string error;
        const exchange::ControlRead read = exchange::ReadKekFlag(folder, flag, &error);
        if (read == exchange::ControlRead::Short && (flag != 0 || !error.starts_with("KEK_FLG に"))) std::abort();
        ended("KEK_FLG", read, error);
        break;
    }
    default: {
        fuzz::PutFile("KJ_Name", data, size);
        exchange::KjName names;
        std::string error;
        // A file read, whole or short (the rest 0 and empty), is written again
        // as it reads: every name reads back, or the writer refuses it.
        const exchange::ControlRead read = exchange::ReadKjName(folder, names, &error);
        ended("KJ_Name", read, error);
        if ((read == exchange::ControlRead::Read || read == exchange::ControlRead::Short) &&
            exchange::WriteKjName(folder, names, &error)) {
            exchange::KjName again;
            if (exchange::ReadKjName(folder, again, &error) != exchange::ControlRead::Read || again.Names != names.Names ||
                again.Rename != names.Rename)
                std::abort();
        }
        break;
    }
    }
    return 0;
}
