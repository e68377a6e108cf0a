// datalist.csv, Velmik's list of the frame model, read by its one reader
// beside Velmik's writer and taken into the report's model: the loads as
// the report lists and draws them.

#include <array>

#include "common/numeric.hpp"
#include "exchange/model_list.hpp"
#include "report/job.hpp"

namespace report {

namespace {

// Sets one member's loads for case c, deriving the horizontal load from the vertical or the
// reverse. Kh and AxialLoadValue must already be in m.
void TakeMemberLoads(const std::array<double, 6>& l, CReportMember& m, std::size_t c, int direction,
                     const CReportJob& job, int& loadedCount) {
    auto r3 = [&](double v) { return job.RoundDecimal(v, 3); };
    m.LoadHorizontalI[c] = l[0];
    m.LoadHorizontalJ[c] = l[1];
    m.LoadVerticalI[c] = l[2];
    m.LoadVerticalJ[c] = l[3];
    m.LoadRatio[c] = l[4];
    m.LoadArm[c] = l[5];
    // A nonzero AxialLoadValue replaces the vertical loads read for both ends, in every case.
    if (m.AxialLoadValue != 0.0) m.LoadVerticalI[c] = m.LoadVerticalJ[c] = r3(m.AxialLoadValue);
    // A vertical load at either end takes precedence: the horizontal values read are then
    // overwritten. With 10.0 and a ratio of 0.25 the horizontal load is 2.5.
    if (m.LoadVerticalI[c] != 0.0 || m.LoadVerticalJ[c] != 0.0) {
        m.LoadHorizontalI[c] = r3(m.LoadVerticalI[c] * m.LoadRatio[c]);
        m.LoadHorizontalJ[c] = r3(m.LoadVerticalJ[c] * m.LoadRatio[c]);
        // Only loads derived from AxialLoadValue turn with the direction; those from the file's
        // own vertical loads keep their sign.
        if (m.AxialLoadValue != 0.0 && direction != 0) {
            m.LoadHorizontalI[c] = -m.LoadHorizontalI[c];
            m.LoadHorizontalJ[c] = -m.LoadHorizontalJ[c];
        }
        // A pile member in soil carries its load along the axis only.
        if (m.Kh > 0.0) m.LoadHorizontalI[c] = m.LoadHorizontalJ[c] = 0.0;
        // Mean horizontal load times the arm: 2.0 and 4.0 with arm 0.5 give 1.5. It follows the
        // step for Kh, so a member in soil gets 0.
        m.MomentLoadI[c] = m.MomentLoadJ[c] = r3((m.LoadHorizontalI[c] + m.LoadHorizontalJ[c]) / 2.0 * m.LoadArm[c]);
    } else if (m.LoadHorizontalI[c] != 0.0 || m.LoadHorizontalJ[c] != 0.0) {
        // Reached only when both vertical loads are zero, so the ratio now works from horizontal
        // to vertical.
        m.LoadVerticalI[c] = r3(m.LoadHorizontalI[c] * m.LoadRatio[c]);
        m.LoadVerticalJ[c] = r3(m.LoadHorizontalJ[c] * m.LoadRatio[c]);
        if (m.Kh > 0.0) m.LoadVerticalI[c] = m.LoadVerticalJ[c] = 0.0;
    }
    // Tested on the final values, so a member counts once per case however many components remain.
    if (m.LoadHorizontalI[c] != 0.0 || m.LoadHorizontalJ[c] != 0.0 || m.LoadVerticalI[c] != 0.0 ||
        m.LoadVerticalJ[c] != 0.0)
        ++loadedCount;
}

}  // namespace

void CReportJob::ReadModelList() {
    const exchange::ModelList f = exchange::ReadModelList(folder_);
    const int direction = Conditions.Direction;
    // The loops below append records and increment counts, so both must start empty for a repeated
    // read.
    Model = CReportModel{};
    NodeLoadCount = {};
    MemberLoadCount = {};

    for (const exchange::ModelListNode& o : f.Nodes) {
        CReportNode& n = Model.Nodes.emplace_back();
        n.NodeNumber = o.Index;
        n.X = o.X;
        n.Y = o.Y;
        n.Z = o.Z;
        n.SupportKind = o.TranslationType;
        n.RollerDirection = o.FreeDirection;
        n.RotationType = o.RotationType;
    }
    for (const exchange::ModelListMember& o : f.Members) {
        CReportMember& m = Model.Members.emplace_back();
        m.NodeI = o.NodeI;
        m.NodeJ = o.NodeJ;
        m.Modulus = o.E;
        m.Area = o.Area;
        m.Inertia = o.Iy;
        m.SoilN = o.N;
        m.Kh = o.Kh1;
        m.KhIn = o.Kf[0];
        m.KhOut = o.Kf[1];
        m.BetaA = o.Beta[0];
        m.BetaB = o.Beta[1];
        m.AxialLoadValue = o.Weight;
        m.SoilE0 = o.E0;
        m.KhMethod = o.KhMethod;
        m.MemberKind = o.Kind;
        m.ModulusExponent = common::DecimalExponent(m.Modulus);
        m.AreaExponent = common::DecimalExponent(m.Area);
        m.InertiaExponent = common::DecimalExponent(m.Inertia);
        m.KhExponent = common::DecimalExponent(m.Kh);
        m.KhInExponent = common::DecimalExponent(m.KhIn);
        m.KhOutExponent = common::DecimalExponent(m.KhOut);
    }
    // Node k here is the record appended from f.Nodes[k] above, so both loops must keep the file's
    // order.
    for (std::size_t k = 0; k < f.Nodes.size(); ++k) {
        CReportNode& n = Model.Nodes[k];
        for (std::size_t c = 0; c < kDesignCases; ++c) {
            const std::array<double, 3>& l = f.Nodes[k].Loads[c];
            n.VerticalLoad[c] = l[0];
            n.HorizontalLoad[c] = l[1];
            n.MomentLoad[c] = l[2];
            // Horizontal load and moment change sign together, while the vertical load is
            // unaffected.
            if (direction != 0) {
                n.HorizontalLoad[c] = -n.HorizontalLoad[c];
                n.MomentLoad[c] = -n.MomentLoad[c];
            }
            // A node loaded by a moment alone is listed and drawn as well.
            if (n.VerticalLoad[c] != 0.0 || n.HorizontalLoad[c] != 0.0 || n.MomentLoad[c] != 0.0) ++NodeLoadCount[c];
        }
    }
    // Runs after the member loop because TakeMemberLoads uses the stiffness, weight and index set
    // there.
    for (std::size_t k = 0; k < f.Members.size(); ++k)
        for (std::size_t c = 0; c < kDesignCases; ++c)
            TakeMemberLoads(f.Members[k].Loads[c], Model.Members[k], c, direction, *this, MemberLoadCount[c]);
    // RunReport tests this count to decide on the bearing inputs, checks and chapters, so the
    // model list must be read before them.
    Conditions.BearingPileCount = f.BearingPileCount;
}

}  // namespace report
