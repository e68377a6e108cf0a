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
    switch (which) {
    case 0:
        fuzz::PutFile("CAL_FLG", data, size);
        exchange::ReadCalFlag(folder);
        break;
    case 1: {
        fuzz::PutFile("CHK_DATA", data, size);
        if (const auto chk = exchange::ReadCheckData(folder)) sh::Chk_Messages(*chk);
        break;
    }
    case 2: {
        fuzz::PutFile("ZPr_Hoko", data, size);
        sh::ZPrHoko z;
        std::string error;
        sh::Read_ZPr_Hoko(folder, z, &error);
        break;
    }
    case 3: {
        fuzz::PutFile("PileNum_Flg", data, size);
        int flag = 0;
        std::string error, warning;
        // A file short of its switch is the limit of 20, with a warning naming it.
        if (sh::Read_PileNum_Flg(folder, flag, &error, warning) && !warning.empty() &&
            (flag != 0 || !warning.starts_with("PileNum_Flg に")))
            std::abort();
        break;
    }
    case 4: {
        fuzz::PutFile("CAL_RC_HH", data, size);
        exchange::CalRcHh flags;
        std::string error;
        // What a short file lacks is 0, and its warning names it.
        if (exchange::ReadCalRcHh(folder, flags, &error) == exchange::ControlRead::Short &&
            (flags.CrossDirection != 0 || !error.starts_with("CAL_RC_HH に")))
            std::abort();
        break;
    }
    case 5: {
        fuzz::PutFile("KEK_FLG", data, size);
        int flag = 0;
        std::string error;
        if (exchange::ReadKekFlag(folder, flag, &error) == exchange::ControlRead::Short &&
            (flag != 0 || !error.starts_with("KEK_FLG に")))
            std::abort();
        break;
    }
    default: {
        fuzz::PutFile("KJ_Name", data, size);
        exchange::KjName names;
        std::string error;
        // A file read, whole or short (the rest 0 and empty), is written again
        // as it reads: every name reads back, or the writer refuses it.
        const exchange::ControlRead read = exchange::ReadKjName(folder, names, &error);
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
