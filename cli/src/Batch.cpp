// SPDX-License-Identifier: GPL-3.0-or-later
#include "Batch.h"

#include "BatchInput.h"
#include "BatchLine.h"
#include "CaseRun.h"
#include "FamilyBatch.h"
#include "JsonOutput.h"
#include "KinOutput.h"
#include "StreamError.h"
#include "SuccessiveInput.h"
#include "SuccessiveRun.h"
#include "harzel/Errors.h"

#include <cerrno>
#include <istream>
#include <ostream>

namespace harzel::cli {
namespace {

constexpr std::size_t flushSize = 1 << 16;

void write(std::ostream& out, std::string& results) {
    out.write(results.data(), static_cast<std::streamsize>(results.size()));
    if (!out.flush()) {
        failStream("cannot write the results", errno);
    }
    results.clear();
}

void appendCase(std::string& out, std::string_view line, BatchLineReader& reader, CaseInput& input,
                CalculationState& state) {
    if (appendFamilyLine(out, line)) {
        out += '\n';
        return;
    }
    try {
        if (isSuccessiveLine(line)) { // successive deaths
            appendSuccessiveLine(out, line);
        } else {
            reader.read(line, input);
            const CaseResult result = runCase(state, input);
            appendJson(out, result);
        }
    } catch (const CalculationError& error) { // the engine's refusals and ours
        appendJsonRefusal(out, error);
    }
    out += '\n';
}

} // namespace

void runBatch(std::istream& in, std::ostream& out) {
    // One line buffer, one reader, one state and one case for the whole
    // batch: each case resets them instead of building new ones.
    BatchInput lines(in);
    BatchLineReader reader;
    CalculationState state;
    CaseInput input;
    std::string results;
    results.reserve(2 * flushSize);
    for (LineRead read = lines.next(); read != LineRead::end; read = lines.next()) {
        if (read == LineRead::tooLong) {
            appendJsonError(results, std::string(lineTooLong) + ".");
            results += '\n';
        } else {
            appendCase(results, lines.line(), reader, input, state);
        }
        // Write when the buffer is full, or when no further line is waiting,
        // so that a program feeding one case at a time gets each answer.
        if (results.size() >= flushSize || in.rdbuf()->in_avail() <= 0) {
            write(out, results);
        }
    }
    // The results of the lines read so far go out before the failure is told.
    const int readError = in.bad() ? errno : 0;
    write(out, results);
    if (in.bad()) {
        failStream("cannot read the cases", readError);
    }
}

} // namespace harzel::cli
