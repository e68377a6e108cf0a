#include <cmath>

#include "common/numeric.hpp"
#include "frame/model.hpp"

namespace frame {

namespace {
constexpr double kPi = 3.14159265358979323846;

double PipeArea(double Do, double Di) { return kPi / 4.0 * (Do * Do - Di * Di); }
double PipeInertia(double Do, double Di) {
    return kPi / 64.0 * (Do * Do * Do * Do - Di * Di * Di * Di);
}
double PipePolar(double Do, double Di) {
    return kPi / 32.0 * (Do * Do * Do * Do - Di * Di * Di * Di);
}

double RoundSig3(double v) {
    if (v == 0.0) return 0.0;
    const double e = std::floor(std::log10(std::fabs(v))) - 2.0;
    const double p = std::pow(10.0, e);
    return std::round(v / p) * p;
}

// The standard sizes: outer diameter (mm) and its wall thicknesses (mm).
struct SizeGroup {
    double D;
    std::vector<double> t;
};

std::vector<StandardPipe> BuildTable() {
    const std::vector<SizeGroup> groups = {
        {318.5, {6.9, 10.3}},        {355.6, {6.4, 7.9, 11.1}},  {400, {9, 12}},
        {406.4, {9, 12}},            {500, {9, 12, 14}},         {508, {9, 12, 14}},
        {600, {9, 12, 14, 16}},      {609.6, {9, 12, 14, 16}},   {700, {9, 12, 14, 16}},
        {711.2, {9, 12, 14, 16}},    {800, {9, 12, 14, 16}},     {812.8, {9, 12, 14, 16}},
        {900, {12, 14, 16, 19}},     {914.4, {12, 14, 16, 19}},  {1000, {12, 14, 16, 19}},
        {1016, {12, 14, 16, 19}},    {1100, {12, 14, 16, 19}},   {1117.6, {12, 14, 16, 19}},
        {1200, {14, 16, 19, 22}},    {1219.2, {14, 16, 19, 22}}, {1300, {14, 16, 19, 22}},
        {1320.8, {14, 16, 19, 22}},  {1400, {14, 16, 19, 22}},   {1422.4, {14, 16, 19, 22}},
        {1500, {16, 19, 22, 25}},    {1524, {16, 19, 22, 25}},   {1600, {16, 19, 22, 25}},
        {1625.6, {16, 19, 22, 25}},  {1800, {19, 22, 25}},       {2000, {19, 22, 25}},
    };
    std::vector<StandardPipe> rows;
    for (const SizeGroup& g : groups) {
        for (double t : g.t) {
            // Section values of the nominal pipe in cm units.
            const double Dc = g.D / 10.0, Di = (g.D - 2.0 * t) / 10.0;
            const double area = PipeArea(Dc, Di);
            const double inertia = PipeInertia(Dc, Di);
            StandardPipe row{};
            row.D = g.D / 1000.0;
            row.t = t / 1000.0;
            row.areaCm2 = std::round(area * 10.0) / 10.0;
            row.inertiaCm4 = RoundSig3(inertia);
            row.modulusCm3 = RoundSig3(inertia / (Dc / 2.0));
            row.radiusM = std::round(std::sqrt(inertia / area) * 10.0) / 1000.0;
            rows.push_back(row);
        }
    }
    return rows;
}
}  // namespace

const std::vector<StandardPipe>& StandardPipeTable() {
    static const std::vector<StandardPipe> table = BuildTable();
    return table;
}

const StandardPipe* LookUpStandardPipe(double D, double t) {
    for (const StandardPipe& row : StandardPipeTable())
        if (std::fabs(row.D - D) < 1e-9 && std::fabs(row.t - t) < 1e-9) return &row;
    return nullptr;
}

FrameSection FrameSection::FromLine(const std::array<double, 15>& v, int mode) {
    FrameSection s;
    s.type = static_cast<int>(v[0]);
    s.D = v[1];
    s.t = v[2];
    s.A = v[3];
    s.Iy = v[4];
    s.uncorrodedI = v[4];
    s.Z = v[5];
    s.r = v[6];
    s.weight = v[7];
    s.E = v[8];
    s.G = v[9];
    s.c = v[10];
    s.grade = static_cast<int>(v[11]);
    s.Iz = v[12];
    s.J = v[13];
    s.multiplicity = static_cast<int>(v[14]);
    s.perimeter = 0.0;
    const double unit = s.weight;
    const double Di = s.D - 2.0 * s.t;
    auto Do = [&](int k) { return s.D - 2.0 * s.c * k; };

    switch (s.type) {
    case 0: {
        for (int k = 0; k < 2; ++k) {
            double a = PipeArea(Do(k), Di), iy = PipeInertia(Do(k), Di), j = PipePolar(Do(k), Di);
            s.weightState[k] = RD(unit * a, 3, mode);
            s.areaState[k] = RS(a, 2, 6, mode);
            s.iyState[k] = RS(iy, 3, 0, mode);
            s.izState[k] = s.iyState[k];
            s.jState[k] = RS(j, 3, 0, mode);
            s.gjState[k] = s.jState[k] * s.G;
        }
        s.perimeter = kPi * Do(1);
        double A = PipeArea(Do(1), Di), Iy = PipeInertia(Do(1), Di);
        s.J = PipePolar(Do(1), Di);
        s.weight = RD(unit * A, 3, mode);
        s.J = RS(s.J, 3, 0, mode);
        s.GJ = s.G * s.J;
        s.Z = Iy / (s.D / 2.0 - s.c);
        s.r = std::sqrt(Iy / A);
        s.uncorrodedI = PipeInertia(s.D, Di);
        s.A = RS(A, 2, 6, mode);
        s.Iy = RS(Iy, 3, 0, mode);
        s.Iz = s.Iy;
        s.Z = RS(s.Z, 2, 0, mode);
        s.r = RS(s.r, 2, 0, mode);
        s.uncorrodedI = RS(s.uncorrodedI, 2, 0, mode);
        break;
    }
    case 1: {
        const double b = s.D, h = s.t;
        double A = b * h, Iy = b * h * h * h / 12.0, Iz = h * b * b * b / 12.0;
        s.J = RS(common::RectangleTorsionFactor(b, h) * b * h * h * h, 3, 0, mode);
        s.GJ = s.G * s.J;
        s.weight = unit * A;
        s.Z = Iy / (h / 2.0);
        s.r = std::sqrt(Iy / A);
        s.A = RS(A, 2, 6, mode);
        s.Iy = RS(Iy, 3, 0, mode);
        s.Iz = RS(Iz, 3, 0, mode);
        s.Z = RS(s.Z, 2, 0, mode);
        s.r = RS(s.r, 2, 0, mode);
        break;
    }
    case 2: {
        const double jRead = s.J;
        for (int k = 0; k < 2; ++k) {
            double a = s.A, iy = s.Iy, iz = s.Iz, j = s.J;
            if (jRead == 0.0) j = RS(PipePolar(Do(k), Di), 3, 0, mode);
            if (s.c != 0.0 && k == 1) {
                a = PipeArea(Do(1), Di);
                iy = PipeInertia(Do(1), Di);
                j = PipePolar(Do(1), Di);
            }
            s.weightState[k] = RD(unit * a, 3, mode);
            if (s.c != 0.0) iz = iy;
            if (s.c != 0.0 && k == 1) {
                a = RS(a, 2, 6, mode);
                iy = RS(iy, 3, 0, mode);
                iz = RS(iz, 3, 0, mode);
                j = RS(j, 3, 0, mode);
            }
            s.areaState[k] = a;
            s.iyState[k] = iy;
            s.izState[k] = iz;
            s.jState[k] = j;
            s.gjState[k] = j * s.G;
        }
        s.perimeter = kPi * Do(1);
        if (jRead == 0.0) s.J = RS(PipePolar(Do(1), Di), 3, 0, mode);
        s.GJ = s.G * s.J;
        if (s.c != 0.0) {
            double A = PipeArea(Do(1), Di), Iy = PipeInertia(Do(1), Di);
            s.weight = RD(unit * A, 3, mode);
            s.Z = Iy / (s.D / 2.0 - s.c);
            s.r = std::sqrt(Iy / A);
            s.A = RS(A, 2, 6, mode);
            s.Iy = RS(Iy, 3, 0, mode);
            s.Iz = RS(Iy, 3, 0, mode);
            s.Z = RS(s.Z, 2, 0, mode);
            s.r = RS(s.r, 2, 0, mode);
        } else {
            s.weight = RD(unit * s.A, 3, mode);
        }
        break;
    }
    case 3: {
        if (const StandardPipe* row = LookUpStandardPipe(s.D, s.t)) {
            s.A = row->areaCm2 / 1.0e4;
            s.Iy = row->inertiaCm4 / 1.0e8;
            s.Z = row->modulusCm3 / 1.0e6;
            s.r = row->radiusM;
        }
        s.weight = unit * s.A;
        if (s.c != 0.0) {
            s.A = PipeArea(Do(1), Di);
            s.Iy = PipeInertia(Do(1), Di);
            s.weight = unit * s.A;
            s.Z = s.Iy / (s.D / 2.0 - s.c);
        }
        // Fields the table does not give: as a given-values pipe would have them.
        s.Iz = s.Iy;
        if (s.J == 0.0) s.J = RS(PipePolar(Do(1), Di), 3, 0, mode);
        s.GJ = s.G * s.J;
        s.perimeter = kPi * Do(1);
        for (int k = 0; k < 2; ++k) {
            s.areaState[k] = s.A;
            s.iyState[k] = s.izState[k] = s.Iy;
            s.jState[k] = s.J;
            s.gjState[k] = s.GJ;
            s.weightState[k] = s.weight;
        }
        break;
    }
    default:
        throw FatalInputError("断面の種類が不正です: " + std::to_string(s.type));
    }
    return s;
}

}  // namespace frame
