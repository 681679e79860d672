// The decoder's case table: small files of every kind the game accepts, with the RGB rows they
// must decode to, and files broken in every way we guard against, with the failure each gives.
// The fuzzer starts from the same files.
#pragma once

#include "assets/bmp_decoder.h"
#include "bmp_builder.h"

#include <ostream>
#include <string>
#include <vector>

namespace zelvo::testkit {

struct AcceptedCase {
    std::string name;
    Bytes file;
    int width;
    int height;
    Bytes rgbBottomFirst;
};

struct MalformedCase {
    std::string name;
    Bytes file;
    BmpError error;
};

std::vector<AcceptedCase> acceptedCases();
void PrintTo(const AcceptedCase& c, std::ostream* out);
void PrintTo(const MalformedCase& c, std::ostream* out);
std::vector<MalformedCase> malformedCases();

} // namespace zelvo::testkit
