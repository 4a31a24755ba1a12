// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON writing the family's files share: a tree and a document of
// persons are written the same way.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace harzel::statute {

// JSON text built member by member: each value on its own line, indented.
class JsonWriter {
public:
    std::string text;

    void openObject() { open('{'); }
    void closeObject() { close('}'); }
    void openArray() { open('['); }
    void closeArray() { close(']'); }

    // The key of the next value in an object.
    void key(std::string_view name) {
        item();
        quoted(name);
        text += ": ";
        keyed_ = true;
    }
    void string(std::string_view value) {
        item();
        quoted(value);
    }
    void boolean(bool value) {
        item();
        text += value ? "true" : "false";
    }
    void number(int value) {
        item();
        text += std::to_string(value);
    }

private:
    int depth_ = 0;
    bool first_ = true;  // no item yet at this depth
    bool keyed_ = false; // a key was written and waits for its value

    void newline() {
        text += '\n';
        text.append(static_cast<std::size_t>(depth_) * 2, ' ');
    }
    // Puts the separator and the line break before a value or key.
    void item() {
        if (keyed_) {
            keyed_ = false;
            return;
        }
        if (depth_ > 0) {
            if (!first_) {
                text += ',';
            }
            newline();
        }
        first_ = false;
    }
    void open(char bracket) {
        item();
        text += bracket;
        ++depth_;
        first_ = true;
    }
    void close(char bracket) {
        --depth_;
        if (!first_) {
            newline();
        }
        text += bracket;
        first_ = false;
    }
    void quoted(std::string_view value) {
        text += '"';
        for (const char c : value) {
            switch (c) {
            case '"':
                text += "\\\"";
                break;
            case '\\':
                text += "\\\\";
                break;
            case '\n':
                text += "\\n";
                break;
            case '\t':
                text += "\\t";
                break;
            case '\r':
                text += "\\r";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    text += escaped;
                } else {
                    text += c;
                }
            }
        }
        text += '"';
    }
};

} // namespace harzel::statute
