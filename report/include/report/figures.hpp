#pragma once
// The report's figures that the chapters place, one function per figure
// kind. Each writes its figure file into the program folder (complete or
// not at all: a file that cannot be written throws common::Refusal naming it)
// and returns its name for the placement line. The condition figures and
// the PC section figures are steps of the driver (report/chapters.hpp).

#include <exception>
#include <string>
#include <vector>

#include "exchange/deck_forces.hpp"
#include "report/figure_work.hpp"

namespace report {

class CReportJob;

// ZM_FRM.PZK, the frame model of datalist.csv (ReadModelList) with node and
// member numbers and supports. Chapter 3, before its load figures. Finished
// on the work's finisher, if any.
std::string WriteFrameFigure(const CReportJob& job, FigureWork& work);

// ZM_FLD<case + 1>.PZK, the loads of design case 0-8 on the frame model.
// Chapter 3, for every studied case. Finished on the work's finisher, if any.
std::string WriteLoadFigures(const CReportJob& job, FigureWork& work, int designCase);
// The same in two steps, for figures drawn side by side over one frame
// model: drawn (refused for a case outside 0-8), then finished by the caller.
FigureFile DrawLoadFigure(const CReportJob& job, const FrameFigureGeometry& frame, int designCase);
std::string LoadFigureName(int designCase);
// A load figure drawn and finished here, over the work's frame model (built
// first where it has none), beside the chapter's lists: what refused its
// drawing and its finishing kept apart, for the chapter to throw in turn.
struct LoadFigureOutcome {
    std::exception_ptr Drawing, Finishing;
};
LoadFigureOutcome WriteLoadFigureApart(const CReportJob& job, FigureWork& work, int designCase);

// ZM_MT<n>.PZK, n = (case + 1) × 100 + row × PilesPerRow + column: the
// displacement and moment along the pile with its largest moment and the
// ground line, from the pile's diagram and largest moment (Velmik's
// kuidata.csv and siji.csv). Chapter 4.
std::string WritePileMomentFigure(const CReportJob& job, int designCase, int row, int column);

// ZM_FXD<case>.PZK (kind 0, displacement), ZM_FSD<case>.PZK (1, shear) or
// ZM_FMD<case>.PZK (2, moment): the quantity drawn across every pile of the
// frame model, with its values at the nodes, from the piles' points of the
// tables (Velmik's kuidata.csv), drawn to the case's own largest value.
// Chapter 4, kinds 0, 1, 2 for every studied case. Finished on the work's
// finisher, if any.
std::string WritePileDiagramFigures(const CReportJob& job, FigureWork& work, int designCase, int kind);
// Its file name, for a script written before the figure is.
std::string PileDiagramFigureName(int designCase, int kind);

// ZM_JB<case>.PZK: shear and moment along the deck members laid end to end,
// with the largest moment marked, from DeckDiagrams (Velmik's jbkdata.csv,
// read by chapter 4). Chapter 4's deck forces, for every studied case.
std::string WriteDeckForceFigure(const CReportJob& job, int designCase);
// The deck member of the case's largest |moment| (MemberLargestMoment),
// which the figure marks: the first that beats every earlier one, member 0
// when all are 0.
std::size_t GoverningMember(const std::vector<exchange::DeckMemberForces>& members);

// The slopes of a deck member's moment curve, one pair per element: the
// shear at its two ends, the element's own. A point's printed shear is that
// of the element ending there, and the element starting there begins with
// it unless a force acts at the node between (a point load, a pile head),
// which the load the element carries shows: its own start shear is its
// end's plus the load over it, S₁ + h·(w₀ + w₁)/2, which the printed one
// meets to the two shears' rounding, or else stands in for it.
std::vector<SegmentSlopes> DeckMomentSlopes(const exchange::DeckMemberForces& member);

// A turn of a deck member's moment between two of its points: where the
// element's own shear (DeckMomentSlopes) changes sign inside it, the moment
// of the curve through its two rows, by hand from them. Under a uniform load
// q = (S₀ − S₁)/h (the moments then agree with it), M = M₀ + S₀·d − q·d²/2,
// largest or smallest at d = S₀/q: M₀ + S₀²/(2q). Under a load varying
// linearly along the element (a receiving beam's haunch) the cubic of both
// rows' moments and shears, M = M₀ + S₀·d + c₂·d² + c₃·d³ with
// c₂ = 3(M₁ − M₀)/h² − (2S₀ + S₁)/h and c₃ = (S₀ + S₁)/h² − 2(M₁ − M₀)/h³
// (the load w₀ = −2c₂ at the start, falling by −6c₃ a metre), at the d in
// the element where S₀ + 2c₂·d + 3c₃·d² = 0. The figure draws the same
// curve between the two points.
struct MomentTurn {
    std::size_t After = 0;  // the point before it
    double Distance = 0.0;  // from the member's start (m)
    double Moment = 0.0;
    bool Maximum = false;  // the shear passes from + to −
};
std::vector<MomentTurn> MomentTurns(const exchange::DeckMemberForces& member);

// A member's largest moment, which the table and the figure mark: Velmik's
// (on a point or between two), or a turn of larger magnitude to the printed
// 0.001 kN·m, or the turn whose two points Velmik's lies between (the same
// peak, printed as the two rows about it give it).
struct LargestMoment {
    double Distance = 0.0, Moment = 0.0;
    int Turn = -1;  // the index of the turn, -1 for Velmik's own
};
LargestMoment MemberLargestMoment(const exchange::DeckMemberForces& member, const std::vector<MomentTurn>& turns);

// The scales of the pile moment figures of a design case: displacement (0)
// and moment (1) over every pile, depth over the first row's piles.
ForceFigureScale ComputePileFigureScale(const CReportJob& job, int designCase);

// The scales of a deck force figure: shear (0) and moment (1) over the
// case's members, length over the members laid end to end.
ForceFigureScale ComputeDeckFigureScale(const std::vector<exchange::DeckMemberForces>& members);

}  // namespace report
