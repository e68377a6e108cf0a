// datalist.csv, Velmik's list of the frame model: nodes, members, and the node
// and member loads of the nine design cases.

#include "common/numeric.hpp"
#include "input_file.hpp"
#include "report/job.hpp"

namespace report {

namespace {

void ReadMemberLoads(InputFile& in, CReportMember& m, std::size_t c, int direction,
                     const CReportJob& job, int& loadedCount) {
    auto r3 = [&](double v) { return job.RoundDecimal(v, 3); };
    in.Line("部材荷重");
    m.LoadHorizontalI[c] = in.Real();
    m.LoadHorizontalJ[c] = in.Real();
    m.LoadVerticalI[c] = in.Real();
    m.LoadVerticalJ[c] = in.Real();
    m.LoadRatio[c] = in.Real();
    m.LoadArm[c] = in.Real();
    if (m.AxialLoadValue != 0.0) m.LoadVerticalI[c] = m.LoadVerticalJ[c] = r3(m.AxialLoadValue);
    if (m.LoadVerticalI[c] != 0.0 || m.LoadVerticalJ[c] != 0.0) {
        m.LoadHorizontalI[c] = r3(m.LoadVerticalI[c] * m.LoadRatio[c]);
        m.LoadHorizontalJ[c] = r3(m.LoadVerticalJ[c] * m.LoadRatio[c]);
        if (m.AxialLoadValue != 0.0 && direction != 0) {
            m.LoadHorizontalI[c] = -m.LoadHorizontalI[c];
            m.LoadHorizontalJ[c] = -m.LoadHorizontalJ[c];
        }
        // A pile member in soil carries its load along the axis only.
        if (m.Kh > 0.0) m.LoadHorizontalI[c] = m.LoadHorizontalJ[c] = 0.0;
        m.MomentLoadI[c] = m.MomentLoadJ[c] = r3((m.LoadHorizontalI[c] + m.LoadHorizontalJ[c]) / 2.0 * m.LoadArm[c]);
    } else if (m.LoadHorizontalI[c] != 0.0 || m.LoadHorizontalJ[c] != 0.0) {
        m.LoadVerticalI[c] = r3(m.LoadHorizontalI[c] * m.LoadRatio[c]);
        m.LoadVerticalJ[c] = r3(m.LoadHorizontalJ[c] * m.LoadRatio[c]);
        if (m.Kh > 0.0) m.LoadVerticalI[c] = m.LoadVerticalJ[c] = 0.0;
    }
    if (m.LoadHorizontalI[c] != 0.0 || m.LoadHorizontalJ[c] != 0.0 || m.LoadVerticalI[c] != 0.0 ||
        m.LoadVerticalJ[c] != 0.0)
        ++loadedCount;
}

}  // namespace

void CReportJob::ReadModelList() {
    InputFile in;
    if (!in.Open(folder_, "datalist.csv")) RefuseMissing("datalist.csv");
    const int direction = Conditions.Direction;
    Model = CReportModel{};
    NodeLoadCount = {};
    MemberLoadCount = {};

    in.Line("節点と部材の数");
    const int nodes = in.Count("節点の数", lim::kFrameNodes);
    const int members = in.Count("部材の数", lim::kFrameMembers);
    for (int k = 0; k < nodes; ++k) {
        in.Line("節点");
        CReportNode& n = Model.Nodes.emplace_back();
        n.NodeNumber = in.Int();
        n.X = in.Real(lim::kModelCoordinate, "節点の座標");
        n.Y = in.Real(lim::kModelCoordinate, "節点の座標");
        n.Z = in.Real(lim::kModelCoordinate, "節点の座標");
        n.SupportKind = in.Int();
        n.RollerDirection = in.Int();
        n.RotationType = in.Int();
    }
    for (int k = 0; k < members; ++k) {
        in.Line("部材");
        CReportMember& m = Model.Members.emplace_back();
        m.NodeI = in.Int();
        m.NodeJ = in.Int();
        m.Modulus = in.Real();
        m.Area = in.Real();
        m.Inertia = in.Real();
        m.SoilN = in.Real();
        m.Kh = in.Real();
        m.KhIn = in.Real();
        m.KhOut = in.Real();
        m.BetaA = in.Real();
        m.BetaB = in.Real();
        m.AxialLoadValue = in.Real();
        in.Line("部材の地盤");
        m.SoilE0 = in.Real();
        m.KhMethod = in.Int();
        m.MemberKind = in.Int();
        m.ModulusExponent = common::DecimalExponent(m.Modulus);
        m.AreaExponent = common::DecimalExponent(m.Area);
        m.InertiaExponent = common::DecimalExponent(m.Inertia);
        m.KhExponent = common::DecimalExponent(m.Kh);
        m.KhInExponent = common::DecimalExponent(m.KhIn);
        m.KhOutExponent = common::DecimalExponent(m.KhOut);
    }
    for (CReportNode& n : Model.Nodes)
        for (std::size_t c = 0; c < kDesignCases; ++c) {
            in.Line("節点荷重");
            n.VerticalLoad[c] = in.Real();
            n.HorizontalLoad[c] = in.Real();
            n.MomentLoad[c] = in.Real();
            if (direction != 0) {
                n.HorizontalLoad[c] = -n.HorizontalLoad[c];
                n.MomentLoad[c] = -n.MomentLoad[c];
            }
            // A node loaded by a moment alone is listed and drawn as well.
            if (n.VerticalLoad[c] != 0.0 || n.HorizontalLoad[c] != 0.0 || n.MomentLoad[c] != 0.0) ++NodeLoadCount[c];
        }
    for (CReportMember& m : Model.Members)
        for (std::size_t c = 0; c < kDesignCases; ++c) ReadMemberLoads(in, m, c, direction, *this, MemberLoadCount[c]);
    in.Line("支持杭の数");
    Conditions.BearingPileCount = in.Int();
}

}  // namespace report
