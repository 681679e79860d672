// The generated glyph atlas: every letter at every size, each box inside the picture and apart
// from the others, so no glyph shows a piece of its neighbour.
#include "assets/textdata/glyph_atlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zelvo {
namespace {

bool holds(const AtlasStrike& strike, char32_t c) {
    for (const AtlasGlyph& g : strike.glyphs) {
        if (g.codePoint == c) {
            return true;
        }
    }
    return false;
}

TEST(GlyphAtlas, EverySizeHoldsLatinRussianAndDigitsInOrder) {
    ASSERT_FALSE(glyphAtlas.strikes.empty());
    int lastSize = 0;
    for (const AtlasStrike& strike : glyphAtlas.strikes) {
        EXPECT_GT(strike.pixelSize, lastSize);
        lastSize = strike.pixelSize;
        EXPECT_EQ(strike.glyphs.size(), glyphAtlas.strikes.front().glyphs.size());
        for (std::size_t i = 1; i < strike.glyphs.size(); ++i) {
            EXPECT_LT(strike.glyphs[i - 1].codePoint, strike.glyphs[i].codePoint);
        }
        for (char32_t c = U' '; c <= U'~'; ++c) {
            EXPECT_TRUE(holds(strike, c)) << static_cast<int>(c);
        }
        for (char32_t c = U'А'; c <= U'я'; ++c) {
            EXPECT_TRUE(holds(strike, c)) << static_cast<int>(c);
        }
        EXPECT_TRUE(holds(strike, U'Ё') && holds(strike, U'ё'));
        EXPECT_GT(strike.lineHeight, strike.ascender);
        EXPECT_GT(strike.ascender, strike.capitalHeight);
    }
}

TEST(GlyphAtlas, BoxesLieInsideThePictureAndApart) {
    const auto isPowerOfTwo = [](int n) { return n > 0 && (n & (n - 1)) == 0; };
    EXPECT_TRUE(isPowerOfTwo(glyphAtlas.width) && isPowerOfTwo(glyphAtlas.height));
    ASSERT_EQ(glyphAtlas.alpha.size(), static_cast<std::size_t>(glyphAtlas.width) *
                                           static_cast<std::size_t>(glyphAtlas.height));
    // Each texel belongs to one box at most, and the one before each box's row and column is free
    // of all, so linear filtering at a box's edge reads blank.
    std::vector<int> owner(glyphAtlas.alpha.size(), 0);
    const auto claim = [&](int x, int y, int w, int h, int id) {
        for (int row = y; row < y + h; ++row) {
            for (int column = x; column < x + w; ++column) {
                int& o = owner[static_cast<std::size_t>(row * glyphAtlas.width + column)];
                EXPECT_EQ(o, 0) << "texel " << column << "," << row;
                o = id;
            }
        }
    };
    claim(0, 0, glyphAtlas.solidSide + 1, glyphAtlas.solidSide + 1, -1);
    int id = 1;
    for (const AtlasStrike& strike : glyphAtlas.strikes) {
        for (const AtlasGlyph& g : strike.glyphs) {
            if (g.width == 0) {
                continue;
            }
            ASSERT_GE(g.x, 0);
            ASSERT_GE(g.y, 0);
            ASSERT_LE(g.x + g.width + 1, glyphAtlas.width);
            ASSERT_LE(g.y + g.height + 1, glyphAtlas.height);
            claim(std::max(0, g.x - 1), std::max(0, g.y - 1), g.width + (g.x == 0 ? 1 : 2),
                  g.height + (g.y == 0 ? 1 : 2), id++);
        }
    }
    for (int row = 0; row < glyphAtlas.solidSide; ++row) {
        for (int column = 0; column < glyphAtlas.solidSide; ++column) {
            EXPECT_EQ(glyphAtlas.alpha[static_cast<std::size_t>(row * glyphAtlas.width + column)],
                      255);
        }
    }
}

} // namespace
} // namespace zelvo
