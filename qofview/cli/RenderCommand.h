// `qof render FILE -o OUT.png [--page N] [--zoom PCT | --size PX] [--sheet]`: one page drawn as
// the viewer paints it, on white paper the size of the report's paper, with screen measures and
// no printer. --size scales the page so that its longer side is PX pixels (thumbnails).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace qof::cli {

int runRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace qof::cli
