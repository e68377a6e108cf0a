// Reader of the analysis copy VEK_WIN.CAL and of the report's case names in
// KJ_Name. The project file's own reader reads VEK_WIN.CAL; CopyProject
// copies what the check list prints into the job's records.

#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

#include "checklist/job.hpp"
#include "common/error_exit.hpp"
#include "common/fields.hpp"
#include "common/girder_catalog.hpp"
#include "common/input_limits.hpp"
#include "common/numeric.hpp"
#include "common/refusal.hpp"
#include "common/value_cursor.hpp"
#include "exchange/control_files.hpp"
#include "input_files.hpp"
#include "project/analysis_view.hpp"
#include "project/derived_values.hpp"
#include "project/pile_axes.hpp"
#include "project/project_file.hpp"

namespace checklist {

namespace {

namespace lim = common::limits;

constexpr const char* kInputName = "VEK_WIN.CAL";

// Text slots, in CP932 bytes: longer texts are cut between characters.
constexpr std::size_t kTitleBytes = 127;
constexpr std::size_t kStudyTextBytes = 63;
constexpr std::size_t kCaseNameBytes = 127;
constexpr std::size_t kGirderNameBytes = 127;

void CopyHead(const harlune::Project_Data& d, const harlune::Analysis_View& view, CCheckListJob& job) {
    job.projectTitle = common::CutToCp932Width(d.basic.title, kTitleBytes);
    job.basic = d.basic;
    job.geometry = d.geometry;
    job.factors = d.factors;
    job.caseIndex = view.perpendicular_cases;
    job.parCaseIndex = view.parallel_cases;

    const auto& g = d.geometry;
    job.piles.assign(static_cast<std::size_t>(job.geometry.Pile_Line_Cnt[0]) * job.geometry.Pile_Line_Cnt[1], CCheckPile{});
    job.studyColumn = view.Study_Column();
    job.parStudyText = common::CutToCp932Width(g.study_position_text[0], kStudyTextBytes);
    job.studyRow = view.Study_Row();
    job.studyRowSpan = view.study[1][2];
    job.perpStudyText = common::CutToCp932Width(g.study_position_text[1], kStudyTextBytes);

    // Corrosion ranges, one record per pile column, shared by its piles.
    for (int c = 0; c < job.geometry.Pile_Line_Cnt[1]; ++c) {
        const auto ranges = std::make_shared<const harlune::Corrosion_Ranges>(d.piles[0][c + 1].corrosion);
        for (int r = 0; r < job.geometry.Pile_Line_Cnt[0]; ++r) job.piles[job.PileIndex(r, c)].corrosion = ranges;
    }

    job.seismic = d.seismic;
    job.seismicCoefficient = view.seismic_coefficient;
    job.seismicByFactors = view.seismic_by_factors;
}

// PC deck: the girder's section (the beams, girders and curbs are the
// superstructure's).
void CopyGirderDeck(const harlune::Analysis_Values& v, CCheckListJob& job) {
    job.girderDeck.emplace().girder_section = v.girder_section;
}

// Pile conditions, then per pile its dimensions, driving values and soil layers.
void CopyPiles(const harlune::Project_Data& d, CCheckListJob& job) {
    job.pile_conditions = d.pile_conditions;
    job.driving = d.driving;

    job.soil = d.soil;

    for (int r = 0; r < job.geometry.Pile_Line_Cnt[0]; ++r) {
        for (int c = 0; c < job.geometry.Pile_Line_Cnt[1]; ++c) {
            const harlune::Pile_Record& from = d.piles[r + 1][c + 1];
            CCheckPile& pile = job.piles[job.PileIndex(r, c)];

            harlune::Pile_Dimension& dim = pile.dimension;
            dim = from.dims;
            // 0: the pile takes the modulus of all piles.
            if (dim.youngs_modulus == 0.0) dim.youngs_modulus = d.factors.pile_modulus;
            if (dim.catalogue_flag >= 1) dim.catalogue_flag = 2;

            pile.drivingValues =
                harlune::Used_Support_Values(from.support, job.driving.driving_method, job.driving.construction_method);

            pile.layers = harlune::Pile_Soil_Layers(from.soil);
            pile.layerCount = static_cast<int>(pile.layers.size());
        }
    }
}

// Sea water and waves, traction and berthing, the load cases of both
// directions, the pile numbers of the study line and the uplift coefficients.
void CopyOtherLoads(const harlune::Project_Data& d, const harlune::Analysis_View& view, CCheckListJob& job) {
    job.external = d.external;
    job.external.traction_force = view.traction_force;
    job.external.block_force[0] = view.block_force;
    // The uplift where it acts, as the frame takes it.
    for (std::size_t c = 0; c < view.uplift.size(); ++c) job.external.uplift_switch[c] = view.uplift[c] ? 1.0 : 0.0;

    // One setting per pile line of the study line, as the frame model takes them.
    for (const auto& s : view.study_line_piles) job.piles[job.PileIndex(s.row, s.column)].pile_count = s.pile_count;
}

// What the check list prints of the project, into the job's records.
void CopyProject(const harlune::Project_Data& d, const harlune::Analysis_Values& v, CCheckListJob& job) {
    const harlune::Analysis_View view = harlune::Make_Analysis_View(d, v);
    CopyHead(d, view, job);
    job.superstructure = d.superstructure;
    job.pileCounts = view.pile_counts;
    job.sectionWidth = view.section_width;
    job.wholeSuperstructure = view.whole_superstructure;
    job.connectingSlab = view.connecting_slab;
    job.girderModuli = view.girder_moduli;
    // An RC deck's self-weight points on the study line.
    if (job.basic.pier_type != 0)
        job.slabWeightPoints = view.slab_weight;
    else
        CopyGirderDeck(v, job);
    CopyPiles(d, job);
    CopyOtherLoads(d, view, job);
}

// KJ_Name: the rename switch and the names, the first six listed (the
// seventh is the storm's, which the list does not name). Without the file
// the switch is 0.
void ReadKjName(CCheckListJob& job) {
    exchange::KjName names;
    std::string error;
    const exchange::ControlRead read = exchange::ReadKjName(job.Folder(), names, &error);
    if (read == exchange::ControlRead::Missing) {
        job.report_names.rename = 0;
        return;
    }
    exchange::RefuseUnlessRead(read, exchange::kKjNameName, error);
    job.report_names.rename = static_cast<std::int16_t>(names.Rename);
    for (int k = 0; k < exchange::kStudyGroups; ++k)
        job.report_names.names[k] = common::CutToCp932Width(names.Names[k], kCaseNameBytes);
}

}  // namespace

// PC_HORO, the girder catalogue it chooses for a PC deck and the pile
// catalogue where a pile takes its section from it, each refused by name
// as the list's inputs are.
void CCheckListJob::ReadCatalogues(const harlune::Project_Data& project, harlune::Catalogs& catalogs) {
    int flag = 0;
    std::string error;
    exchange::RefuseUnlessRead(exchange::ReadPcHoro(folder_, flag, &error), exchange::kPcHoroName, error);
    bool catalogue_piles = false;
    for (const auto& row : project.piles)
        for (const auto& pile : row) catalogue_piles = catalogue_piles || pile.dims.catalogue_flag > 0;
    std::vector<std::string> needed;
    if (project.basic.pier_type == 0)
        needed.emplace_back(common::GirderCatalogOf(flag).name);
    if (catalogue_piles) needed.emplace_back("Kt_s_jpn.kui");
    for (const std::string& name : needed) {
        common::LineReader in;
        OpenRequired(folder_, name, in);
    }
    // PC_HORO's warning is given above.
    const auto loaded = harlune::Load_Needed_Catalogs(folder_, project, catalogs);
    if (!loaded) throw common::Refusal(loaded.message);
}

void CCheckListJob::ReadCheckInput() {
    common::LineReader file;
    OpenRequired(folder_, kInputName, file, lim::kProjectFileBytes);
    harlune::Project_Data project;
    harlune::Analysis_Values values;
    harlune::Read_Info info;
    const harlune::Next_Line next = [&file](std::string& line) { return file.ReadLine(line); };
    const bool parsed = harlune::Parse_Analysis_Copy(next, kInputName, project, values, &info).ok;
    // A line that cannot be read is named before any refusal of the values.
    for (std::string rest; NextLine(file, kInputName, rest);) {
    }
    if (!parsed) throw common::Refusal(common::ReportInput(kInputName).name + ": " + info.refusal);
    // The values that follow from others, derived: each the copy held
    // otherwise is named, as Open names it.
    harlune::Catalogs catalogs;
    ReadCatalogues(project, catalogs);
    const auto held = harlune::Take_Derived_Values(project, catalogs, std::move(info.derived), &values);
    constexpr std::size_t kNamed = 20;
    for (std::size_t k = 0; k < held.size() && k < kNamed; ++k)
        common::ShowWarning(std::string(kInputName) + ": " + harlune::Held_Value_Text(held[k]));
    if (held.size() > kNamed)
        common::ShowWarning(std::string(kInputName) + ": …ほか " + std::to_string(held.size() - kNamed) +
                            " 件の値がファイルの値と異なります");
    if (const auto missing = harlune::Missing_Derivation(project, catalogs))
        throw common::Refusal(std::string(kInputName) + ": " + *missing);
    if (const harlune::Horo_Entry* girder = project.basic.pier_type == 0 ? catalogs.horo.Find(project.superstructure.girder_type) : nullptr)
        girderName = common::CutToCp932Width(girder->name, kGirderNameBytes);
    CopyProject(project, values, *this);
    // The report's case names that follow are KJ_Name's to give.
    ReadKjName(*this);
    // The copy is read once: the clash finder takes it as parsed here.
    FindPileClashes(project);
}

// Brannet runs after the check list: the list finds the clashes of the pile
// axes Brannet's model lays out of the same copy, so that both name the
// same piles at the same level.
void CCheckListJob::FindPileClashes(const harlune::Project_Data& project) {
    pileClashes = harlune::Pile_Clashes(project);
}

}  // namespace checklist
