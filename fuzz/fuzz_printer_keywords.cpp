// The spooler's keywords and a driver's choice texts, as the CUPS backend maps them: media and
// source keywords to codes and readable names, PPD choices matched to keywords, Latin-1 text.
// Input: lines; the first half are keywords, the second half "choice\ttext" pairs.
#include "platform/printing/DriverNames.h"
#include "platform/printing/PaperCodes.h"
#include "platform/printing/PaperSources.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qof::printing;
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    std::istringstream stream(input);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    const std::size_t half = lines.size() / 2;
    const std::vector<std::string> keywords(lines.begin(), lines.begin() + half);
    std::vector<DriverChoice> choices;
    for (std::size_t i = half; i < lines.size(); ++i) {
        const std::size_t tab = lines[i].find('\t');
        DriverChoice choice;
        choice.choice = lines[i].substr(0, tab);
        choice.text =
            tab == std::string::npos ? std::string() : latin1ToUtf8(lines[i].substr(tab + 1));
        choice.widthPoints = static_cast<double>(lines[i].size());
        choice.lengthPoints = static_cast<double>(i);
        choices.push_back(std::move(choice));
    }
    for (const std::string& keyword : keywords) {
        const std::int16_t code = paperCodeForMedia(keyword);
        (void)mediaForPaperCode(code);
        (void)mediaSize(keyword);
        (void)mediaDisplayName(keyword);
        (void)sourceKeyword(sourceCode(keyword, keywords), keywords);
        (void)sourceDisplayName(keyword);
    }
    (void)matchMediaNames(keywords, choices);
    (void)matchSourceNames(keywords, choices);
    return 0;
}
