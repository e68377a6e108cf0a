#pragma once
// The hollow-girder catalogue (HoroData.hro / HoroData.hro2, chosen by
// PC_HORO) and the steel-pipe-pile catalogue (Kt_s_jpn.kui), read at
// start-up from the program folder and never written.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "project/file_result.hpp"
#include "project/project_data.hpp"

namespace harlune {

struct Horo_Entry {
    std::string name;
    // A, yu, yl, ep, I, wu, wl, wp; element 0 gross section, 1 converted section
    std::array<std::array<double, 2>, 8> section{};
    std::array<double, 32> geometry{};  // mm; the 16-type file fills 0-23
    bool operator==(const Horo_Entry&) const = default;
};

struct Horo_Catalog {
    std::int16_t PcHoro_Flg = 0;  // 0 the 16-type catalogue, else the 28-type one
    std::int16_t Horo_Count = 0;  // entries in use; 0 until a catalogue is chosen
    std::int16_t Loaded_Count = 0;  // entries actually read from the file
    std::array<Horo_Entry, 29> entries{};

    // The entry of a chosen girder type, or nullptr when the loaded
    // catalogue does not hold it.
    const Horo_Entry* Find(int type) const;
};

// The chosen girder's width and key size into the superstructure, where the
// input table judges how many girders the deck holds; left as they are when
// the catalogue does not hold the type.
void Take_Girder_Section(Superstructure_Data& s, const Horo_Catalog& horo);

struct Kui_Entry {
    std::int16_t rows = 0;
    double diameter = 0;  // mm
    // rows 0 .. rows-1, element `rows` holds 0
    std::vector<double> thickness;
    std::array<std::vector<double>, 4> values;
};

struct Kui_Catalog {
    std::int16_t Kui_LastIndex = -1;  // entries 0 .. Kui_LastIndex are in use
    std::array<Kui_Entry, 51> entries{};

    // First entry with exactly this diameter, first row with exactly this
    // thickness: its four section values. False when either is missing.
    bool Find(double diameter, double thickness, std::array<double, 4>& values) const;
};

struct Catalogs {
    Horo_Catalog horo;
    Kui_Catalog kui;
};

// PC_HORO in the program folder, read by exchange::ReadPcHoro as every
// program reads it: the first switch, 0 when the file holds none, with the
// warning that says so in the result's warnings; a value that is no whole
// number is refused naming the file and the line. Sets PcHoro_Flg and
// Horo_Count (28 or 16).
File_Result Read_PcHoro(const std::filesystem::path& workFolder, Horo_Catalog& catalog);
// Horo_Count entries of 6 lines (16-type layout) or of 7 lines (28-type).
File_Result Read_HoroData16(const std::filesystem::path& path, Horo_Catalog& catalog);
File_Result Read_HoroData(const std::filesystem::path& path, Horo_Catalog& catalog);
// PC_HORO, then HoroData.hro2 when the switch is not 0, else HoroData.hro;
// PC_HORO's warnings come with the result.
File_Result Load_Horo_Catalog(const std::filesystem::path& workFolder, Horo_Catalog& catalog);

File_Result Read_KuiCatalog(const std::filesystem::path& path, Kui_Catalog& catalog);

// Both catalogues from the program folder; the first failure is returned,
// what could be read stays filled. The warnings are PC_HORO's.
File_Result Load_Catalogs(const std::filesystem::path& workFolder, Catalogs& catalogs);

}  // namespace harlune
