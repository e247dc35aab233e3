// plimsa-calc over the test translations (tests/cli/catalogues/), for the end-to-end cases that
// show it in another language whatever state the real translations are in.

#include "cli/program.h"
#include "tests/cli/fixture_catalogues.h"

int main(int argc, char** argv) {
    return plimsa::cli::runProgram(argc, argv, plimsa::cli::fixtureCatalogues());
}
