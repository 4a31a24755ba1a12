// SPDX-License-Identifier: GPL-3.0-or-later
#include "Batch.h"

#include "BatchInput.h"
#include "BatchLine.h"
#include "CaseRun.h"
#include "FamilyBatch.h"
#include "HeldOutput.h"
#include "HeldRun.h"
#include "JsonOutput.h"
#include "KinOutput.h"
#include "RecordJsonCache.h"
#include "SchoolOutput.h"
#include "SchoolsSideBySide.h"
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
        failStream("sonuçlar yazılamadı", errno);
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
    CaseRefusal refusal;
    RecordJsonCache records; // the explanation records written so far
};

// A line that reads as a case of heir counts holds only a case's keys: not
// "family" at its top, nor "problems" anywhere (a string followed by a colon
// is a key). So the family tree and successive deaths, which are looked for
// by searching the line's text, are looked for only in a line that does not
// read as a case and holds some other key; its refusal as a case is told when
// it is neither.
void appendCase(std::string& out, std::string_view line, LineWork& work, bool explainAll) {
    const bool isCase = work.reader.readWhereItStands(line, work.input); // a line of BatchInput
    const bool mayBeOther = !isCase && !work.reader.heldOnlyCaseKeys();
    if (mayBeOther && appendFamilyLine(out, line, explainAll)) {
        out += '\n';
        return;
    }
    try {
        if (mayBeOther && isSuccessiveLine(line)) { // successive deaths
            appendSuccessiveLine(out, line, explainAll);
        } else if (!isCase) {
            appendJsonError(out, work.reader.refusal(), ".");
        } else {
            const bool explained = explainAll || work.input.explain;
            if (work.input.uncertain) {
                HeldCaseResult held;
                if (runHeldCaseOrRefuse(work.input, held, work.refusal)) {
                    appendHeldJson(out, held.division, held.amounts, held.deductionsGiven,
                                   explained);
                } else {
                    work.refusal.message += '.';
                    appendJsonRefusal(out, work.refusal.code, work.refusal.message);
                }
            } else if (work.input.allSchools) {
                if (!appendSchoolsSideBySide(out, work.input, true, explained, work.refusal)) {
                    work.refusal.message += '.';
                    appendJsonRefusal(out, work.refusal.code, work.refusal.message);
                } else {
                    out.pop_back(); // the line end follows
                }
            } else if (runCaseOrRefuse(work.state, work.input, explained, work.result,
                                       work.refusal)) {
                if (work.result.bySchool) {
                    appendSchoolJson(out, work.result);
                } else {
                    appendJson(out, work.result, &work.records);
                }
            } else {
                work.refusal.message += '.';
                appendJsonRefusal(out, work.refusal.code, work.refusal.message);
            }
        }
    } catch (const CalculationError& error) { // counts too large to multiply
        appendJsonRefusal(out, error);
    }
    out += '\n';
}

// Unties the input from its output while the batch runs: a stream tied to
// the output (std::cin to std::cout) flushes it before every line it reads,
// and the batch writes its results itself, before a line it would wait for.
class Untied {
public:
    explicit Untied(std::istream& in) : in_(in), tied_(in.tie(nullptr)) {}
    ~Untied() { in_.tie(tied_); }
    Untied(const Untied&) = delete;
    Untied& operator=(const Untied&) = delete;

private:
    std::istream& in_;
    std::ostream* tied_;
};

} // namespace

void runBatch(std::istream& in, std::ostream& out, bool explainAll) {
    const Untied untied(in);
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
        failStream("standart girdi okunamadı", readError);
    }
}

} // namespace harzel::cli
