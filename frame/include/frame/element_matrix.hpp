#pragma once
// Element matrices of one straight prismatic member with six degrees of
// freedom per end: the plain 3-D beam (with end hinges) and the exact beam on
// an elastic (Winkler) foundation.
#include <array>
#include <vector>

namespace frame {

using Mat12 = std::array<double, 144>;
using Vec12 = std::array<double, 12>;
using Mat4 = std::array<double, 16>;

inline constexpr int EntryIndex(int i, int j) { return i * 12 + j; }

class ElementMatrix {
public:
    double Area = 0.0;
    double Young = 0.0;
    double Inertia1 = 0.0;  // local x-y plane
    double Inertia2 = 0.0;  // local x-z plane
    double TorsionRigidity = 0.0;
    std::array<double, 4> Beta1{};
    std::array<double, 4> Beta2{};
    double Length = 0.0;
    double Cos1 = 0.0, Sin1 = 0.0, Sin2 = 0.0, Cos2 = 0.0;
    int HingeI = 0, HingeJ = 0;
    double AxialFactor = 1.0;

    Mat4 Transfer{};

    // After ComputeGlobalStiffness the stiffness set's rotations are left in
    // their transposed form; later vector rotations with that set use it.
    bool t1Transposed = false;
    bool t2Transposed = false;

    // 12x12 rotation matrices in their current form.
    Mat12 T1() const;
    Mat12 T2() const;

    void ComputeGlobalStiffness();
    void ComputeEndForceMatrix();
    // Global stiffness of a variant (after ComputeGlobalStiffness).
    const Mat12& Global(int variant) const;
    // Lets the global stiffness go once it is assembled.
    void ReleaseGlobal() { std::vector<Mat12>().swap(result_); }
    // K_v * T of a variant (after ComputeEndForceMatrix).
    const Mat12& EndForceMatrix(int variant) const;
    // Lets the end-force matrices go once no section force is sought.
    void ReleaseEndForce() { std::vector<Mat12>().swap(work_); }
    // Section-force matrix of a variant at distance a.
    Mat12 SectionForceMatrix(double a, int variant) const;
    // H of the load-shape set (of Length).
    Mat12 ShapeCoefficients() const;
    // direction selects Beta1 (0) or Beta2 (1); n the pile count (0: none).
    void ComputeTransferMatrix(double x, double n, int loadCase, int direction);

    // 0 plain, 1 soil, -1 neither (matrices stay zero).
    int Formulation() const;
    // Local stiffness of one variant.
    Mat12 LocalStiffness(int variant) const;

private:
    void ResetRotations();
    // One matrix when all four variants are equal (plain formulation), four
    // for a member in soil, none when neither formulation applies.
    std::vector<Mat12> result_, work_;
};

// Stiffness variant (0..3) of an analysis case (exchange::SpringVariantOf).
int CaseVariant(int loadCase);

Mat12 Multiply(const Mat12& a, const Mat12& b);
Mat12 Transpose(const Mat12& a);

}  // namespace frame
