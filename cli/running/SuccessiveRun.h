// SPDX-License-Identifier: GPL-3.0-or-later
// Successive deaths from the command line (--successive FILE) or a batch
// line with "problems": the combined table, or the first fault, and the
// estate divided by the reduced result when one is given.
#pragma once

#include "CommandLine.h"
#include "SuccessiveInput.h"
#include "SuccessiveResult.h"
#include "harzel/EstateSettlement.h"
#include "harzel/Succession.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace harzel::cli {

// Composes the table and settles the estate over its reduced result. An
// estate or a deduction that cannot be read (input.refusal included) gives
// nothing, with the message, without its closing period, appended to
// `refusal`; the amounts are read before the table, as for a single death.
std::optional<SuccessiveResult> runSuccessive(const SuccessiveCase& input, std::string& refusal);

// The whole of --successive: reads the file ("-" for standard input), prints
// the table as text or JSON, returns the exit code (2 when refused). Throws
// StreamError when the file cannot be read.
int runSuccessiveCommand(const CommandLine& commandLine, std::istream& in, std::ostream& out,
                         std::ostream& err);

// A batch line with "problems": its JSON answer, without a line end; the
// steps' sentences with explainAll (--explain) or the line's "explain".
void appendSuccessiveLine(std::string& out, std::string_view line, bool explainAll = false);

} // namespace harzel::cli
