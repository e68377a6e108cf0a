// The viewer's FT_Get_Char_Index (char_index.cpp, linked in here as in the
// program) gives FreeType's own glyph for every character of the basic
// plane: through faces of two fonts opened and closed in turn (a face may
// come at the address of one gone) and each of a face's character maps.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <dlfcn.h>

#include <string>

namespace lintove {
namespace {

TEST(CharIndex, EveryCharacterHasFreeTypesOwnGlyph) {
    using Search = FT_UInt (*)(FT_Face, FT_ULong);
    const auto freetype = reinterpret_cast<Search>(dlsym(RTLD_NEXT, "FT_Get_Char_Index"));
    ASSERT_NE(freetype, nullptr);
    ASSERT_NE(freetype, &FT_Get_Char_Index) << "the viewer's own is not linked in";
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    const std::string fonts[] = {"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                                 "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"};
    for (int round = 0; round < 2; ++round)
        for (const std::string& font : fonts) {
            FT_Face face = nullptr;
            ASSERT_EQ(FT_New_Face(library, font.c_str(), 0, &face), 0) << font;
            for (FT_Int map = 0; map < face->num_charmaps; ++map) {
                ASSERT_EQ(FT_Set_Charmap(face, face->charmaps[map]), 0);
                // Asked twice: remembered the first time, taken the second.
                for (int pass = 0; pass < 2; ++pass) {
                    FT_ULong wrong = 0, glyphs = 0;
                    for (FT_ULong c = 0; c <= 0x10FFFF; c = c < 0xFFFF ? c + 1 : c + 0x1001) {
                        const FT_UInt glyph = freetype(face, c);
                        glyphs += glyph != 0;
                        wrong += FT_Get_Char_Index(face, c) != glyph;
                    }
                    EXPECT_EQ(wrong, 0u) << font << " map " << map << " pass " << pass;
                    EXPECT_GT(glyphs, 100u) << font << " map " << map;
                }
            }
            FT_Done_Face(face);
        }
    FT_Done_FreeType(library);
}

}  // namespace
}  // namespace lintove
