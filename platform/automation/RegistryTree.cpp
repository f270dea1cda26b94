#include "platform/automation/RegistryTree.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace qof::automation {
namespace {

constexpr std::string_view kFormat = "qof-automation-registry";
constexpr int kVersion = 1;

unsigned char folded(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

} // namespace

bool CaseBlindLess::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return folded(x) < folded(y); });
}

std::optional<RegistryTree> RegistryTree::parse(std::string_view text) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        return std::nullopt;
    }
    const auto format = doc.find("format");
    const auto version = doc.find("version");
    const auto keys = doc.find("keys");
    if (format == doc.end() || !format->is_string() || *format != kFormat || version == doc.end() ||
        !version->is_number_integer() || *version != kVersion || keys == doc.end() ||
        !keys->is_object()) {
        return std::nullopt;
    }
    RegistryTree tree;
    for (const auto& [key, values] : keys->items()) {
        if (key.empty() || !values.is_object()) {
            return std::nullopt;
        }
        Values& target = tree.m_keys[key];
        for (const auto& [name, value] : values.items()) {
            if (!value.is_string()) {
                return std::nullopt;
            }
            target[name] = value.get<std::string>();
        }
    }
    return tree;
}

std::string RegistryTree::serialize() const {
    nlohmann::json keys = nlohmann::json::object();
    for (const auto& [key, values] : m_keys) {
        nlohmann::json entry = nlohmann::json::object();
        for (const auto& [name, value] : values) {
            entry[name] = value;
        }
        keys[key] = std::move(entry);
    }
    const nlohmann::json doc = {{"format", kFormat}, {"version", kVersion}, {"keys", keys}};
    // Text that is not UTF-8 (a file path in another encoding) is written with U+FFFD in place.
    return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

void RegistryTree::setValue(std::string_view key, std::string_view name, std::string_view value) {
    auto it = m_keys.find(key);
    if (it == m_keys.end()) {
        it = m_keys.emplace(std::string(key), Values{}).first;
    }
    it->second.insert_or_assign(std::string(name), std::string(value));
}

std::optional<std::string> RegistryTree::value(std::string_view key, std::string_view name) const {
    const auto it = m_keys.find(key);
    if (it == m_keys.end()) {
        return std::nullopt;
    }
    const auto v = it->second.find(name);
    if (v == it->second.end()) {
        return std::nullopt;
    }
    return v->second;
}

bool RegistryTree::hasKey(std::string_view key) const {
    return m_keys.find(key) != m_keys.end();
}

void RegistryTree::removeKey(std::string_view key) {
    const auto it = m_keys.find(key);
    if (it != m_keys.end()) {
        m_keys.erase(it);
    }
}

} // namespace qof::automation
