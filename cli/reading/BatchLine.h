// SPDX-License-Identifier: GPL-3.0-or-later
// One line of a batch: a JSON object such as
//   {"heirs": {"sons": "2", "wives": 1}, "asabe": 3, "asabeCount": "2", "estate": "1000"}
// whose heir keys are the engine's count names and whose every key may be left
// out. Heir counts and "asabeCount" are strings or numbers, handed to the
// engine as the text they were written with; "asabe" is 1..20 or null;
// "estate" is a string or a number; so are "funeral", "debts" and "bequest",
// which, like "heirsConsent" (true or false), come only beside an "estate";
// "kin" is an array of relatives such as {"path": "daughter.son", "count": 1}
// (count a string or a number, 1 when left out) and "method" is "muhammad" or
// "abuYusuf". "explain" (true or false) asks for the line's explanation.
#pragma once

#include "CaseInput.h"

#include <memory>
#include <string_view>

namespace harzel::cli {

// Reads line after line with one parser and one buffer, so that a batch of a
// million cases allocates only for its longest line.
class BatchLineReader {
public:
    BatchLineReader();
    ~BatchLineReader();
    BatchLineReader(const BatchLineReader&) = delete;
    BatchLineReader& operator=(const BatchLineReader&) = delete;

    // Clears `input` and fills it from the line. Returns false for a line that
    // is not such an object, and refusal() then says why. The first fault in
    // reading order is the one reported, except that bytes that are not UTF-8,
    // a string left open, a control character inside a string and an object
    // that does not end the line are reported before anything else, as a line
    // that is not JSON.
    [[nodiscard]] bool read(std::string_view line, CaseInput& input);

    // The same as read, for a line that is followed where it stands by a line
    // end and lineReadReach bytes more, as those of BatchInput are: a plain
    // line is then read there, without a copy.
    [[nodiscard]] bool readWhereItStands(std::string_view line, CaseInput& input);

    // The same as read, with the JSON parser reading every line, also those
    // of the plain shape that read() takes without it (BatchFlatLine.h): the
    // reading that the shortcut must agree with, for the tests.
    [[nodiscard]] bool readByParser(std::string_view line, CaseInput& input);

    // Why the last line read was refused: the message without its closing
    // period.
    std::string_view refusal() const;

    // Whether the last line read held a case's keys and nothing else, even if
    // refused for what they say: it is then neither a family tree nor
    // successive deaths, and need not be searched for them.
    bool heldOnlyCaseKeys() const { return onlyCaseKeys_; }

private:
    struct Parser;
    // The line, without its byte order mark, read by the parser into a
    // cleared input.
    bool readParsed(std::string_view line, CaseInput& input);
    // read() and readWhereItStands(), the line copied or not.
    bool readLine(std::string_view line, CaseInput& input, bool whereItStands);
    std::unique_ptr<Parser> parser_;
    bool onlyCaseKeys_ = false;
};

} // namespace harzel::cli
