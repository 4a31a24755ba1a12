// SPDX-License-Identifier: GPL-3.0-or-later
#include "Batch.h"

#include "BatchInput.h"
#include "BatchLine.h"
#include "CaseRun.h"
#include "FamilyBatch.h"
#include "JsonOutput.h"
#include "KinOutput.h"
#include "RecordJsonCache.h"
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

// What every line reuses from the line before, so that a line needs no heap
// in the common case: the reader with its parser, the engine's state, the
// case, its result and the text of a refusal.
struct LineWork {
    BatchLineReader reader;
    CalculationState state;
    CaseInput input;
    CaseResult result;
    std::string refusal;
    RecordJsonCache records; // the explanation records written so far
};

// A line that reads as a case of heir counts holds only a case's keys: not
// "family" at its top, nor "problems" anywhere (a string followed by a colon
// is a key). So the family tree and successive deaths, which are looked for
// by searching the line's text, are looked for only in a line that does not
// read as a case; its refusal as a case is told when it is neither.
void appendCase(std::string& out, std::string_view line, LineWork& work, bool explainAll) {
    const bool isCase = work.reader.read(line, work.input);
    if (!isCase && appendFamilyLine(out, line)) {
        out += '\n';
        return;
    }
    try {
        if (!isCase && isSuccessiveLine(line)) { // successive deaths
            appendSuccessiveLine(out, line);
        } else if (!isCase) {
            work.refusal.assign(work.reader.refusal());
            work.refusal += '.';
            appendJsonError(out, work.refusal);
        } else {
            work.refusal.clear();
            const bool explained = explainAll || work.input.explain;
            if (runCaseOrRefuse(work.state, work.input, explained, work.result, work.refusal)) {
                appendJson(out, work.result, &work.records);
            } else {
                work.refusal += '.';
                appendJsonError(out, work.refusal);
            }
        }
    } catch (const CalculationError& error) { // successive deaths, the distant kindred
        appendJsonRefusal(out, error);
    }
    out += '\n';
}

} // namespace

void runBatch(std::istream& in, std::ostream& out, bool explainAll) {
    // One line buffer and one line's work for the whole batch: each case
    // resets them instead of building new ones.
    BatchInput lines(in);
    LineWork work;
    std::string results;
    results.reserve(2 * flushSize);
    for (LineRead read = lines.next(); read != LineRead::end; read = lines.next()) {
        if (read == LineRead::tooLong) {
            appendJsonError(results, std::string(lineTooLong) + ".");
            results += '\n';
        } else {
            appendCase(results, lines.line(), work, explainAll);
        }
        // Write when the buffer is full, or when no further line is waiting,
        // so that a program feeding one case at a time gets each answer.
        if (results.size() >= flushSize || !lines.waiting()) {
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
