#include "qofview/cli/Command.h"

#include <iostream>

int main(int argc, char** argv) {
    return qof::cli::qofMain({argv + 1, argv + argc}, std::cout, std::cerr);
}
