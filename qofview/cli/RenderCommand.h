// `qof render FILE -o OUT.png [--page N] [--zoom PCT | --size PX] [--sheet]`: one page drawn as
// the viewer paints it, on white paper the size of the report's paper, with screen measures and
// no printer. --size scales the page so that its longer side is PX pixels (thumbnails).
#pragma once

#include "qofview/cli/CommandLine.h"

#include <ostream>

namespace qof::cli {

// Largest page picture side in pixels (a sheet of almost 2 m at 800 %).
constexpr int kMaxRenderSide = 60000;

extern "C" int runRender(const Arguments& args, std::ostream& out, std::ostream& err);

} // namespace qof::cli
