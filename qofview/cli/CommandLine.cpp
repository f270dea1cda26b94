#include "qofview/cli/CommandLine.h"

#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>

namespace qof::cli {
namespace {

// Arguments are bytes (file names need not be UTF-8): Latin-1 carries every byte through Qt
// and back unchanged, and option names are ASCII.
QString toQt(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string fromQt(const QString& text) {
    return text.toLatin1().toStdString();
}

std::string joinedChoices(const std::vector<std::string>& choices, const char* separator) {
    std::string joined;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        joined += (i == 0 ? "" : i + 1 == choices.size() ? separator : ", ") + choices[i];
    }
    return joined;
}

// The usage error of a value that does not fit the option's kind; nothing when it fits.
std::optional<std::string> checkValue(const Option& option, const std::string& value) {
    const std::string name = option.spelling();
    switch (option.kind) {
    case OptionKind::Flag:
    case OptionKind::Text:
        return std::nullopt;
    case OptionKind::Number: {
        const auto n = parseWholeNumber(value);
        if (n && *n >= option.minimum && *n <= option.maximum) {
            return std::nullopt;
        }
        return name + " takes a number from " + std::to_string(option.minimum) + " to " +
               std::to_string(option.maximum);
    }
    case OptionKind::PageNumber:
        if (parsePageNumber(value)) {
            return std::nullopt;
        }
        return name + " takes a page number";
    case OptionKind::PageRange:
        if (parsePageRange(value)) {
            return std::nullopt;
        }
        return name + " takes A-B with A <= B";
    case OptionKind::Choice:
        if (std::find(option.choices.begin(), option.choices.end(), value) !=
            option.choices.end()) {
            return std::nullopt;
        }
        return name + " takes " + joinedChoices(option.choices, " or ");
    }
    return std::nullopt;
}

// Qt's own texts ("Missing value after '--page'.") in the tool's form: small letter first,
// no full stop.
std::string toolForm(std::string message) {
    if (!message.empty() && message.back() == '.') {
        message.pop_back();
    }
    if (!message.empty() && message.front() >= 'A' && message.front() <= 'Z') {
        message.front() = static_cast<char>(message.front() - 'A' + 'a');
    }
    return message;
}

std::string operandList(const std::vector<Operand>& operands) {
    std::string list;
    for (std::size_t i = 0; i < operands.size(); ++i) {
        list += (i == 0 ? "" : " and ") + operands[i].description;
    }
    return list;
}

Option makeOption(std::string name, std::string valueName, std::string help, OptionKind kind) {
    Option option;
    option.name = std::move(name);
    option.valueName = std::move(valueName);
    option.help = std::move(help);
    option.kind = kind;
    return option;
}

} // namespace

std::string Option::spelling() const {
    return (name.size() == 1 ? "-" : "--") + name;
}

Option flag(std::string name, std::string help) {
    return makeOption(std::move(name), "", std::move(help), OptionKind::Flag);
}

Option text(std::string name, std::string valueName, std::string help) {
    return makeOption(std::move(name), std::move(valueName), std::move(help), OptionKind::Text);
}

Option number(std::string name, std::string valueName, std::string help, std::int64_t minimum,
              std::int64_t maximum) {
    Option option =
        makeOption(std::move(name), std::move(valueName), std::move(help), OptionKind::Number);
    option.minimum = minimum;
    option.maximum = maximum;
    return option;
}

Option pageNumber(std::string name, std::string help) {
    return makeOption(std::move(name), "N", std::move(help), OptionKind::PageNumber);
}

Option pageRange(std::string name, std::string help) {
    return makeOption(std::move(name), "A-B", std::move(help), OptionKind::PageRange);
}

Option choice(std::string name, std::vector<std::string> choices, std::string help) {
    Option option = makeOption(std::move(name), joinedChoices(choices, "|"), std::move(help),
                               OptionKind::Choice);
    option.choices = std::move(choices);
    return option;
}

Option required(Option option) {
    option.required = true;
    return option;
}

std::optional<std::string> Arguments::text(const std::string& name) const {
    const auto found = m_values.find(name);
    if (found == m_values.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<std::int64_t> Arguments::number(const std::string& name) const {
    const auto value = text(name);
    return value ? parseWholeNumber(*value) : std::nullopt;
}

std::optional<std::int32_t> Arguments::pageNumber(const std::string& name) const {
    const auto value = text(name);
    return value ? parsePageNumber(*value) : std::nullopt;
}

std::optional<PageRange> Arguments::pageRange(const std::string& name) const {
    const auto value = text(name);
    return value ? parsePageRange(*value) : std::nullopt;
}

std::optional<Arguments> parseArguments(const std::vector<Operand>& operands,
                                        const std::vector<Option>& options,
                                        const std::vector<std::string>& args,
                                        std::string& problem) {
    QCommandLineParser parser;
    // "-page" is the option "page", not the letters p, a, g, e; "--" ends the options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const Option& option : options) {
        parser.addOption(QCommandLineOption(toQt(option.name), QString(), toQt(option.valueName)));
    }
    QStringList list{QStringLiteral("qof")};
    for (const std::string& arg : args) {
        list << toQt(arg);
    }
    if (!parser.parse(list)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const std::string name = fromQt(unknown.front());
            problem = "unknown option '" + std::string(name.size() == 1 ? "-" : "--") + name + "'";
        } else {
            problem = toolForm(fromQt(parser.errorText()));
        }
        return std::nullopt;
    }

    Arguments arguments;
    for (const Option& option : options) {
        const QString name = toQt(option.name);
        if (!parser.isSet(name)) {
            continue;
        }
        // An option given twice keeps its last value, as the shells' tools do.
        const std::string value =
            option.kind == OptionKind::Flag ? std::string() : fromQt(parser.value(name));
        if (auto invalid = checkValue(option, value)) {
            problem = std::move(*invalid);
            return std::nullopt;
        }
        arguments.m_values[option.name] = value;
    }
    for (const QString& operand : parser.positionalArguments()) {
        arguments.m_operands.push_back(fromQt(operand));
    }

    std::string missing;
    for (const Option& option : options) {
        if (option.required && !arguments.isSet(option.name)) {
            missing += " and " + option.spelling() + ' ' + option.valueName;
        }
    }
    if (arguments.m_operands.size() < operands.size() || !missing.empty()) {
        problem = "expects " + operandList(operands) + missing;
        return std::nullopt;
    }
    const bool repeated = !operands.empty() && operands.back().repeated;
    if (!repeated && arguments.m_operands.size() > operands.size()) {
        problem = "expects only " + operandList(operands) + ", not '" +
                  arguments.m_operands[operands.size()] + "'";
        return std::nullopt;
    }
    return arguments;
}

std::string usageLine(const std::vector<Operand>& operands, const std::vector<Option>& options) {
    std::string line;
    for (const Operand& operand : operands) {
        line += (line.empty() ? "" : " ") + operand.name + (operand.repeated ? "..." : "");
    }
    for (const Option& option : options) {
        std::string item = option.spelling();
        if (!option.valueName.empty()) {
            item += ' ' + option.valueName;
        }
        line += ' ' + (option.required ? item : '[' + item + ']');
    }
    return line;
}

std::string optionLines(const std::vector<Option>& options) {
    std::size_t width = 0;
    std::vector<std::string> heads;
    for (const Option& option : options) {
        std::string head = option.spelling();
        if (!option.valueName.empty()) {
            head += ' ' + option.valueName;
        }
        width = std::max(width, head.size());
        heads.push_back(std::move(head));
    }
    std::string lines;
    for (std::size_t i = 0; i < options.size(); ++i) {
        lines += "  " + heads[i] + std::string(width - heads[i].size() + 2, ' ') + options[i].help +
                 '\n';
    }
    return lines;
}

} // namespace qof::cli
