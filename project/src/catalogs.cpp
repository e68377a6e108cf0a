/*
 * Reads the girder and pile catalogues from fixed-column text files and looks entries up by type
 * or by exact size. For girders the control file comes first: its flag picks the catalogue and the
 * number of entries, which Read_Horo then needs to know how many to read. The pile catalogue
 * states its own size on its first line. Reading stops at the first bad or lacking line, and the
 * counters kept in each catalogue bound what the Find functions look at.
 */
#include "project/catalogs.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "common/format.hpp"
#include "common/girder_catalog.hpp"
#include "common/text_file.hpp"
#include "common/fields.hpp"
#include "exchange/control_files.hpp"

namespace harlune {

const Horo_Entry* Horo_Catalog::Find(int type) const {
    // Horo_Count is what the catalogue should hold, Loaded_Count what was read in full; after a
    // broken read the entries before the break can still be found. The pointer leads into the
    // catalogue itself, so a reload changes what it shows.
    if (type < 0 || type >= Horo_Count || type >= Loaded_Count) return nullptr;
    return &entries[type];
}

// A type the catalogue lacks leaves the width and key as they were.
void Take_Girder_Section(Superstructure_Data& s, const Horo_Catalog& horo) {
    if (const Horo_Entry* entry = horo.Find(s.girder_type)) {
        s.girder_width = entry->geometry[0];
        s.girder_key = entry->geometry[4];
    }
}

bool Kui_Catalog::Find(double diameter, double thickness, std::array<double, 4>& values) const {
    // Kui_LastIndex is an index and not a count, hence the "<=": 0 means one diameter.
    for (int i = 0; i <= Kui_LastIndex && i < static_cast<int>(entries.size()); ++i) {
        const auto& e = entries[i];
        // Sizes must match exactly; nothing is interpolated or taken as near enough.
        if (e.diameter != diameter) continue;
        for (int r = 0; r < e.rows; ++r) {
            if (e.thickness[r] == thickness) {
                for (int q = 0; q < 4; ++q) values[q] = e.values[q][r];
                return true;
            }
        }
        return false;  // the first entry of that diameter decides
    }
    return false;
}

namespace {

File_Result Short_File(const std::filesystem::path& path, std::size_t lines) {
    return File_Result::Failure(path.string() + "\nファイルが途中で終わっています（" + std::to_string(lines) +
                                    " 行しかありません）",
                                "ファイルエラー");
}

// A catalogue's field: blank, or past the end of its line, reads 0, as a
// field left unused; any other text is a number in full within its columns
// or the catalogue is refused by its line, never read by its leading digits
// or by the part of it left in the columns.
std::optional<File_Result> Catalog_Number(const std::filesystem::path& path, std::size_t number,
                                          std::string_view line, int first, int width, double& value) {
    // Cleared first, so a blank or refused field leaves 0 and not the number that stood there
    // before.
    value = 0.0;
    const std::string_view field = common::Columns(line, first, width);
    if (field.find_first_not_of(' ') == std::string_view::npos && common::RunOver(line, first, width).empty())
        return std::nullopt;
    if (const auto v = common::ColumnNumber(line, first, width)) {
        value = *v;
        return std::nullopt;
    }
    return File_Result::Failure(path.string() + "\n" + std::to_string(number) + " 行目: " +
                                    common::ColumnRefusal("カタログ", line, first, width),
                                "ファイルエラー");
}

File_Result Read_Lines(const std::filesystem::path& path, std::vector<std::string>& lines) {
    std::string error;
    bool notThere = false;
    if (!common::ReadTextLines(path, lines, &error, common::kInputFileBytes, &notThere)) {
        if (notThere) return File_Result::Failure(path.string() + "ファイルを開けません");
        return File_Result::Failure(path.string() + "\n" + error, "ファイルエラー");
    }
    return File_Result::Success();
}

File_Result Read_Horo(const std::filesystem::path& path, Horo_Catalog& catalog, int geometry_lines) {
    std::vector<std::string> lines;
    if (auto r = Read_Lines(path, lines); !r) return r;
    // Set to zero here and raised after each whole entry, so that Find does not give out a
    // half-read one.
    catalog.Loaded_Count = 0;
    for (auto& e : catalog.entries) e = Horo_Entry{};
    const std::size_t per_entry = 3 + geometry_lines;
    std::size_t pos = 0;
    for (int i = 0; i < catalog.Horo_Count; ++i) {
        // Checks the whole entry at once; the lines taken below need no check of their own.
        if (pos + per_entry > lines.size()) return Short_File(path, lines.size());
        auto& e = catalog.entries[i];
        e.name = lines[pos++];
        for (int s = 0; s < 2; ++s) {
            const auto& line = lines[pos++];
            // Here pos has already moved on, so it equals the line's number counted from 1, as the
            // message needs. Fields are 11 columns wide: q = 2 begins at column 23.
            for (int q = 0; q < 8; ++q)
                if (auto refused = Catalog_Number(path, pos, line, 11 * q + 1, 11, e.section[q][s]))
                    return *refused;
        }
        for (int g = 0; g < geometry_lines; ++g) {
            const auto& line = lines[pos++];
            // Eight columns to a field, run on over the lines: g = 1, k = 4 begins at column 33
            // and fills geometry[12].
            for (int k = 0; k < 8; ++k)
                if (auto refused = Catalog_Number(path, pos, line, 8 * k + 1, 8, e.geometry[8 * g + k]))
                    return *refused;
        }
        catalog.Loaded_Count = static_cast<std::int16_t>(i + 1);
    }
    return File_Result::Success();
}

}  // namespace

File_Result Read_PcHoro(const std::filesystem::path& workFolder, Horo_Catalog& catalog) {
    int flag = 0;
    std::string error;
    const exchange::ControlRead read = exchange::ReadPcHoro(workFolder, flag, &error);
    const std::string path = common::FindNoCase(workFolder, exchange::kPcHoroName).string();
    if (read == exchange::ControlRead::Missing) return File_Result::Failure(path + "ファイルを開けません");
    if (read == exchange::ControlRead::Unreadable) return File_Result::Failure(path + "\n" + error, "ファイルエラー");
    if (read == exchange::ControlRead::Invalid) return File_Result::Failure(error, "ファイルエラー");
    catalog.PcHoro_Flg = static_cast<std::int16_t>(flag);
    catalog.Horo_Count = static_cast<std::int16_t>(
        common::GirderCatalogOf(catalog.PcHoro_Flg).types);
    File_Result result = File_Result::Success();
    // A short control file still gives a flag, so the read goes on and the shortfall travels as a
    // warning.
    if (read == exchange::ControlRead::Short) result.warnings.push_back(error);
    return result;
}

File_Result Read_HoroData16(const std::filesystem::path& path, Horo_Catalog& catalog) {
    return Read_Horo(path, catalog, 3);
}

File_Result Read_HoroData(const std::filesystem::path& path, Horo_Catalog& catalog) {
    return Read_Horo(path, catalog, 4);
}

File_Result Load_Horo_Catalog(const std::filesystem::path& workFolder, Horo_Catalog& catalog) {
    File_Result pcHoro = Read_PcHoro(workFolder, catalog);
    if (!pcHoro) return pcHoro;
    const common::GirderCatalogFile file = common::GirderCatalogOf(catalog.PcHoro_Flg);
    // An entry: its name, two lines of section values, then the geometry lines.
    File_Result result = Read_Horo(common::FindNoCase(workFolder, file.name), catalog, file.linesPerEntry - 3);
    // Read_Horo makes no warnings itself, so nothing is overwritten, and the control file's
    // warnings stay attached even when the catalogue fails.
    result.warnings = std::move(pcHoro.warnings);
    return result;
}

File_Result Read_KuiCatalog(const std::filesystem::path& path, Kui_Catalog& catalog) {
    std::vector<std::string> lines;
    if (auto r = Read_Lines(path, lines); !r) return r;
    // Cleared after the text is in, so a file that cannot be read leaves the former catalogue
    // standing, while a later failure leaves a partial one.
    catalog = Kui_Catalog{};
    if (lines.empty()) return Short_File(path, 0);
    std::int16_t last = -1;
    double count = 0.0;
    if (auto refused = Catalog_Number(path, 1, lines[0], 1, static_cast<int>(lines[0].size()), count)) return *refused;
    // The first line gives the last index: 4 announces five diameters. It must stay below the
    // array's size, and a negative one means no diameters at all.
    if (!common::ToInt16(count, last) || last > static_cast<int>(catalog.entries.size()) - 1) {
        return File_Result::Failure(path.string() + "\n径の数 " + lines[0] + " が範囲を外れています（最大 " +
                                        std::to_string(catalog.entries.size()) + "）",
                                    "ファイルエラー");
    }
    std::size_t pos = 1;
    for (int i = 0; i <= last; ++i) {
        if (pos >= lines.size()) return Short_File(path, lines.size());
        auto& e = catalog.entries[i];
        const auto& head = lines[pos++];
        double count_of_rows = 0.0;
        if (auto refused = Catalog_Number(path, pos, head, 1, 11, e.diameter)) return *refused;
        if (auto refused = Catalog_Number(path, pos, head, 12, 11, count_of_rows)) return *refused;
        std::int16_t rows = 0;
        // A negative count must stop here, before it is used as the size of the lists.
        if (!common::ToInt16(count_of_rows, rows) || rows < 0) {
            return File_Result::Failure(path.string() + "\n" + std::to_string(pos) + " 行目: 肉厚の数が範囲を外れています",
                                        "ファイルエラー");
        }
        e.rows = rows;
        // One place more than the rows, left at 0; Find stops at e.rows and does not reach it.
        e.thickness.assign(rows + 1, 0.0);
        for (auto& v : e.values) v.assign(rows + 1, 0.0);
        for (int r = 0; r < rows; ++r) {
            if (pos >= lines.size()) return Short_File(path, lines.size());
            const auto& line = lines[pos++];
            if (auto refused = Catalog_Number(path, pos, line, 1, 11, e.thickness[r])) return *refused;
            // The four values begin at columns 12, 23, 34 and 45, after the thickness.
            for (int q = 0; q < 4; ++q)
                if (auto refused = Catalog_Number(path, pos, line, 12 + 11 * q, 11, e.values[q][r]))
                    return *refused;
        }
        catalog.Kui_LastIndex = static_cast<std::int16_t>(i);
    }
    // Needed for a negative last, where the loop does not run and leaves the index unset by this
    // file.
    catalog.Kui_LastIndex = last;
    return File_Result::Success();
}

// Both files are read before either result is judged, so the pile catalogue is filled even when
// the girder one fails. The girder failure is the one reported; otherwise its warnings move into
// the pile result.
File_Result Load_Catalogs(const std::filesystem::path& workFolder, Catalogs& catalogs) {
    auto horo = Load_Horo_Catalog(workFolder, catalogs.horo);
    auto kui = Read_KuiCatalog(common::FindNoCase(workFolder, "Kt_s_jpn.kui"), catalogs.kui);
    if (!horo) return horo;
    kui.warnings = std::move(horo.warnings);
    return kui;
}

}  // namespace harlune
