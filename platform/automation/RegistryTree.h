// The component registry's content: keys named by backslash paths ("CLSID\{...}\InprocServer32"),
// each with string values; the name "" is the key's default value. Key and value names compare
// case-blind, as registry names do. Stored as JSON text.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qof::automation {

struct CaseBlindLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

class RegistryTree {
public:
    using Values = std::map<std::string, std::string, CaseBlindLess>;

    // Null when the text is not a registry written by serialize(); never throws.
    static std::optional<RegistryTree> parse(std::string_view text);
    std::string serialize() const;

    void setValue(std::string_view key, std::string_view name, std::string_view value);
    std::optional<std::string> value(std::string_view key, std::string_view name = {}) const;
    bool hasKey(std::string_view key) const;
    // Removes the key with its values; subkeys are keys of their own and stay.
    void removeKey(std::string_view key);

    const std::map<std::string, Values, CaseBlindLess>& keys() const { return m_keys; }
    friend bool operator==(const RegistryTree&, const RegistryTree&) = default;

private:
    std::map<std::string, Values, CaseBlindLess> m_keys;
};

} // namespace qof::automation
