#pragma once
// Danmen_3dx.csv, Heni_3dx.csv and K_Heni_3dx.csv: the frame's forces and
// displacements along the piles, case by case.
#include <array>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "frame/analysis.hpp"
#include "out_file.hpp"

namespace frame {

// The three case tables, each formatted on a thread of its own while the
// piles in soil are analysed. Those analyses put their own values into the
// nodes the piles share with the frame: the tables take the frame's node
// values as they stand when the tables start.
class CaseTables {
public:
    explicit CaseTables(const FrameAnalysis& a)
        : a_(a), fd_(a.Path("Danmen_3dx.csv")), fh_(a.Path("Heni_3dx.csv")), fk_(a.Path("K_Heni_3dx.csv")) {
        for (const auto& p : a.piles) {
            std::vector<NodeValues>& v = nodeValues_.emplace_back();
            if (p->members.empty()) continue;
            v.push_back(p->members.front()->ni->value);
            for (const FrameMember* m : p->members) v.push_back(m->nj->value);
        }
        threads_.emplace_back([this] { WriteCaught(fd_, Forces); });
        threads_.emplace_back([this] { WriteCaught(fh_, Displacements); });
        threads_.emplace_back([this] { WriteCaught(fk_, LocalDisplacements); });
    }
    // Files not finished are removed.
    ~CaseTables() { Join(); }
    CaseTables(const CaseTables&) = delete;
    CaseTables& operator=(const CaseTables&) = delete;

    // Waits for the tables and puts them in place, in this order, none if
    // one of them failed.
    void Finish() {
        Join();
        for (const std::exception_ptr& f : failed_)
            if (f) std::rethrow_exception(f);
        fd_.Close();
        fh_.Close();
        fk_.Close();
    }

private:
    using NodeValues = std::array<std::array<double, kAnalysisCases>, 6>;
    enum Table { Forces, Displacements, LocalDisplacements };

    void Join() {
        for (std::thread& t : threads_)
            if (t.joinable()) t.join();
    }
    void WriteCaught(OutFile& f, Table table) {
        try {
            Write(f, table);
        } catch (...) {
            failed_[table] = std::current_exception();
        }
    }
    void Write(OutFile& f, Table table) const {
        auto row = [&f](double dist, const double* v, double scale) {
            f.F(dist);
            for (int k = 0; k < 6; ++k) f.C().F(v[k] * scale);
            f.Endl();
        };
        const char* heading = table == Forces ? ",N,Qy,Qz,Mx,My,Mz" : ",δx,δy,δz,θx,θy,θz";
        const double scale = table == Forces ? 1.0 : 1000.0;
        const auto& piles = a_.piles;
        for (int c = 0; c < kAnalysisCases; ++c) {
            f.Text("ケース" + std::to_string(c)).Endl();
            for (std::size_t p = 0; p < piles.size(); ++p) {
                f.Text("杭" + std::to_string(p) + heading).Endl();
                const auto& list = piles[p]->members;
                if (list.empty()) continue;
                const std::vector<NodeValues>& values = nodeValues_[p];
                double node[6];
                const FrameMember* first = list.front();
                for (int k = 0; k < 6; ++k) node[k] = values[0][k][c];
                row(0.0,
                    table == Forces          ? first->finalForces[c].data()
                    : table == Displacements ? node
                                             : first->localDisp[c].data(),
                    scale);
                double dist = 0.0;
                for (std::size_t i = 0; i < list.size(); ++i) {
                    const FrameMember* m = list[i];
                    dist += m->roundedL;
                    for (int k = 0; k < 6; ++k) node[k] = values[i + 1][k][c];
                    row(dist,
                        table == Forces          ? m->finalForces[c].data() + 6
                        : table == Displacements ? node
                                                 : m->localDisp[c].data() + 6,
                        scale);
                }
            }
            f.Endl().Endl();
        }
    }

    const FrameAnalysis& a_;
    OutFile fd_, fh_, fk_;
    std::vector<std::vector<NodeValues>> nodeValues_;
    std::exception_ptr failed_[3];
    std::vector<std::thread> threads_;
};

}  // namespace frame
