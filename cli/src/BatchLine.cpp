#include "BatchLine.h"

#include "InputError.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

namespace harzel::cli {
namespace {

using Json = nlohmann::json;

// The name between quotes, with the text before and after it.
std::string quoted(std::string_view before, std::string_view name, std::string_view after) {
    std::string text(before);
    text += '"';
    text += name;
    text += '"';
    text += after;
    return text;
}

// Takes the parser's events one by one, so that reading a line builds no
// document and the texts go straight into the case's own strings.
class CaseReader final : public nlohmann::json_sax<Json> {
public:
    explicit CaseReader(CaseInput& input) : input_(input) {}

    const std::string& message() const { return message_; }

    bool null() override {
        if (depth_ == 1 && field_ == Field::asabe) {
            input_.asabe.reset(); // no distant class selected
            return true;
        }
        return refuseValue();
    }
    bool boolean(bool) override { return refuseValue(); }
    bool number_integer(number_integer_t value) override { return takeInteger(value); }
    bool number_unsigned(number_unsigned_t value) override { return takeInteger(value); }
    bool number_float(number_float_t, const string_t& text) override { return takeText(text); }
    bool string(string_t& text) override { return takeText(text); }
    bool binary(binary_t&) override { return refuseValue(); }

    bool start_object(std::size_t) override {
        if (depth_ == 0 || (depth_ == 1 && field_ == Field::heirs)) {
            ++depth_;
            return true;
        }
        return refuseValue();
    }
    bool end_object() override {
        --depth_;
        return true;
    }
    bool key(string_t& name) override {
        if (depth_ == 2) {
            heir_ = heirClassIndex(name);
            return heir_ >= 0 || refuse(quoted("Unknown heir ", name, " in \"heirs\""));
        }
        if (name == "heirs") {
            field_ = Field::heirs;
        } else if (name == "asabe") {
            field_ = Field::asabe;
        } else if (name == "asabeCount") {
            field_ = Field::asabeCount;
        } else if (name == "estate") {
            field_ = Field::estate;
        } else {
            return refuse(
                quoted("Unknown key ", name,
                       "; a case has \"heirs\", \"asabe\", \"asabeCount\" and \"estate\""));
        }
        return true;
    }
    bool start_array(std::size_t) override { return refuseValue(); }
    bool end_array() override { return false; } // never reached: arrays are refused

    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override {
        // The library's message starts with its own error number in brackets.
        const std::string_view what = error.what();
        const std::size_t bracket = what.find("] ");
        return refuse("The line is not valid JSON: " + std::string(bracket == std::string_view::npos
                                                                       ? what
                                                                       : what.substr(bracket + 2)));
    }

private:
    enum class Field { heirs, asabe, asabeCount, estate };

    template <typename Integer> bool takeInteger(Integer value) {
        if (depth_ == 1 && field_ == Field::asabe) {
            if (std::cmp_less(value, 1) || std::cmp_greater(value, asabeClasses)) {
                return refuseValue();
            }
            input_.asabe = static_cast<int>(value);
            return true;
        }
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, value);
        return takeText(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
    }

    // A text or a number where the case expects the text of an entry or of
    // the estate.
    bool takeText(std::string_view text) {
        if (depth_ == 2) {
            input_.entries[static_cast<std::size_t>(heir_)].assign(text);
            return true;
        }
        if (depth_ == 1 && field_ == Field::asabeCount) {
            input_.asabeCount.assign(text);
            return true;
        }
        if (depth_ == 1 && field_ == Field::estate) {
            input_.estate.emplace(text);
            return true;
        }
        return refuseValue();
    }

    bool refuseValue() {
        if (depth_ == 0) {
            return refuse("The line must be one JSON object");
        }
        if (depth_ == 2) {
            return refuse("An heir count must be a string or a number");
        }
        switch (field_) {
        case Field::heirs:
            return refuse("\"heirs\" must be an object of heir counts");
        case Field::asabe:
            return refuse("\"asabe\" must be a whole number from 1 to 20, or null");
        case Field::asabeCount:
            return refuse("\"asabeCount\" must be a string or a number");
        case Field::estate:
            break;
        }
        return refuse("\"estate\" must be a string or a number");
    }

    bool refuse(std::string message) {
        if (message_.empty()) {
            message_ = std::move(message);
        }
        return false;
    }

    CaseInput& input_;
    std::string message_;
    int depth_ = 0;
    Field field_ = Field::heirs;
    int heir_ = -1;
};

} // namespace

void readBatchLine(std::string_view line, CaseInput& input) {
    input.clear();
    CaseReader reader(input);
    if (!Json::sax_parse(line.begin(), line.end(), &reader)) {
        throw InputError(reader.message());
    }
}

} // namespace harzel::cli
