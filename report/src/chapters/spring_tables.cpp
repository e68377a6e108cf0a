/*
 * Lays out the spring table as separate heading, row and totals forms, and supplies the text of
 * its legend. The three forms share one set of column widths, so their cells line up.
 * SpringTableOperands fills only fields 1 to 4 of a row, leaving the pile and the KH values to the
 * caller.
 */
#include "spring_tables.hpp"

#include "common/pile_soil.hpp"

namespace report {

TableForm SpringTableHeading(const char* shape) {
    return {shape, kSpringTableWidths, {
        {"2,@,@,@,1,@,@,@", "$00,@,@,@,$01,@,@,@", "0000,@,@,@,0000,@,@,@"},
        {"3,3,3,3,3,3,3,3", ",,,,断面二次,,,", "1011,1011,1011,1011,1011,1011,1011,1011"},
        {"3,3,3,3,3,3,3,3", "杭列,突出長,特性値,h+1/β,モーメント,KH$Si$Z,KH$Si$Zx$Si$Z,KH$Si$Zx$Si$Z$U2$Z",
         "1010,1010,1010,1010,1010,1010,1010,1010"},
        {"3,3,3,3,3,3,3,3", ",h (m),β,(m),I (m$U4$Z),,,", "1110,1110,1110,1110,1110,1110,1110,1110"},
    }};
}

TableForm SpringTableRow(const char* shape) {
    return {shape, kSpringTableWidths, {
        {"1,1,1,1,1,1,1,1", "$00 ,$01 ,$02 ,$03 ,$04 ,$05 ,$06 ,$07 ", "1111,1111,1111,1111,1111,1111,1111,1111"},
    }, true};
}

// The label spans the first five columns, so the sums keep the field numbers and positions they
// have in a row.
TableForm SpringTableTotals(const char* shape) {
    return {shape, kSpringTableWidths, {
        {"3,@,@,@,@,1,1,1", "合  計,@,@,@,@,$05 ,$06 ,$07 ", "1111,@,@,@,@,1111,1111,1111"},
    }, true};
}

// A β of zero or less prints 0.000 in field 3, since 1/β has no usable value there. Field 4 builds
// its format per call: 6 decimals give "%.6f".
void SpringTableOperands(ChapterScript& s, double freeLength, double beta, double inertia) {
    s.ValueF(1, "%8.3f", freeLength);
    s.ValueF(2, "%5.3f", beta);
    s.ValueF(3, "%8.3f", beta > 0.0 ? common::SpringLength(freeLength, beta) : 0.0);
    s.ValueF(4, "%." + std::to_string(common::SpringInertiaDecimals(inertia)) + "f", inertia);
}

// `kh` runs straight into the text after it, so it must be non-null and bring its own closing
// punctuation.
std::vector<std::string> SpringLegend(const char* kh) {
    return {
        "     KH  : =12EI/(h+1/β)$U3$Z （h+1/β は小数3桁に丸める）",
        "     EI  : 杭の曲げ剛性                                (kN・m$U2$Z)",
        "     h   : 杭の突出長                                       (m)",
        "     β  : 地表面から Σβ$Si$Z・l$Si$Z = 1 となる深さ 1/β までの    (m$U-1$Z)",
        "          各部材の特性値 β$Si$Z = (k$Shi$Z・D/4EI)$U1/4$Z の深さ平均",
        std::string("          （I は腐食前の断面、") + kh + "β は小数3桁に丸める）",
    };
}

}  // namespace report
