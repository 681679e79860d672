// Two themes, one per folder, each serving the surfaces that its numbers dress:
//  1, 9  backdrops (9 also the double block and falling piece of the second set)
//  2, 7  the slab (it repeats ten times across, so both tile seamlessly; 7 also the post)
//  3     slab sides, double block, falling piece, new-game panel
//  4     the flash after a clear      5, 12  the two floor colours (5 also the post)
//  6     the marked tile              8, 10  single and ring blocks
//  11    the colour of all text and of the ornament, from its bottom row
// "picture" is a jade garden by day; "picture1" a calm sea by moonlight.
#include "pictures.h"

#include "backdrops.h"
#include "bmp_writer.h"
#include "motifs.h"

#include <filesystem>

namespace zelvo::art {

namespace {

TileStyle tile(std::uint32_t face, std::uint32_t light, std::uint32_t shadow, std::uint32_t joint,
               float grain, std::uint32_t seed) {
    return {hex(face), hex(light), hex(shadow), hex(joint), 0.11f, grain, seed};
}

const PictureRecipe pictures[] = {
    // The jade garden.
    {"picture", 1, 256, 256, paintGardenMorning},
    {"picture", 2, 128, 128,
     [](Canvas& c) { paintMarble(c, hex(0xE6E8DC), hex(0x5E9C84), hex(0xCBD8C8), 3u); }},
    {"picture", 3, 64, 64,
     [](Canvas& c) { paintTile(c, tile(0xA86434, 0xD89E60, 0x62341A, 0x3C2414, 0.14f, 5u)); }},
    {"picture", 4, 128, 32,
     [](Canvas& c) { paintFlashBar(c, hex(0xFFFCE8), hex(0xF2C14E), hex(0x9C6A1E)); }},
    {"picture", 5, 64, 64,
     [](Canvas& c) { paintTile(c, tile(0x2F7A60, 0x5FAE8C, 0x184634, 0x10281E, 0.22f, 7u)); }},
    {"picture", 6, 64, 64,
     [](Canvas& c) { paintGlowTile(c, hex(0xFFFBE0), hex(0xFF9E1A), hex(0xB8420C)); }},
    {"picture", 7, 128, 128, [](Canvas& c) { paintRipples(c, hex(0xE2D2B0), hex(0xBFA67E), 13u); }},
    {"picture", 8, 64, 64,
     [](Canvas& c) { paintTile(c, tile(0xB85450, 0xE09080, 0x6E2828, 0x401818, 0.12f, 17u)); }},
    {"picture", 9, 256, 256, paintGardenDusk},
    {"picture", 10, 64, 64,
     [](Canvas& c) { paintTile(c, tile(0x3A6EA8, 0x86B4E0, 0x1C3A64, 0x101C34, 0.12f, 19u)); }},
    {"picture", 11, 128, 32,
     [](Canvas& c) {
         paintCard(c,
                   {hex(0xF4F0E2), hex(0xFFF4D8), {hex(0xF0B848), hex(0x58B890), hex(0xE48A80)}});
     }},
    {"picture", 12, 64, 64,
     [](Canvas& c) { paintTile(c, tile(0xD8DEC4, 0xF4F6E8, 0x9AA88E, 0x6A7662, 0.10f, 23u)); }},

    // The sea by moonlight.
    {"picture1", 1, 256, 256, paintSeaNight},
    {"picture1", 2, 128, 128,
     [](Canvas& c) { paintRipples(c, hex(0xE8DCC0), hex(0xC2B08C), 29u); }},
    {"picture1", 3, 64, 64,
     [](Canvas& c) { paintTile(c, tile(0xBC5A46, 0xF0A088, 0x7A3022, 0x4A1C14, 0.12f, 31u)); }},
    {"picture1", 4, 128, 32,
     [](Canvas& c) { paintFlashBar(c, hex(0xF4FFFF), hex(0x7CD8E0), hex(0x1E6A80)); }},
    {"picture1", 5, 64, 64,
     [](Canvas& c) { paintTile(c, tile(0x1C3A64, 0x3E6A9C, 0x0C1A34, 0x08101E, 0.22f, 37u)); }},
    {"picture1", 6, 64, 64,
     [](Canvas& c) { paintGlowTile(c, hex(0xFFFDE8), hex(0xFFC040), hex(0xC86A10)); }},
    {"picture1", 7, 128, 128,
     [](Canvas& c) { paintWaves(c, hex(0x2E7C8E), hex(0x8CCAD0), hex(0xE8F6F4)); }},
    {"picture1", 8, 64, 64,
     [](Canvas& c) { paintTile(c, tile(0x8070B0, 0xC8BCE8, 0x54487A, 0x2C2448, 0.10f, 41u)); }},
    {"picture1", 9, 256, 256, paintSeaDawn},
    {"picture1", 10, 64, 64,
     [](Canvas& c) { paintTile(c, tile(0x3AA89A, 0x88E0D0, 0x1A5E58, 0x0E302E, 0.14f, 43u)); }},
    {"picture1", 11, 128, 32,
     [](Canvas& c) {
         paintCard(c,
                   {hex(0xE4EEF4), hex(0xE6F6FF), {hex(0xF2E6C8), hex(0xF08A70), hex(0x5CC8B8)}});
     }},
    {"picture1", 12, 64, 64,
     [](Canvas& c) { paintTile(c, tile(0xC4D8DE, 0xEEF6F8, 0x7E98A4, 0x506470, 0.10f, 47u)); }},
};

} // namespace

std::span<const PictureRecipe> gamePictures() { return pictures; }

bool writeGamePictures(const std::string& outDir) {
    for (const PictureRecipe& recipe : pictures) {
        const std::filesystem::path folder = std::filesystem::path(outDir) / recipe.folder;
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        Canvas canvas(recipe.width, recipe.height);
        recipe.paint(canvas);
        const auto path = folder / (std::to_string(recipe.number) + ".bmp");
        if (!writeFile(path.string(),
                       encodeBmp24(canvas.rgbBytes(), recipe.width, recipe.height))) {
            return false;
        }
    }
    return true;
}

} // namespace zelvo::art
