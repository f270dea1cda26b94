#include "platform/gdi/OwnMessages.h"
#include "qofview/cli/Command.h"

#include <iostream>

int main(int argc, char** argv) {
    qof::gdi::keepOnlyOwnMessages();
    return qof::cli::qofMain({argv + 1, argv + argc}, std::cout, std::cerr);
}
