/*
 * Writes and reads the horizontal sharing results as comma-separated lines: the direction, a line
 * of totals, then for each column its piles followed by the column's own value. The reader takes
 * fields strictly in the order HorizontalSharingLines writes them, so the two must change
 * together.
 */
#include "exchange/load_sharing.hpp"

#include "common/format.hpp"
#include "common/pile_soil.hpp"
#include "common/text_file.hpp"
#include "exchange/input_file.hpp"

namespace exchange {

std::vector<std::string> HorizontalSharingLines(const HorizontalSharing& f) {
    using common::FormatPrintf;
    std::vector<std::string> o;
    o.push_back(FormatPrintf("%d", f.Direction));
    o.push_back(FormatPrintf("%f,%f,%f,%f", f.All, f.Study, f.HorizontalSharingRatio, f.HorizontalSharingWidth));
    for (const SharingColumn& c : f.Columns) {
        // The inertia gets its number of decimals from its own size, unlike its neighbours, which
        // have six.
        for (const SharingPile& p : c.Piles)
            o.push_back(FormatPrintf("%f,%f,%.*f,%f", p.FreeLength, p.EquivalentBeta,
                                     common::SpringInertiaDecimals(p.TopInertia), p.TopInertia, p.HorizontalStiffness));
        o.push_back(FormatPrintf("%f", c.Column));
    }
    return o;
}

bool WriteHorizontalSharing(const std::filesystem::path& folder, const HorizontalSharing& file, std::string* error) {
    return common::WriteTextLines(folder / kHorizontalSharingName, HorizontalSharingLines(file), error);
}

// The file holds no counts, so the caller must pass the numbers it was written with: 2 columns of
// 3 piles make 2 + 2 × (3 + 1) = 10 lines.
HorizontalSharing ReadHorizontalSharing(const std::filesystem::path& folder, int columns, int perColumn) {
    InputFile in;
    if (!in.Open(folder, kHorizontalSharingName)) RefuseMissing(kHorizontalSharingName);
    HorizontalSharing f;
    in.Line("計算方向");
    f.Direction = in.Int();
    in.Line("水平ばねの合計");
    f.All = in.Real();
    f.Study = in.Real();
    f.HorizontalSharingRatio = in.Real();
    f.HorizontalSharingWidth = in.Real();
    for (int i = 0; i < columns; ++i) {
        SharingColumn& c = f.Columns.emplace_back();
        for (int j = 0; j < perColumn; ++j) {
            in.Line("杭の水平ばね");
            SharingPile& p = c.Piles.emplace_back();
            p.FreeLength = in.Real();
            p.EquivalentBeta = in.Real();
            p.TopInertia = in.Real();
            p.HorizontalStiffness = in.Real();
        }
        in.Line("杭列の水平ばねの合計");
        c.Column = in.Real();
    }
    return f;
}

}  // namespace exchange
