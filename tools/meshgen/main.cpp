// zelvo3d-meshgen --fonts DIR --detail N --set NAME --namespace NS --out DIR
// Writes the six mesh sources and the set source, and prints each mesh's size.
#include "tools/meshgen/mesh_catalogue.h"
#include "tools/meshgen/mesh_writer.h"

#include <cstdio>
#include <exception>
#include <map>
#include <string>

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < argc; i += 2) {
        options[argv[i]] = argv[i + 1];
    }
    for (const char* needed : {"--fonts", "--detail", "--set", "--namespace", "--out"}) {
        if (options.count(needed) == 0) {
            std::fprintf(stderr,
                         "usage: zelvo3d-meshgen --fonts DIR --detail N --set NAME --namespace NS "
                         "--out DIR\n");
            return 2;
        }
    }
    try {
        using namespace zelvo::meshgen;
        const FontLibrary fonts(options["--fonts"]);
        const std::vector<CatalogueEntry> entries =
            generateMeshes(fonts, std::stoi(options["--detail"]));
        std::vector<GeneratedMesh> meshes;
        for (const CatalogueEntry& entry : entries) {
            writeMeshSource(entry.mesh, options["--out"], entry.fileStem, options["--namespace"]);
            std::printf("%-16s %6zu triangles %6zu vertices %6zu normals\n",
                        entry.mesh.name.c_str(), entry.mesh.faces.size(),
                        entry.mesh.vertices.size(), entry.mesh.normals.size());
            meshes.push_back(entry.mesh);
        }
        writeMeshSetSource(meshes, options["--out"], options["--set"], options["--namespace"]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelvo3d-meshgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
