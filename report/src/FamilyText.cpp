// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/FamilyText.h"

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace harzel {
namespace {

using statute::TreeMember;
using statute::TreeValue;

// As deep as the command line's batch reader goes: no family is a thousand
// generations deep, and the values are freed without a deep recursion.
constexpr std::size_t deepest = 1024;

// The parser's English reasons, in the words the program's users read.
std::string reasonOf(const std::string& english) {
    static constexpr std::array<std::pair<const char*, const char*>, 9> reasons = {{
        {"unexpected end of input", "metin yarıda bitiyor"},
        {"forbidden character after backslash", "ters bölüden sonra geçersiz bir kaçış"},
        {"surrogate", "eşi olmayan bir UTF-16 vekil kodu (\\ud800-\\udfff)"},
        {"control character", "tırnak içinde kaçışsız bir denetim karakteri"},
        {"ill-formed UTF-8", "UTF-8 olmayan bir bayt"},
        {"'\\u' must be followed by 4 hex digits", "\\u'dan sonra dört onaltılı rakam yok"},
        {"expected end of input", "JSON değerinden sonra fazladan metin var"},
        {"invalid number", "geçersiz bir sayı"},
        {"invalid literal", "beklenmeyen bir karakter"},
    }};
    for (const auto& [words, reason] : reasons) {
        if (english.find(words) != std::string::npos) {
            return reason;
        }
    }
    return "beklenmeyen bir karakter";
}

// Builds the value as the parser reads it, a key given twice kept twice.
class TreeBuilder {
public:
    using number_integer_t = std::int64_t;
    using number_unsigned_t = std::uint64_t;
    using number_float_t = double;
    using string_t = std::string;
    using binary_t = std::vector<std::uint8_t>;

    bool null() { return put(TreeValue{}); }
    bool boolean(bool value) {
        TreeValue item;
        item.kind = TreeValue::Kind::boolean;
        item.boolean = value;
        return put(std::move(item));
    }
    bool number_integer(std::int64_t value) { return number(std::to_string(value)); }
    bool number_unsigned(std::uint64_t value) { return number(std::to_string(value)); }
    bool number_float(double, const std::string& written) { return number(written); }
    bool string(std::string& value) {
        TreeValue item;
        item.kind = TreeValue::Kind::string;
        item.text = std::move(value);
        return put(std::move(item));
    }
    bool binary(binary_t&) { return false; }
    bool start_object(std::size_t) { return open(TreeValue::Kind::object); }
    bool key(std::string& key) {
        keys_.push_back(std::move(key));
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(TreeValue::Kind::array); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t byte, const std::string&,
                     const nlohmann::detail::exception& error) {
        byte_ = byte;
        reason_ = reasonOf(error.what());
        return false;
    }

    TreeValue& root() { return root_; }
    std::size_t byte() const { return byte_; }
    const std::string& reason() const { return reason_; }

private:
    bool number(std::string written) {
        TreeValue item;
        item.kind = TreeValue::Kind::number;
        item.text = std::move(written);
        return put(std::move(item));
    }
    // Into the open object under its key, the open array, or as the root.
    bool put(TreeValue item) {
        if (open_.empty()) {
            root_ = std::move(item);
        } else if (open_.back().kind == TreeValue::Kind::object) {
            open_.back().members.push_back({std::move(keys_.back()), std::move(item)});
            keys_.pop_back();
        } else {
            open_.back().items.push_back(std::move(item));
        }
        return true;
    }
    bool open(TreeValue::Kind kind) {
        if (open_.size() >= deepest) {
            reason_ = "iç içe değerler " + std::to_string(deepest) + " düzeyi aşıyor";
            return false;
        }
        open_.emplace_back().kind = kind;
        return true;
    }
    bool close() {
        TreeValue done = std::move(open_.back());
        open_.pop_back();
        return put(std::move(done));
    }

    TreeValue root_;
    std::vector<TreeValue> open_;
    std::vector<std::string> keys_;
    std::size_t byte_ = 0;
    std::string reason_;
};

// Where and why the text is not JSON; nothing when it is.
std::optional<std::string> faultOf(std::string_view text, TreeBuilder& builder) {
    const auto at = [](std::size_t byte, const std::string& reason) {
        return std::to_string(byte) + ". baytta JSON okunamıyor: " + reason;
    };
    // The parser would pass over a byte order mark; JSON has none (RFC 8259).
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        return at(1, "metin bir bayt sırası imiyle (BOM) başlıyor; dosyayı BOM'suz UTF-8 olarak "
                     "kaydedin");
    }
    if (nlohmann::json::sax_parse(text.begin(), text.end(), &builder,
                                  nlohmann::json::input_format_t::json, true)) {
        return std::nullopt;
    }
    const std::size_t byte = builder.byte() == 0 ? 1 : builder.byte();
    // The parser takes a NUL for the end of the text.
    if (byte <= text.size() && text[byte - 1] == '\0') {
        return at(byte, "bir NUL baytı (0x00): bu bir metin dosyası değil");
    }
    return at(byte, builder.reason().empty() ? "beklenmeyen bir karakter" : builder.reason());
}

} // namespace

statute::Refusable<TreeValue> readTreeValue(std::string_view text) {
    TreeBuilder builder;
    if (const auto fault = faultOf(text, builder)) {
        return statute::familyRefusal(statute::FamilyFault::badInput, *fault);
    }
    return std::move(builder.root());
}

std::optional<std::string> jsonTextFault(std::string_view text) {
    TreeBuilder builder;
    return faultOf(text, builder);
}

} // namespace harzel
