// `qof info FILE [--json]`: the header, the name table and the records of each page.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace qof::cli {

int runInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace qof::cli
