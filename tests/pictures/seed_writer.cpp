// Writes every decoder case as a file into the folder given, as the fuzzer's seed corpus.
#include "decoder_cases.h"

#include <cstdio>
#include <string>

// Passes the accepted cases and then the malformed ones through one lambda, numbering them in a
// single run; the first file that fails to open or close ends the program with status 1, and files
// already written stay.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    int written = 0;
    const auto write = [&](const std::string& name, const zelvo::testkit::Bytes& bytes) {
        // The number keeps names apart even when two cases share one: a first case "a/b" becomes
        // 0-a_b.bmp.
        std::string file = std::string(argv[1]) + "/" + std::to_string(written++) + "-";
        for (const char ch : name) {
            // A slash left in would be taken as a folder separator.
            file += (ch == ' ' || ch == '/') ? '_' : ch;
        }
        std::FILE* out = std::fopen((file + ".bmp").c_str(), "wb");
        if (out == nullptr) {
            return false;
        }
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        return std::fclose(out) == 0;
    };
    for (const auto& c : zelvo::testkit::acceptedCases()) {
        if (!write(c.name, c.file)) {
            return 1;
        }
    }
    for (const auto& c : zelvo::testkit::malformedCases()) {
        if (!write(c.name, c.file)) {
            return 1;
        }
    }
    std::printf("%d seed files in %s\n", written, argv[1]);
    return 0;
}
