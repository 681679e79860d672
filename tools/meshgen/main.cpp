// Writes the mesh sources and the set source for assets/meshdata, and prints each mesh's
// size. The build runs it; see --help.
#include "tools/command_line/command_line.h"
#include "tools/meshgen/mesh_catalogue.h"
#include "tools/meshgen/mesh_writer.h"

#include <array>
#include <cstdio>
#include <exception>
#include <map>
#include <string>
#include <string_view>

namespace {

constexpr zelvo::cli::Usage usage{
    "zelvo3d-meshgen",
    R"(Usage: zelvo3d-meshgen --fonts DIR --detail N --set NAME --namespace NS --out DIR

Cuts the lettering of the title and the text panels (in Russian and in English) from the
DejaVu fonts, turns the target post and builds the ornament, and writes each mesh as a C++
source into the folder --out. The build runs it for the game's meshes and for the
four-times-finer set the tests measure.

  --fonts DIR       the folder of DejaVuSans.ttf and its bold, oblique and condensed faces
  --detail N        how finely curves are flattened, 1..16 (1: what the game ships)
  --set NAME        the name of the mesh set variable
  --namespace NS    the namespace of the generated sources
  --out DIR         where the sources are written
  -h, --help        this text

Exit status: 0 done, 1 a font could not be read or a source written, 2 bad options.
)"};

// Each name here is both accepted and required by readOptions, so a new entry also becomes
// mandatory.
constexpr std::array<std::string_view, 5> optionNames{"--fonts", "--detail", "--set", "--namespace",
                                                      "--out"};
// The help text above spells out the same limit; the two must change together.
constexpr long largestDetail = 16;

using Options = std::map<std::string, std::string, std::less<>>;

// An empty string, or what is wrong with the command line.
std::string readOptions(int argc, char** argv, Options& options) {
    // Arguments are taken in pairs after the program name. The name is checked before its value,
    // so a stray last word is reported as unknown rather than as lacking a value.
    for (int i = 1; i < argc; i += 2) {
        const std::string_view name = argv[i];
        bool known = false;
        for (std::string_view option : optionNames) {
            known = known || name == option;
        }
        if (!known) {
            return "unknown option " + std::string(name);
        }
        if (i + 1 == argc) {
            return std::string(name) + " needs a value";
        }
        // A repeated option keeps its last value. The value is taken as it stands, even if it
        // begins with dashes.
        options[std::string(name)] = argv[i + 1];
    }
    // An option given with an empty value counts as present. The first one missing, in the order
    // of optionNames, is reported.
    for (std::string_view needed : optionNames) {
        if (options.count(needed) == 0) {
            return std::string(needed) + " is required";
        }
    }
    return {};
}

// Looks options up with [], which would add an empty entry for a missing name, so readOptions must
// have succeeded first.
int generate(Options& options, int detail) {
    using namespace zelvo::meshgen;
    const FontLibrary fonts(options["--fonts"]);
    std::vector<GeneratedMesh> meshes;
    // All meshes are built before the loop's first pass, so a glyph that fails to load ends the
    // run before any source is written.
    for (const CatalogueEntry& entry : generateMeshes(fonts, detail)) {
        writeMeshSource(entry.mesh, options["--out"], entry.fileStem, options["--namespace"]);
        std::printf("%-16s %6zu triangles %6zu vertices %6zu normals\n", entry.mesh.name.c_str(),
                    entry.mesh.faces.size(), entry.mesh.vertices.size(), entry.mesh.normals.size());
        // The set source needs the meshes in MeshRole order, so they are gathered in the order
        // generateMeshes returns them.
        meshes.push_back(entry.mesh);
    }
    writeMeshSetSource(meshes, options["--out"], options["--set"], options["--namespace"]);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    using namespace zelvo;
    // Asked first, because readOptions would refuse -h as an unknown option.
    if (cli::asksForHelp(argc, argv)) {
        return cli::printHelp(usage);
    }
    Options options;
    if (const std::string fault = readOptions(argc, argv, options); !fault.empty()) {
        return cli::refuse(usage, fault);
    }
    long detail = 0;
    if (!cli::parseWhole(options["--detail"], 1, largestDetail, detail)) {
        return cli::refuse(usage, "--detail takes a whole number 1.." +
                                      std::to_string(largestDetail) + ", not \"" +
                                      options["--detail"] + "\"");
    }
    // Font and generation errors arrive as exceptions and end in status 1; faults in the options
    // have already been answered by refuse.
    try {
        return generate(options, static_cast<int>(detail));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelvo3d-meshgen: %s\n", e.what());
        return 1;
    }
}
