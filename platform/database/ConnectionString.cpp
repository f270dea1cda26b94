#include "platform/database/ConnectionString.h"

#include "platform/database/DatabaseError.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace qof::database {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool equalsBlind(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

[[noreturn]] void badFormat(std::string_view text, std::string_view why) {
    throw DatabaseError(errors::BadConnectionString,
                        "A cadeia de conexão \"" + std::string(text) +
                            "\" não é uma lista de pares chave=valor: " + std::string(why) + ".");
}

// The providers whose files are SQLite files here.
bool isKnownProvider(std::string_view provider) {
    constexpr std::string_view known[] = {"SQLite", "Microsoft.Jet.OLEDB.4.0",
                                          "Microsoft.Jet.OLEDB.3.51"};
    return provider.empty() || std::any_of(std::begin(known), std::end(known),
                                           [&](auto name) { return equalsBlind(provider, name); });
}

} // namespace

std::string ConnectionString::value(std::string_view key) const {
    const std::string_view wanted = trimmed(key);
    for (auto it = properties.rbegin(); it != properties.rend(); ++it) {
        if (equalsBlind(trimmed(it->first), wanted)) {
            return it->second;
        }
    }
    return {};
}

ConnectionString parseConnectionString(std::string_view text) {
    ConnectionString result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find(';', pos), text.size());
        // Only this pair's own text is searched: a search to the text's end for every pair
        // made a string of many pairs quadratic.
        const std::size_t found = text.substr(pos, end - pos).find('=');
        const std::size_t equals = found == std::string_view::npos ? found : pos + found;
        if (equals == std::string_view::npos) {
            if (!trimmed(text.substr(pos, end - pos)).empty()) {
                badFormat(text, "\"" + std::string(trimmed(text.substr(pos, end - pos))) +
                                    "\" não tem '='");
            }
            pos = end + 1;
            continue;
        }
        const std::string key(trimmed(text.substr(pos, equals - pos)));
        if (key.empty()) {
            badFormat(text, "um valor não tem chave");
        }
        std::size_t valueStart = equals + 1;
        while (valueStart < text.size() &&
               std::isspace(static_cast<unsigned char>(text[valueStart])) != 0) {
            ++valueStart;
        }
        std::string value;
        if (valueStart < text.size() && (text[valueStart] == '"' || text[valueStart] == '\'')) {
            const char quote = text[valueStart];
            std::size_t i = valueStart + 1;
            bool closed = false;
            while (i < text.size()) {
                if (text[i] == quote) {
                    if (i + 1 < text.size() && text[i + 1] == quote) {
                        value += quote;
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                value += text[i++];
            }
            if (!closed) {
                badFormat(text, "o valor de \"" + key + "\" não fecha as aspas");
            }
            const std::size_t after = std::min(text.find(';', i), text.size());
            if (!trimmed(text.substr(i, after - i)).empty()) {
                badFormat(text, "há texto após o valor entre aspas de \"" + key + "\"");
            }
            pos = after + 1;
        } else {
            value = std::string(trimmed(text.substr(valueStart, end - valueStart)));
            pos = end + 1;
        }
        result.properties.emplace_back(key, std::move(value));
    }

    result.provider = result.value("Provider");
    if (!isKnownProvider(result.provider)) {
        throw DatabaseError(errors::ProviderNotFound,
                            "O provedor \"" + result.provider +
                                "\" não foi encontrado; este sistema lê bancos de dados SQLite.");
    }
    const std::string source = result.value("Data Source");
    if (source.empty()) {
        throw DatabaseError(
            errors::FileNotFound,
            "A cadeia de conexão não indica o arquivo do banco de dados (Data Source).");
    }
    result.dataSource = localPath(source);
    // ADO mode words joined by '|'; only "Write" and "ReadWrite" ask for writing ("Share Deny
    // Write" keeps others from writing), and "Create" (ours) also makes a missing file.
    const std::string mode = result.value("Mode");
    for (std::size_t start = 0; start <= mode.size();) {
        const std::size_t bar = std::min(mode.find('|', start), mode.size());
        const std::string_view word = trimmed(std::string_view(mode).substr(start, bar - start));
        if (equalsBlind(word, "Create")) {
            result.mode = ConnectionMode::Create;
        } else if ((equalsBlind(word, "Write") || equalsBlind(word, "ReadWrite")) &&
                   result.mode == ConnectionMode::Read) {
            result.mode = ConnectionMode::ReadWrite;
        }
        start = bar + 1;
    }
    return result;
}

std::string localPath(std::string_view dataSource) {
    std::string path(dataSource);
    std::replace(path.begin(), path.end(), '\\', '/');
    std::string normal = std::filesystem::path(path).lexically_normal().string();
    // "dir/" normalises to "dir/"; a database is a file, so no trailing separator is kept.
    if (normal.size() > 1 && normal.back() == '/') {
        normal.pop_back();
    }
    return normal;
}

} // namespace qof::database
