/*
 * Fills a sheet with the background colour, decodes the pictures one after another and copies
 * each, scaled to a square tile, into its grid place before the sheet is written as a PNG. The
 * sheet's rows run from the top, the decoded pictures' from the bottom, and placeTile turns them
 * over.
 */
#include "contact_sheet.h"
#include "tools/offscreen/quiet_host.h"

#include "assets/bmp_decoder.h"
#include "tools/offscreen/png_writer.h"

#include <cstdint>
#include <vector>

namespace zelvo::art {

namespace {

constexpr int tileSize = 96;
constexpr int gap = 6;
constexpr int columns = 12;
constexpr int rows = 2;
constexpr std::uint8_t background[3] = {38, 40, 44};

// Nearest-neighbour scaling, as the game samples its textures; image rows are bottom first.
void placeTile(std::vector<std::uint8_t>& sheet, int sheetWidth, int left, int top,
               const RgbImage& image) {
    for (int y = 0; y < tileSize; ++y) {
        // Tile row 0 takes the picture's last row, its top. For a picture 64 high, tile row 95
        // gives 64 - 1 - 63 = 0, so the index stays within the picture.
        const int sourceRow = image.height - 1 - y * image.height / tileSize;
        for (int x = 0; x < tileSize; ++x) {
            const int sourceColumn = x * image.width / tileSize;
            const std::uint8_t* from =
                image.pixels.get() + (std::size_t(sourceRow) * image.width + sourceColumn) * 3;
            std::uint8_t* to = sheet.data() + (std::size_t(top + y) * sheetWidth + left + x) * 3;
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
        }
    }
}

} // namespace

bool writeContactSheet(const std::string& dir, const std::string& pngPath) {
    // One gap before each tile and one after the last: 12 * 102 + 6 = 1230 wide, and 2 * 102 + 6 =
    // 210 high.
    const int width = columns * (tileSize + gap) + gap;
    const int height = rows * (tileSize + gap) + gap;
    std::vector<std::uint8_t> sheet;
    for (int i = 0; i < width * height; ++i) {
        // The gaps are never painted later, so they keep this colour.
        sheet.insert(sheet.end(), background, background + 3);
    }
    QuietHost host;
    const char* folders[rows] = {"picture", "picture1"};
    for (int row = 0; row < rows; ++row) {
        for (int number = 1; number <= columns; ++number) {
            const std::string path =
                dir + "/" + folders[row] + "/" + std::to_string(number) + ".bmp";
            const RgbImagePtr image = decodeBmp(path.c_str(), host);
            // Leaves before writePng, so one undecodable picture means that no sheet is written at
            // all.
            if (!image) {
                return false;
            }
            // File numbers start at 1 but tile places at 0, hence number - 1.
            placeTile(sheet, width, gap + (number - 1) * (tileSize + gap),
                      gap + row * (tileSize + gap), *image);
        }
    }
    return writePng(pngPath, sheet.data(), width, height, 3, false);
}

} // namespace zelvo::art
