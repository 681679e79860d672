/*
 * Builds the tables of good and broken BMP files from one tiny reference picture. A case starts as
 * BmpParts from stored or runLength, may pass through withHeader, withMasks or broken while it is
 * still a description, and becomes bytes in buildBmp; truncated and withField then damage the
 * finished bytes. Edits to the parts can move what follows in the file, whereas edits to the bytes
 * leave the layout alone. Most accepted cases share the reference rows as their expected result,
 * so a change to the reference also needs new palettes and run-length streams.
 */
#include "decoder_cases.h"

#include <climits>

namespace zelvo::testkit {

namespace {

constexpr Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};
constexpr Rgb white{255, 255, 255}, black{0, 0, 0}, yellow{255, 255, 0};

// Three by two: red, green, blue along the bottom; white, black, yellow along the top. Every
// channel is 0 or 255, so 5- and 6-bit fields store it exactly.
const Bytes reference = {255, 0,   0,   0, 255, 0, 0,   0,   255, // bottom row
                         255, 255, 255, 0, 0,   0, 255, 255, 0};
const std::vector<Rgb> referencePalette = {red, green, blue, white, black, yellow};

// The header takes its bit count from bits while the rows are packed by coding, so the two must
// agree. Only the sign of the height tells a reader that the rows are top-down.
BmpParts stored(RowCoding coding, std::uint16_t bits, bool topDown = false) {
    BmpParts parts;
    parts.bitsPerPixel = bits;
    if (bits <= 8) {
        parts.palette = referencePalette;
        parts.coloursUsed = static_cast<std::uint32_t>(referencePalette.size());
    }
    parts.height = topDown ? -2 : 2;
    parts.pixels = storeRows(reference, 3, 2, coding, referencePalette, topDown);
    return parts;
}

BmpParts withHeader(BmpParts parts, std::uint32_t headerSize) {
    parts.headerSize = headerSize;
    // This header has no colour count, so its palette must be full size: 256 entries for 8 bits,
    // 16 for 4. The six reference colours keep their indices and the added entries are black.
    // Without the resize, a reader would take pixel bytes for colours.
    if (headerSize == 12) {
        parts.coloursUsed = 0;
        parts.palette.resize(parts.bitsPerPixel <= 8 ? std::size_t{1} << parts.bitsPerPixel : 0);
    }
    return parts;
}

BmpParts withMasks(BmpParts parts, std::vector<std::uint32_t> masks) {
    parts.compression = 3;
    parts.masks = std::move(masks);
    return parts;
}

BmpParts runLength(std::uint16_t bits, Bytes stream) {
    BmpParts parts;
    parts.bitsPerPixel = bits;
    // Compression 1 is run-length coding with 8-bit indices, 2 the same with 4-bit ones. The
    // stream is stored as given, with no row padding, for the default 3 by 2 picture.
    parts.compression = bits == 8 ? 1 : 2;
    parts.palette = referencePalette;
    parts.coloursUsed = static_cast<std::uint32_t>(referencePalette.size());
    parts.pixels = std::move(stream);
    return parts;
}

// Runs of one index each; a literal of three with its fill byte; end of line; end of bitmap.
const Bytes rle8Reference = {0, 3, 0, 1, 2, 0, 0, 0, 1, 3, 1, 4, 1, 5, 0, 1};
// The same picture with two indices to a byte. The literal 0, 1, 2 fills 0x01 and the high half of
// 0x20; that is already an even number of bytes, so no fill byte follows.
const Bytes rle4Reference = {0, 3, 0x01, 0x20, 0, 0, 1, 0x30, 1, 0x40, 1, 0x50, 0, 1};

BmpParts broken(BmpParts parts, void (*edit)(BmpParts&)) {
    edit(parts);
    return parts;
}

// dropped must not exceed the file's size, or the unsigned subtraction wraps round.
Bytes truncated(Bytes file, std::size_t dropped) {
    file.resize(file.size() - dropped);
    return file;
}

// Overwrites four bytes, lowest first, in a finished file. Changing the header size at offset 14
// this way moves nothing else, while setting BmpParts::headerSize would shift the palette and
// pixels too.
Bytes withField(Bytes file, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    return file;
}

} // namespace

std::vector<AcceptedCase> acceptedCases() {
    const auto same = [](std::string name, const BmpParts& parts) {
        return AcceptedCase{std::move(name), buildBmp(parts), 3, 2, reference};
    };
    // One bit holds only two colours, so this case has its own picture. White is index 1, which
    // makes the bottom row bits 101 (0xA0) and the top row 010 (0x40). A colour count of 0 stands
    // for the full two entries.
    BmpParts oneBit;
    oneBit.bitsPerPixel = 1;
    oneBit.palette = {black, white};
    const Bytes checker = {255, 255, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0};
    oneBit.pixels = storeRows(checker, 3, 2, RowCoding::indexed1, oneBit.palette, false);
    // The rows are packed against all six colours first and the palette is cut afterwards, so the
    // stored indices still run from 0 to 5.
    BmpParts shortPalette = stored(RowCoding::indexed8, 8);
    shortPalette.coloursUsed = 2; // indices 2..5 reach past the palette and read as black
    shortPalette.palette.resize(2);
    const Bytes shortPaletteRgb = {255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // A jump over the middle of the bottom row and the start of the top one leaves them black.
    const Bytes deltaStream = {1, 0, 0, 2, 1, 1, 1, 5, 0, 1};
    // The stream writes red at x = 0, which leaves the position at x = 1 of the bottom row. The
    // delta moves one right and one up, to x = 2 of the top row, where yellow is written.
    const Bytes deltaRgb = {255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 0};
    // A stored row is 9 bytes of colour and 3 of fill, so dropping 3 of the 24 bytes loses no
    // pixel. The malformed "truncated rows" case drops 4 and so cuts into the last pixel.
    BmpParts lastRowUnpadded = stored(RowCoding::bgr24, 24);
    lastRowUnpadded.pixels.resize(lastRowUnpadded.pixels.size() - 3);
    return {
        same("bgr24 bottom-up", stored(RowCoding::bgr24, 24)),
        same("bgr24 top-down", stored(RowCoding::bgr24, 24, true)),
        same("bgr24 core header", withHeader(stored(RowCoding::bgr24, 24), 12)),
        same("bgr24 v4 header", withHeader(stored(RowCoding::bgr24, 24), 108)),
        same("bgr24 v5 header top-down", withHeader(stored(RowCoding::bgr24, 24, true), 124)),
        same("bgr24 last row without fill", lastRowUnpadded),
        same("bgrx32", stored(RowCoding::bgrx32, 32)),
        same("rgb555 default masks", stored(RowCoding::rgb555, 16)),
        same("rgb565 masks after header",
             withMasks(stored(RowCoding::rgb565, 16), {0xF800, 0x07E0, 0x001F})),
        same("bgrx32 masks in v5 header",
             withHeader(withMasks(stored(RowCoding::bgrx32, 32), {0xFF0000, 0xFF00, 0xFF}), 124)),
        same("indexed8", stored(RowCoding::indexed8, 8)),
        same("indexed8 core header", withHeader(stored(RowCoding::indexed8, 8), 12)),
        same("indexed4", stored(RowCoding::indexed4, 4)),
        same("indexed4 top-down v4 header", withHeader(stored(RowCoding::indexed4, 4, true), 108)),
        same("rle8", runLength(8, rle8Reference)),
        same("rle4", runLength(4, rle4Reference)),
        same("rle8 without end mark", runLength(8, truncated(rle8Reference, 2))),
        {"indexed1", buildBmp(oneBit), 3, 2, checker},
        {"indices past a short palette", buildBmp(shortPalette), 3, 2, shortPaletteRgb},
        {"rle8 delta", buildBmp(runLength(8, deltaStream)), 3, 2, deltaRgb},
    };
}

std::vector<MalformedCase> malformedCases() {
    // This file is 78 bytes: 14 of file header, 40 of info header and two rows of 12. Cut to 16
    // bytes it ends inside the header size field at offset 14; cut to 30 it keeps that field but
    // not the whole header.
    const Bytes good = buildBmp(stored(RowCoding::bgr24, 24));
    const auto conversion = [](std::string name, Bytes file) {
        return MalformedCase{std::move(name), std::move(file), BmpError::conversionError};
    };
    // The edit runs after the rows are stored, so the header changes while the 24 pixel bytes stay
    // those of the 3 by 2 picture.
    const auto header = [](void (*edit)(BmpParts&)) {
        return buildBmp(broken(stored(RowCoding::bgr24, 24), edit));
    };
    // The header claims 256 colours and pixels at offset 1078, but only six entries are written
    // and the file ends after 86 bytes.
    BmpParts longPalette = stored(RowCoding::indexed8, 8);
    longPalette.coloursUsed = 256;
    longPalette.pixelOffset = 14 + 40 + 256 * 4;
    Bytes badMagic = good;
    badMagic[1] = 'N';
    return {
        {"zero bytes", {}, BmpError::openFailed},
        {"bad magic", badMagic, BmpError::unknownFormat},
        {"shorter than the header size field", truncated(good, good.size() - 16),
         BmpError::unknownFormat},
        {"header size 64", withField(good, 14, 64), BmpError::unknownFormat},
        {"header size 0", withField(good, 14, 0), BmpError::unknownFormat},
        conversion("header past the end", truncated(good, good.size() - 30)),
        conversion("zero width", header([](BmpParts& p) { p.width = 0; })),
        conversion("negative width", header([](BmpParts& p) { p.width = -3; })),
        conversion("zero height", header([](BmpParts& p) { p.height = 0; })),
        conversion("most negative height", header([](BmpParts& p) { p.height = INT_MIN; })),
        conversion("huge width", header([](BmpParts& p) { p.width = INT_MAX; })),
        conversion("size product overflows 32 bits",
                   header([](BmpParts& p) { p.width = p.height = 65536; })),
        conversion("pixel count past the limit",
                   header([](BmpParts& p) { p.width = p.height = 8192; })),
        conversion("bit count 0", header([](BmpParts& p) { p.bitsPerPixel = 0; })),
        conversion("bit count 3", header([](BmpParts& p) { p.bitsPerPixel = 3; })),
        conversion("bit count 64", header([](BmpParts& p) { p.bitsPerPixel = 64; })),
        conversion("jpeg compression", header([](BmpParts& p) { p.compression = 4; })),
        conversion("rle8 with 24 bits", header([](BmpParts& p) { p.compression = 1; })),
        conversion("bit fields with 24 bits", header([](BmpParts& p) { p.compression = 3; })),
        conversion("palette past its end", truncated(buildBmp(longPalette), 0)),
        conversion("offset past the end", withField(good, 10, 4096)),
        conversion("offset inside the header", withField(good, 10, 20)),
        conversion("truncated rows", truncated(good, 4)),
        conversion("split mask",
                   buildBmp(withMasks(stored(RowCoding::rgb565, 16), {0xF801, 0x07E0, 0x001E}))),
        conversion("16-bit mask above 16 bits",
                   buildBmp(withMasks(stored(RowCoding::rgb565, 16), {0xF8000, 0x07E0, 0x1F}))),
        conversion("rle run past the row", buildBmp(runLength(8, {4, 0, 0, 1}))),
        conversion("rle literal past the row", buildBmp(runLength(8, {0, 4, 0, 1, 2, 3, 0, 1}))),
        conversion("rle literal past the data", buildBmp(runLength(8, {0, 3, 0, 1}))),
        conversion("rle delta past the picture", buildBmp(runLength(8, {0, 2, 0, 3, 0, 1}))),
        conversion("rle write after the last row", buildBmp(runLength(4, {0, 0, 0, 0, 1, 0x11}))),
        conversion("rle stream ends early", buildBmp(runLength(8, {3, 0, 0, 0}))),
        conversion("rle top-down", buildBmp(broken(runLength(8, rle8Reference),
                                                   [](BmpParts& p) { p.height = -2; }))),
    };
}

// GoogleTest finds these overloads by argument type and prints a case's name instead of dumping
// its bytes.
void PrintTo(const AcceptedCase& c, std::ostream* out) { *out << c.name; }
void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.name; }

} // namespace zelvo::testkit
