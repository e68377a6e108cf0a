// The PDF writer maps every character of the basic plane back to its glyph
// each time it embeds a face's subset, and each run of a PDF embeds its own:
// 65 536 searches of the face's character map per run, a sixth of the
// viewer's work on a report of a few hundred pages. Lintove's own
// FT_Get_Char_Index is found before FreeType's: it asks FreeType once per
// character and character map in the process and remembers the answer.
//
// The glyph of a character is fixed by the face's character map table, the
// subtable in use and the face's glyph count, so a face is known by these
// (the table's bytes compared whole), whichever thread opened it; a
// character map not read from that table (one FreeType makes from glyph
// names) or a face without one is passed on to FreeType every time.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <dlfcn.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

using CharIndex = FT_UInt (*)(FT_Face, FT_ULong);
using DoneFace = FT_Error (*)(FT_Face);

template <class F>
F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

constexpr std::uint32_t kPlane = 0x10000;
constexpr std::uint32_t kUnknown = 0xFFFFFFFF;

// The glyphs of the basic plane under one character map of one face.
struct Glyphs {
    std::vector<FT_Byte> table;  // the face's character map table
    FT_Long glyphCount = 0;
    FT_Int charmap = 0;
    std::unique_ptr<std::atomic<std::uint32_t>[]> glyph{new std::atomic<std::uint32_t>[kPlane]};

    Glyphs() {
        for (std::uint32_t c = 0; c < kPlane; ++c) glyph[c].store(kUnknown, std::memory_order_relaxed);
    }
};

class Known {
public:
    // The glyphs of the face under its character map now; none when the
    // face cannot be known by its tables.
    Glyphs* Of(FT_Face face) {
        const FT_Int charmap = FT_Get_Charmap_Index(face->charmap);
        const std::lock_guard lock(mutex_);
        const auto key = std::make_pair(face, charmap);
        if (const auto it = byFace_.find(key); it != byFace_.end()) return it->second;
        FT_ULong length = 0;
        std::vector<FT_Byte> table;
        if (FT_Load_Sfnt_Table(face, TTAG_cmap, 0, nullptr, &length) == 0 && length > 0) {
            table.resize(length);
            if (FT_Load_Sfnt_Table(face, TTAG_cmap, 0, table.data(), &length) != 0) table.clear();
        }
        Glyphs* found = nullptr;
        if (!table.empty() && FT_Get_CMap_Format(face->charmap) >= 0) {
            for (const auto& g : all_)
                if (g->charmap == charmap && g->glyphCount == face->num_glyphs && g->table == table) found = g.get();
            if (!found) {
                auto made = std::make_unique<Glyphs>();
                made->table = std::move(table);
                made->glyphCount = face->num_glyphs;
                made->charmap = charmap;
                found = all_.emplace_back(std::move(made)).get();
            }
        }
        byFace_.emplace(key, found);
        return found;
    }

    // The face is gone: another may come at its address.
    void Forget(FT_Face face) {
        const std::lock_guard lock(mutex_);
        for (auto it = byFace_.lower_bound({face, 0}); it != byFace_.end() && it->first.first == face;)
            it = byFace_.erase(it);
        generation_.fetch_add(1, std::memory_order_release);
    }

    std::uint64_t Generation() const { return generation_.load(std::memory_order_acquire); }

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<Glyphs>> all_;
    std::map<std::pair<FT_Face, FT_Int>, Glyphs*> byFace_;
    std::atomic<std::uint64_t> generation_{0};
};

Known& TheKnown() {
    // Never destroyed: faces may still be looked up while the process ends.
    static Known* const known = new Known;
    return *known;
}

// The face and character map this thread asked for last.
struct Last {
    FT_Face face = nullptr;
    FT_CharMap charmap = nullptr;
    std::uint64_t generation = 0;
    Glyphs* glyphs = nullptr;
};
thread_local Last last;

}  // namespace

extern "C" FT_UInt FT_Get_Char_Index(FT_Face face, FT_ULong code) {
    static const CharIndex search = Next<CharIndex>("FT_Get_Char_Index");
    if (!face || !face->charmap || code >= kPlane) return search(face, code);
    Known& known = TheKnown();
    const std::uint64_t generation = known.Generation();
    if (last.face != face || last.charmap != face->charmap || last.generation != generation)
        last = {face, face->charmap, generation, known.Of(face)};
    if (!last.glyphs) return search(face, code);
    std::atomic<std::uint32_t>& remembered = last.glyphs->glyph[code];
    std::uint32_t glyph = remembered.load(std::memory_order_relaxed);
    if (glyph == kUnknown) {
        glyph = search(face, code);
        remembered.store(glyph, std::memory_order_relaxed);
    }
    return glyph;
}

extern "C" FT_Error FT_Done_Face(FT_Face face) {
    static const DoneFace done = Next<DoneFace>("FT_Done_Face");
    if (face) TheKnown().Forget(face);
    return done(face);
}
