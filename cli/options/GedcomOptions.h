// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's options for a GEDCOM file: --gedcom FILE ("-" for
// standard input) lists the persons to pick the deceased from; with
// --deceased XREF it prints the file's persons and unions around him as
// --family reads them.
#pragma once

#include "OptionGroup.h"

#include <optional>
#include <string>

namespace harzel::cli {

struct GedcomRequest {
    std::string file;
    std::optional<std::string> deceased; // none: list the candidates
    bool turkish = false;                // ANSI and IBMPC read as Turkish
};

class GedcomOptions final : public OptionGroup {
public:
    void add(CLI::App& app, std::vector<CLI::Option*>& caseOptions) override;
    void applyTo(CommandLine& commandLine) const override;

    // --gedcom, once added: the option that stands for the whole case.
    const CLI::Option* gedcomOption() const { return gedcom_; }

    // After parsing: a GEDCOM file is read, not divided, so no option of a
    // case goes beside it but --json. Throws the options library's error.
    void refuseBeside(const std::vector<CLI::Option*>& caseOptions) const;

private:
    GedcomRequest request_;
    CLI::Option* gedcom_ = nullptr;
    CLI::Option* deceased_ = nullptr;
};

} // namespace harzel::cli
