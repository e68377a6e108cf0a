/*
 * Writes and reads a list of nodes and members with their loads. The counts come first, then all
 * nodes, all members, the node loads, the member loads and a closing pile count. Loads carry no
 * index, so they belong to nodes and members purely by order, and the reader must repeat the
 * writer's loops exactly.
 */
#include "exchange/model_list.hpp"

#include "common/text_file.hpp"
#include "csv_line.hpp"
#include "exchange/input_file.hpp"

namespace exchange {

std::vector<std::string> ModelListLines(const ModelList& f) {
    std::vector<std::string> o;
    o.push_back(CsvLine().I(static_cast<long long>(f.Nodes.size())).I(static_cast<long long>(f.Members.size())));
    for (const ModelListNode& n : f.Nodes)
        o.push_back(CsvLine().I(n.Index).F(n.X, 3).F(n.Y, 3).F(n.Z, 3).I(n.TranslationType).I(n.FreeDirection).I(
            n.RotationType));
    for (const ModelListMember& m : f.Members) {
        // Area and Iy get twelve decimals so that small values keep their digits.
        o.push_back(CsvLine()
                        .I(m.NodeI)
                        .I(m.NodeJ)
                        .F(m.E, 3)
                        .F(m.Area, 12)
                        .F(m.Iy, 12)
                        .F(m.N)
                        .F(m.Kh1)
                        .F(m.Kf[0])
                        .F(m.Kf[1])
                        .F(m.Beta[0])
                        .F(m.Beta[1])
                        .F(m.Weight));
        o.push_back(CsvLine().F(m.E0, 3).I(m.KhMethod).I(m.Kind).I(m.PileIndex));
    }
    // With 2 nodes and 3 members the loads start after 1 + 2 + 2 × 3 = 9 lines, since each member
    // takes two.
    for (const ModelListNode& n : f.Nodes)
        for (const auto& l : n.Loads) o.push_back(CsvLine().F(l[0]).F(l[1]).F(l[2]));
    for (const ModelListMember& m : f.Members)
        for (const auto& l : m.Loads) o.push_back(CsvLine().F(l[0]).F(l[1]).F(l[2]).F(l[3]).F(l[4]).F(l[5]));
    o.push_back(CsvLine().I(f.BearingPileCount));
    return o;
}

bool WriteModelList(const std::filesystem::path& folder, const ModelList& file, std::string* error) {
    return common::WriteTextLines(folder / kModelListName, ModelListLines(file), error);
}

ModelList ReadModelList(const std::filesystem::path& folder) {
    InputFile in;
    if (!in.Open(folder, kModelListName)) RefuseMissing(kModelListName);
    ModelList f;
    in.Line("節点と部材の数");
    // The counts are bounded here because they drive the loops below.
    const int nodes = in.Count("節点の数", lim::kFrameNodes);
    const int members = in.Count("部材の数", lim::kFrameMembers);
    for (int k = 0; k < nodes; ++k) {
        in.Line("節点");
        ModelListNode& n = f.Nodes.emplace_back();
        n.Index = in.Int();
        // Coordinates stand as X, Y, Z here, whereas the frame input file has X, Z, Y.
        n.X = in.Real(lim::kModelCoordinate, "節点の座標");
        n.Y = in.Real(lim::kModelCoordinate, "節点の座標");
        n.Z = in.Real(lim::kModelCoordinate, "節点の座標");
        n.TranslationType = in.Int();
        n.FreeDirection = in.Int();
        n.RotationType = in.Int();
    }
    for (int k = 0; k < members; ++k) {
        in.Line("部材");
        ModelListMember& m = f.Members.emplace_back();
        m.NodeI = in.Int();
        m.NodeJ = in.Int();
        m.E = in.Real();
        m.Area = in.Real();
        m.Iy = in.Real();
        m.N = in.Real();
        m.Kh1 = in.Real();
        m.Kf[0] = in.Real();
        m.Kf[1] = in.Real();
        m.Beta[0] = in.Real();
        m.Beta[1] = in.Real();
        m.Weight = in.Real();
        // Moves to the member's second line; its four values can't be read before this call.
        in.Line("部材の地盤");
        m.E0 = in.Real();
        m.KhMethod = in.Int();
        m.Kind = in.Int();
        m.PileIndex = in.Int();
    }
    // The number of load lines per node is not in the file: it is the size Loads has in a newly
    // made node. The member loads below work the same way.
    for (ModelListNode& n : f.Nodes)
        for (auto& l : n.Loads) {
            in.Line("節点荷重");
            for (double& v : l) v = in.Real();
        }
    for (ModelListMember& m : f.Members)
        for (auto& l : m.Loads) {
            in.Line("部材荷重");
            for (double& v : l) v = in.Real();
        }
    in.Line("支持杭の数");
    f.BearingPileCount = in.Int();
    return f;
}

}  // namespace exchange
