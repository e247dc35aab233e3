// plimsa-calc: the loan calculator's Calculate command without a window.

#include "cli/catalogue.h"
#include "cli/program.h"

int main(int argc, char** argv) {
    return plimsa::cli::runProgram(argc, argv, plimsa::cli::compiledCatalogues());
}
