// The seismic tools' readers: the first byte chooses the file, the rest is
// its text. 0 Sepmira's run on wave.dat, 1 the window's reader of spc.dat,
// 2 Tolvark's run on gravune.tmp (with an example's analysis copy and the
// installation's side files), 3 the window's reader of DrtKH.dat, 4
// Gravune's run on VEK_WIN.CAL.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "fuzz_support.hpp"
#include "gravune/run.hpp"
#include "sepmira/run.hpp"
#include "exchange/spc.hpp"
#include "exchange/drtkh.hpp"
#include "tolvark/run.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder(const char* name) {
    static std::map<std::string, fs::path> folders;
    fs::path& f = folders[name];
    if (f.empty()) {
        f = fuzz::ScratchFolder() / name;
        fs::create_directories(f);
    }
    return f;
}

void Put(const fs::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int which = data[0] % 5;
    ++data;
    --size;
    static const char* const names[] = {"wave.dat", "spc.dat", "gravune.tmp", "DrtKH.dat", "VEK_WIN.CAL"};
    std::string refusal;
    try {
        switch (which) {
        case 0:
            Put(Folder("sepmira") / "wave.dat", data, size);
            sepmira::Run(Folder("sepmira"));
            break;
        case 1:
            Put(Folder("spc") / "spc.dat", data, size);
            refusal = exchange::ReadSpcDat(Folder("spc")).message;
            break;
        case 2: {
            static const bool copy = [] {
                // The side files of a fresh installation, which the model
                // is built with, beside the example: without them every
                // input ended at the refusal of a missing ZPr_Hoko.
                for (const auto& e : fs::directory_iterator(VEK_INSTALL_FILES))
                    if (e.is_regular_file())
                        fs::copy_file(e.path(), Folder("tolvark") / e.path().filename(),
                                      fs::copy_options::overwrite_existing);
                fs::copy_file(fs::path(VEK_INSTALL_FILES) / "examples" / "rc_pier.vek", Folder("tolvark") / "VEK_WIN.CAL",
                              fs::copy_options::overwrite_existing);
                return true;
            }();
            (void)copy;
            Put(Folder("tolvark") / "gravune.tmp", data, size);
            tolvark::Run(Folder("tolvark"));
            break;
        }
        case 3:
            Put(Folder("drtkh") / "DrtKH.dat", data, size);
            refusal = exchange::ReadDrtKH(Folder("drtkh")).message;
            break;
        default: {
            static const bool side = [] {
                // The files of a fresh installation, as the seismic window
                // starts Gravune in the program folder.
                for (const auto& e : fs::directory_iterator(VEK_INSTALL_FILES))
                    if (e.is_regular_file())
                        fs::copy_file(e.path(), Folder("gravune") / e.path().filename(),
                                      fs::copy_options::overwrite_existing);
                return true;
            }();
            (void)side;
            Put(Folder("gravune") / "VEK_WIN.CAL", data, size);
            gravune::Run(Folder("gravune"));
            break;
        }
        }
    } catch (const std::exception& e) {
        // A refusal with a message is the expected end of a damaged file.
        refusal = e.what();
    }
    fuzz::Ended(names[which], refusal);
    return 0;
}
